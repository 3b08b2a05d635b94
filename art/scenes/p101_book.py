"""The recipe book and the dish page.

The book lies open over the island: seven tabs down its right edge, one for each dish family with that family's first
dish as its icon, and on its pages five polaroids of the family's dishes. A dish not yet unlocked sits under a silver
cloche with a padlock; a newly unlocked one shines under its cloche until a tap lifts it; a new page wears a star.

The dish page is a paper scroll tied with a flower: the flower drops, the scroll unrolls, the photograph of the dish
slides in and is pinned, and the dish's name and its ingredients stand on the paper beside it, with the green button
that goes to the kitchen.
"""
from kit import motion
from kit.brush import (BERRY, CARROT, CREAM, LEAF, PINK, SAND, SEA, STEEL, TOMATO, WHITE, WOOD, YOLK, at, box,
                       centred, darker, flat, gleam, lighter, line, oval, shadow, solid, star)
from kit.drawing import Drawing
from kit.layout import Group, Label, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import dishes
from props.tools import hint_finger, round_button

SCREEN_MIDDLE = (681.5, 384)
FAMILY_COLOURS = (TOMATO, YOLK, CARROT, WOOD, LEAF, SEA, BERRY)
LABEL_INK = (0x4a, 0x2f, 0x33)

# The open book: two pages side by side; the polaroids stand three on the left page and two on the right.
BOOK_SIZE = (820, 560)
PAPER_AT = (620, 400)
POLAROID_PLACES = ((-295, -105), (-115, -115), (-205, 140), (125, -100), (285, 135))
POLAROID_TURNS = (-4, 3, -2, 4, -3)
TAB_TOP, TAB_STEP = 160, 76
# Where a tab's anchor lies from the book's middle: its root over the cover's right edge, its end beyond it.
TAB_FROM_MIDDLE = 440
POLAROID_SCALE = 0.9

# The dish page: the scroll in the middle, the photograph on its left half, the words and ingredients on its right.
SCROLL_AT = (681, 400)
SCROLL_SIZE = (900, 540)
PHOTO_AT = (-200, -10)
PHOTO_SCALE = 2.2  # the dish picture is shown at 120 px, the photograph twice as big
WORDS_AT = (180, -150)


def _veil(colour="#1d3550", alpha=0.55):
    """A deep blue veil over the whole screen, which dims the island behind the book."""
    return Drawing(f'<rect x="0" y="0" width="1963" height="1368" fill="{colour}" opacity="{alpha}"/>', 1963, 1368)


def open_book():
    """The book lying open: a red leather cover, two cream pages curving up to the spine, a ribbon bookmark."""
    w, h = BOOK_SIZE
    cover = box(-w / 2 - 24, -h / 2 - 20, w + 48, h + 40, 34)
    left = f"M-8 {-h / 2 + 6}Q-240 {-h / 2 - 26} {-w / 2 + 6} {-h / 2 + 10}V{h / 2 - 10}Q-240 {h / 2 - 40} -8 {h / 2 - 6}Z"
    right = f"M8 {-h / 2 + 6}Q240 {-h / 2 - 26} {w / 2 - 6} {-h / 2 + 10}V{h / 2 - 10}Q240 {h / 2 - 40} 8 {h / 2 - 6}Z"
    lines = "".join(line(f"M{side * 60} {y}Q{side * 220} {y - 14} {side * (w / 2 - 40)} {y}", darker(CREAM, 0.12), 3)
                    for side in (-1, 1) for y in (-h / 2 + 70, h / 2 - 50))
    bookmark = solid(f"M150 {h / 2 - 14}h34v86l-17 -16l-17 16Z", BERRY, depth=3, edge=3)
    art = (at(10, 16, shadow(cover)) + solid(cover, "#c0453b", gleam(f"M{-w / 2} {-h / 2 - 6}h{w * 0.3:g}", 8))
           + solid(left, CREAM, depth=6, edge=3) + solid(right, CREAM, depth=6, edge=3)
           + line(f"M0 {-h / 2 + 4}V{h / 2 - 4}", darker(CREAM, 0.25), 6) + lines + bookmark)
    return centred(art, w + 80, h + 160)


