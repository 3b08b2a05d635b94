"""The message box: a cream card that pops in, its text in the middle, a green tick and a red cross to answer yes
or no (and a small cross in the corner that also says no), or one green tick that says ok."""
from kit.brush import INK_RGB, LEAF, SKY, TOMATO, YOLK, at, centred, flat, star
from kit.layout import Group, Label, Layout, Sprite
from props.ui import card, icon_button

PANEL = (640, 400)


def corner_stars():
    """Two small stars that sit on the card's upper corners."""
    return centred(flat(star(20, 9), YOLK) + at(34, 18, flat(star(12, 5), SKY)), 80, 60)


def screen():
    layout = Layout("p106_popup")
    # A point in the middle of the screen: the card grows and shrinks about it.
    panel = layout.add(Group("panel", at=(681, 384)))
    panel.add(Sprite("card", card(*PANEL), at=(0, 0)))
    panel.add(Sprite("stars", corner_stars(), at=(-260, -170)))
    words = panel.add(Group("text_box", at=(-270, -160), size=(540, 220)))
    # The message table's plain words are white, its marked words coloured: both read on a dark rim.
    words.add(Label("text", text="", at=(270, 110), size=44, outline=(INK_RGB, 4)))
    panel.add(Sprite("yes", icon_button("yes", LEAF, 120), at=(-120, 120)))
    panel.add(Sprite("no", icon_button("no", TOMATO, 120), at=(120, 120)))
    panel.add(Sprite("back", icon_button("close", TOMATO, 80), at=(300, -180)))
    panel.add(Sprite("ok", icon_button("yes", LEAF, 130), at=(0, 120)))
    layout.animation("popIn", 0, 24)
    layout.animation("popOut", 30, 45)
    panel.key(0, scale=0.3, alpha=0, ease="quad_out")
    panel.key(14, scale=1.08, alpha=255, ease="sine_in_out")
    panel.key(20, scale=0.97, ease="sine_in_out")
    panel.key(24, scale=1)
    panel.key(30, scale=1, alpha=255, ease="sine_in_out")
    panel.key(36, scale=1.08, ease="quad_in")
    panel.key(45, scale=0.2, alpha=0)
    return layout


def jobs():
    return screen().jobs()
