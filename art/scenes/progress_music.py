"""The rhythm bar of the stir-frying and soup steps: a cream rail along which orange beats scroll towards a ringed
action zone on the left, a note that lights up while a beat is in the zone, the frame that shows the due ingredient,
a green tick for a good move and a number for the count."""
from kit.brush import (CARROT, CREAM, INK_RGB, LEAF, SEA, WHITE, YOLK, box, centred, darker, flat, gleam, line, oval,
                       shadow, solid)
from kit.layout import Group, Label, Layout, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from props.particles import sparkle

ORIGIN = (0, 768)
RAIL = 620
# The action zone: its left edge and width along the rail.
ZONE_X, ZONE_W = 120, 70
SEGMENT_HEIGHT = 30
# Along the bar from its left end: the rail's white edge starts and ends here (it is drawn from 100 on), and the
# ingredient's frame stands at ITEM_X.
RAIL_START, RAIL_END = 86, RAIL + 114
ITEM_X = RAIL + 150


def rail():
    return centred(shadow(box(-10, -32, RAIL + 20, 76, 38)) + solid(box(-14, -38, RAIL + 28, 76, 38), WHITE, depth=5)
                   + solid(box(0, -22, RAIL, 44, 22), CREAM, depth=-3, edge=3), RAIL + 60, 100, anchor=(30 / (RAIL + 60), 0.5))


def zone():
    """A ring round the action zone. Its place is its left edge and its box is the zone's width: a beat is in the
    zone from the moment its left end meets the right edge until its right end passes the left edge."""
    ring = box(3, -30, ZONE_W - 6, 60, 18)
    return centred(line(ring, LEAF, 6) + flat(ring, LEAF, .18), ZONE_W, 72, anchor=(0, 0.5))


def segment():
    """One second of a beat is 64.625 of these 1-unit columns: an orange band with a light top."""
    band = flat(f"M0 0h1v{SEGMENT_HEIGHT}h-1Z", CARROT) + flat("M0 4h1v6h-1Z", YOLK, .9) + \
        flat(f"M0 {SEGMENT_HEIGHT - 5}h1v5h-1Z", darker(CARROT, .3))
    return centred(band, 1, SEGMENT_HEIGHT, anchor=(0, 0.5))


def note(colour, glow=False):
    halo = flat(oval(0, 0, 44), YOLK, .35) if glow else ""
    return centred(halo + solid(oval(0, 0, 34), colour, gleam("M-20 -12q6 -12 20 -14", 5), depth=4)
                   + line("M8 10V-20l14 6", WHITE, 6) + flat(oval(1, 11, 9, 7), WHITE), 100, 100)


def item_frame():
    return centred(shadow(oval(0, 0, 56)) + solid(oval(0, 0, 56), WHITE, depth=4) + line(oval(0, 0, 46), SEA, 4, .6),
                   130, 130)


def tick():
    return centred(solid(oval(0, 0, 30), LEAF, depth=3) + line("M-13 1l9 10l17 -19", WHITE, 8), 70, 70)


def layout():
    bar = Layout("progressMusic", folder="game/k01_ui/barmusic")
    root = bar.add(Group("musicRoot", at=ORIGIN))
    left, top = -RAIL / 2, -120
    # The panel clips the beats to the rail; the note, the ingredient's frame, the tick and the count stand beside
    # it and over its edges, so the beats come out from behind the frame and go in under the note.
    panel = root.add(Group("Panel_pergress", at=(left + RAIL_START, top), size=(RAIL_END - RAIL_START, 150), clip=True))
    panel.add(Sprite("rail", rail(), at=(100 - RAIL_START, 75)))
    panel.add(Sprite("progress", zone(), at=(100 - RAIL_START + ZONE_X, 75), crop=False))
    root.add(Sprite("music_icon_01", note(SEA), at=(left + 50, top + 75)))
    root.add(Sprite("music_icon_02", note(CARROT, glow=True), at=(left + 50, top + 75), visible=False))
    root.add(Sprite("item", item_frame(), at=(left + ITEM_X, top + 75), visible=False))
    root.add(Group("eff_pos", at=(left + ITEM_X, top + 75)))
    root.add(Sprite("music_done", tick(), at=(left + RAIL + 190, top + 30), visible=False))
    root.add(Label("num", "3", at=(left + RAIL / 2 + 100, top), size=56, colour=INK_RGB, visible=False))
    bar.animation("numIn", 0, 20)
    bar.animation("numOut", 21, 36)
    number = bar.node("num")
    number.key(0, scale=0.2, alpha=0, ease="back_out").key(20, scale=1, alpha=255)
    number.key(21, scale=1, alpha=255, ease="quad_in").key(36, scale=0.2, alpha=0)
    return bar


def change():
    return Emitter("particles/change01.plist", sparkle(YOLK), count=16, life=(0.5, 0.15), duration=0.2,
                   speed=(160, 40), angle=(90, 180), size=(28, 8), end_size=(6, 2),
                   colour=((255, 255, 255, 255), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def jobs():
    return layout().jobs() + change().jobs() + [
        picture_job("game/k01_ui/barmusic/music.png", segment(), crop=False)]