def tab(family, selected):
    """A family's tab standing out of the book's right edge, with the family's first dish as its icon; the selected
    one is brighter, longer and outlined in white."""
    colour = FAMILY_COLOURS[family - 1]
    face = lighter(colour, 0.15) if selected else colour
    reach = 150 if selected else 124
    body = box(-30, -34, reach, 68, 22)
    art = (at(4, 6, shadow(body)) + solid(body, face, gleam("M-16 -22h50", 5), depth=4,
                                          edge=6 if selected else 4))
    icon = dishes.dish(family * 10)
    scale = 0.15 if selected else 0.13
    art += at(reach / 2 + 8, 0, at(-icon.width / 2, -icon.height / 2, icon.svg), scale=scale)
    return centred(art, 200, 100, anchor=(0.2, 0.5))


def polaroid():
    """A white instant photograph with a wide bottom edge, the ground of a dish's picture in the book."""
    frame = box(-95, -100, 190, 220, 10)
    window = box(-80, -86, 160, 150, 6)
    return centred(at(5, 8, shadow(frame)) + solid(frame, WHITE, depth=4, edge=3) + flat(window, "#f1ead9"), 220, 250)


def cloche():
    """A silver dome with a round knob, which covers a dish not yet unlocked."""
    dome = "M-92 40Q-92 -70 0 -72Q92 -70 92 40Z"
    rim = box(-104, 34, 208, 18, 9)
    art = (solid(dome, STEEL, gleam("M-60 -10q10 -40 50 -48", 9), depth=8) + solid(oval(0, -78, 14, 11), STEEL, depth=3)
           + solid(rim, darker(STEEL, 0.1), depth=3))
    return centred(art, 240, 200, anchor=(0.5, 0.7))


def padlock():
    """A small golden padlock: this dish is still locked."""
    shackle = line("M-16 -4V-20A16 16 0 0 1 16 -20V-4", darker(STEEL, 0.25), 9)
    body = box(-26, -6, 52, 44, 10)
    art = shackle + solid(body, YOLK, gleam("M-16 2h14", 4), depth=4) + flat(oval(0, 12, 6), darker(YOLK, 0.5))
    return centred(art + flat("M-3 14h6v14h-6Z", darker(YOLK, 0.5)), 80, 90)


def new_star():
    """A bright star with a white heart: this dish's page has not been looked at yet."""
    art = at(3, 5, shadow(star(34, 17, 8))) + solid(star(34, 17, 8), TOMATO, depth=3) + flat(oval(0, 0, 10), WHITE)
    return centred(art, 90, 90)


def shine():
    """Sparkles round a newly unlocked dish under its cloche."""
    sparks = "".join(at(x, y, flat(star(r, r * 0.35, 4), YOLK)) for x, y, r in
                     ((-90, -60, 16), (80, -80, 12), (100, 20, 18), (-100, 40, 11), (10, -110, 14)))
    return centred(sparks, 240, 260)


def badge(stars, crown=False):
    """A grade rosette: one to three stars on a ribbon medal, and a crown over them for the best grade."""
    colour = (CARROT, SEA, LEAF, TOMATO)[stars - 1 + (1 if crown else 0)]
    tails = solid("M-30 20l-14 52l22 -10l12 20l10 -50Z", darker(colour, 0.2), depth=2, edge=3) + solid(
        "M30 20l14 52l-22 -10l-12 20l-10 -50Z", darker(colour, 0.2), depth=2, edge=3)
    disc = solid(oval(0, 0, 46), colour, gleam("M-28 -16q8 -18 26 -20", 5), depth=4) + flat(oval(0, 0, 36), lighter(colour, 0.3))
    places = {1: ((0, 0, 24),), 2: ((-15, 2, 17), (15, 2, 17)), 3: ((-22, 6, 14), (0, -12, 16), (22, 6, 14))}[stars]
    shapes = "".join(at(x, y, solid(star(r, r * 0.45), YOLK, depth=1, edge=2)) for x, y, r in places)
    art = tails + disc + shapes
    if crown:
        art += solid("M-26 -40l8 -24l10 14l8 -20l8 20l10 -14l8 24Z", YOLK, depth=2, edge=3)
    return centred(art, 130, 170, anchor=(0.5, 0.5))


def cap_rig():
    """The cloche over a locked picture: it rocks a little while it waits, and lifts away with a hop when opened."""
    rig = Rig("p101_book/cap")
    rig.bone("dome", at=(0, 30))
    rig.slot("dome", bone="dome", drawing=cloche())
    idle = rig.animation("aniIdle")
    idle.rotate("dome", [(0, 0, "sine_in_out"), (1.2, 2, "sine_in_out"), (2.4, -2, "sine_in_out"), (3.6, 0)])
    opening = rig.animation("aniOpen")
    opening.move("dome", [(0, (0, 0), "quad_out"), (0.15, (0, 14), "quad_in"), (0.5, (40, -160), "quad_in"),
                          (0.8, (90, -260))])
    opening.rotate("dome", [(0, 0, "quad_in"), (0.8, 35)])
    opening.tint("dome", [(0, (255, 255, 255, 255)), (0.5, (255, 255, 255, 255)), (0.8, (255, 255, 255, 0))])
    return rig


def _scroll_paper():
    """The scroll's paper, unrolled: warm parchment with a faint border."""
    w, h = SCROLL_SIZE
    sheet = box(-w / 2, -h / 2, w, h, 12)
    border = box(-w / 2 + 26, -h / 2 + 26, w - 52, h - 52, 10)
    return centred(at(8, 12, shadow(sheet)) + solid(sheet, SAND, depth=6) + line(border, darker(SAND, 0.15), 4),
                   w + 40, h + 40)


def _scroll_rod():
    """A wooden roller with round knobs at both ends, which the paper winds round."""
    w = SCROLL_SIZE[0] + 60
    body = box(-w / 2 + 20, -22, w - 40, 44, 22)
    knobs = solid(oval(-w / 2 + 14, 0, 26), darker(WOOD, 0.15), depth=3) + solid(oval(w / 2 - 14, 0, 26), darker(WOOD, 0.15), depth=3)
    return centred(solid(body, WOOD, gleam(f"M{-w / 2 + 60} -10h{w * 0.5:g}", 6), depth=4) + knobs, w + 40, 70)


def scroll_rig():
    """The scroll: rolled up it is two rollers together with a strip of paper; it unrolls to the full page, rollers
    above and below, and then hangs there swaying a little."""
    rig = Rig("p101_book_02/scroll")
    half = SCROLL_SIZE[1] / 2
    rig.bone("paper", at=(0, 0))
    rig.bone("top", at=(0, -12))
    rig.bone("bottom", at=(0, 12))
    rig.slot("paper", bone="paper", drawing=_scroll_paper())
    # The rolled scroll is tapped to open it: the box covers the rollers and the flower on them.
    rig.slot("touch", box=[(-480, -70), (480, -70), (480, 70), (-480, 70)])
    rig.slot("rod_top", bone="top", drawing=_scroll_rod())
    rig.slot("rod_bottom", bone="bottom", drawing=_scroll_rod())
    idle = rig.animation("aniIdle")
    idle.scale("paper", [(0, (1, 0.06))])
    idle.move("top", [(0, (0, 0), "sine_in_out"), (1, (0, -4), "sine_in_out"), (2, (0, 0))])
    idle.move("bottom", [(0, (0, 0), "sine_in_out"), (1, (0, -4), "sine_in_out"), (2, (0, 0))])
    opening = rig.animation("aniOpen")
    opening.scale("paper", [(0, (1, 0.06), "quad_out"), (0.7, (1, 1.02), "sine_in_out"), (0.85, (1, 1))])
    opening.move("top", [(0, (0, 0), "quad_out"), (0.7, (0, -half - 6), "sine_in_out"), (0.85, (0, -half + 12))])
    opening.move("bottom", [(0, (0, 0), "quad_out"), (0.7, (0, half + 6), "sine_in_out"), (0.85, (0, half - 12))])
    hang = rig.animation("aniOpenidle")
    hang.scale("paper", [(0, (1, 1))])
    hang.move("top", [(0, (0, -half + 12))])
    hang.move("bottom", [(0, (0, half - 12), "sine_in_out"), (1.5, (0, half - 6), "sine_in_out"), (3, (0, half - 12))])
    return rig


def _flower():
    """A pink flower with a yellow middle, the knot that ties the rolled scroll."""
    petals = "".join(at(0, 0, solid(oval(0, -26, 17, 24), PINK, depth=3, edge=3), turn=a) for a in range(0, 360, 72))
    return centred(petals + solid(oval(0, 0, 15), YOLK, gleam("M-6 -6l4 -3", 3), depth=2), 110, 110)


def flower_rig():
    """The flower on the rolled scroll: it nods while it waits, and drops away when the scroll is tapped."""
    rig = Rig("p101_book_02/scroll_flower")
    rig.bone("flower", at=(0, 0))
    rig.slot("flower", bone="flower", drawing=_flower())
    idle = rig.animation("aniIdle")
    idle.rotate("flower", [(0, -6, "sine_in_out"), (1, 6, "sine_in_out"), (2, -6)])
    drop = rig.animation("aniDrop")
    drop.move("flower", [(0, (0, 0), "quad_out"), (0.15, (0, -30), "quad_in"), (0.6, (40, 300))])
    drop.rotate("flower", [(0, 0), (0.6, 160)])
    drop.tint("flower", [(0, (255, 255, 255, 255)), (0.45, (255, 255, 255, 255)), (0.6, (255, 255, 255, 0))])
    return rig


def _push_pin():
    """A red push pin, seen from above at a slant, its point hidden in the paper."""
    art = (line("M0 0L10 26", STEEL, 5) + solid(oval(-2, -8, 22, 18), TOMATO, gleam("M-12 -14q6 -8 14 -8", 4), depth=4)
           + solid(oval(-4, -12, 10, 8), lighter(TOMATO, 0.25), depth=1, edge=2))
    return centred(art, 70, 80, anchor=(0.5, 0.4))


def pin_rig():
    """The pin that fixes the photograph to the scroll: it drops from above and squashes as it goes in."""
    rig = Rig("p101_book_02/pin")
    rig.bone("pin", at=(0, 0))
    rig.slot("pin", bone="pin", drawing=_push_pin())
    drop = rig.animation("aniIn")
    drop.move("pin", [(0, (20, -120), "quad_in"), (0.25, (0, 0))])
    motion.squash(drop.on("pin"), 0.25, 0.45, amount=0.2)
    return rig


def _photo_frame():
    """The dish's photograph on the page, drawn at half its size: a white print round a 120 px picture."""
    frame = box(-78, -76, 156, 164, 6)
    window = box(-68, -66, 136, 128, 4)
    return centred(at(3, 5, shadow(frame)) + solid(frame, WHITE, depth=3, edge=2) + flat(window, "#f1ead9"), 180, 190)


def ingredients(number):
    """What the dish is made of, as a row of up to four small pictures: the distinct things that lie on its plate."""
    seen, row = set(), []
    for drawing in dishes.ingredients(number):
        if drawing.svg in seen:
            continue
        seen.add(drawing.svg)
        row.append(drawing)
    row = row[:4]
    step, side = 110, 96
    parts = []
    for i, drawing in enumerate(row):
        scale = side / max(drawing.width, drawing.height)
        x = (i - (len(row) - 1) / 2) * step
        parts.append(at(x, 0, at(-drawing.width / 2, -drawing.height / 2, drawing.svg), scale=scale))
    plate = box(-240, -62, 480, 124, 40)
    return centred(flat(plate, lighter(SAND, 0.35)) + "".join(parts), 500, 140)


def book_screen():
    layout = Layout("p101_book")
    layout.add(Sprite("bookBG", _veil(), at=SCREEN_MIDDLE, crop=False))
    book = layout.add(Group("book", at=PAPER_AT))
    book.add(Sprite("paper", open_book(), at=(0, 0), callback="paper"))
    # The tabs are stuck over the book's right edge, so that all of each takes a finger.
    for k in range(1, 8):
        y = TAB_TOP + (k - 1) * TAB_STEP - PAPER_AT[1]
        book.add(Sprite(f"tag_0{k}", tab(k, False), at=(TAB_FROM_MIDDLE, y), tag=k))
        book.add(Sprite(f"tag2_0{k}", tab(k, True), at=(TAB_FROM_MIDDLE, y), tag=k, visible=False))
    for k in range(1, 8):
        page = book.add(Group(f"page_0{k}", at=(0, 0), visible=False))
        for j in range(1, 6):
            x, y = POLAROID_PLACES[j - 1]
            picture = page.add(Group(f"pic_10{j}", at=(x, y), rotation=POLAROID_TURNS[j - 1], tag=j - 1,
                                     scale=POLAROID_SCALE, visible=False))
            picture.add(Sprite("polaroid", polaroid(), at=(0, 0)))
            number = k * 10 + j - 1
            picture.add(Sprite("test", dishes.dish(number), at=(0, -12), scale=120 / dishes.SIZE,
                               picture=dishes.picture_path(number)))
            picture.add(Sprite("score", badge(3), at=(62, 78), scale=0.55, visible=False))
            picture.add(SkeletonNode("cap", "game/skeleton/p101_book/cap.json", at=(0, -10), animation="aniIdle",
                                     visible=False))
            picture.add(Sprite("none", padlock(), at=(0, 80), visible=False))
            picture.add(Sprite("shinyEffect", shine(), at=(0, -10), visible=False))
            picture.add(Sprite("new", new_star(), at=(78, -92), visible=False))
    # The badges whose pictures the polaroids copy; they never show themselves.
    for name, stars, crown in (("score_s", 3, True), ("score_a", 3, False), ("score_b", 2, False),
                               ("score_c", 1, False)):
        layout.add(Sprite(name, badge(stars, crown), at=(-300, -300), visible=False))
    layout.animation("bookIn", 0, 24)
    layout.animation("bookOut", 30, 48)
    book.key(0, at=(PAPER_AT[0], PAPER_AT[1] + 700), ease="back_out")
    book.key(24, at=PAPER_AT)
    book.key(30, at=PAPER_AT, ease="back_in")
    book.key(48, at=(PAPER_AT[0], PAPER_AT[1] + 700))
    return layout


def dish_node(number):
    """A dish's words and ingredients on the scroll: its name, the subtitle line and its ingredients below them."""
    family, variant = divmod(number, 10)
    node = Group(f"p{family * 10:03d}_{variant + 1:03d}", at=WORDS_AT, visible=False)
    node.add(Label("text_01", text="", at=(0, 0), size=46, box=(400, 120), outline=((255, 255, 255), 3),
                   colour=LABEL_INK))
    node.add(Label("text_02", text="", at=(0, 100), size=28, box=(400, 60), colour=LABEL_INK))
    node.add(Sprite(f"ingredients_{number}", ingredients(number), at=(0, 230), scale=0.85))
    return node


def page_screen():
    layout = Layout("p101_book_02")
    layout.add(Sprite("pageBG", _veil(), at=SCREEN_MIDDLE, crop=False))
    scroll = layout.add(Group("scroll_place", at=SCROLL_AT))
    scroll.add(SkeletonNode("scroll", "game/skeleton/p101_book_02/scroll.json", at=(0, 0), animation="aniIdle"))
    photo = scroll.add(Group("picLayer02", at=PHOTO_AT, rotation=-3, scale=PHOTO_SCALE, visible=False))
    photo.add(Sprite("photo_frame", _photo_frame(), at=(0, 0)))
    photo.add(Sprite("test", dishes.dish(10), at=(0, -6), scale=120 / dishes.SIZE, picture=dishes.picture_path(10)))
    photo.add(Sprite("score", badge(3), at=(60, 66), scale=0.4))
    scroll.add(SkeletonNode("pin", "game/skeleton/p101_book_02/pin.json", at=(PHOTO_AT[0], PHOTO_AT[1] - 76 * PHOTO_SCALE),
                            visible=False))
    for number in dishes.NUMBERS:
        scroll.add(dish_node(number))
    scroll.add(SkeletonNode("scroll_flower", "game/skeleton/p101_book_02/scroll_flower.json", at=(0, 0),
                            animation="aniIdle", visible=False))
    scroll.add(Sprite("gogame", round_button(LEAF, "next"), at=(330, 200), visible=False))
    scroll.add(Sprite("hintTap", hint_finger(), at=(40, 20), visible=False))
    layout.animation("picIn", 0, 20)
    photo.key(0, at=(PHOTO_AT[0] - 500, PHOTO_AT[1] + 40), rotation=-20, ease="back_out")
    photo.key(20, at=PHOTO_AT, rotation=-3)
    return layout


def jobs():
    rigs = [cap_rig(), scroll_rig(), flower_rig(), pin_rig()]
    return book_screen().jobs() + page_screen().jobs() + sum((rig.jobs() for rig in rigs), [])
