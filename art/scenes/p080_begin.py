"""The opening story, "game/json/begin.json": seven animated pictures without words. The children set out from
their harbour, sail the open sea, spot an island, land on its beach, build a stall, cook their first pot, and open
their restaurant. All seven skeletons start together; each shows its picture at its own moment, over the ones before.
The seventh sets the story's length, fires the event "1" as it zooms in (the leaves in front fly apart) and ends
with its slot "story" filling the screen, where the title page's background lands."""
from kit import motion
from kit.brush import LEAF, LIME, PINK, WHITE, YOLK, CARROT, at, box, centred, flat, line, oval, solid
from kit.drawing import Drawing
from kit.layout import Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from kit.picture import picture_job
from props.interface import _disc, button
from scenes import story_art as art

CENTRE = (681.5, 384)
PANEL_SECONDS = 2.4
FADE = 0.6
THINGS_FADE = 0.25
# The last picture: it pops in as a card, then grows to cover the screen at the title page's scale.
LAST_START = 6 * PANEL_SECONDS
CARD_SCALE = 1.0
FULL_SCALE = 1.8
ZOOM_START, ZOOM_END = LAST_START + 0.8, LAST_START + 2.4
STORY_END = LAST_START + 4.0
FRONT_EVENT = "fly"


def _rel(x, y):
    return x - CENTRE[0], y - CENTRE[1]


def _fade_in(anim, slots, start):
    """Every slot hidden until `start`; the ground fades in over the picture before, and what stands on it fades in
    once the ground covers it, so that nothing of the picture before shows through the people and boats. The first
    picture is there from the start."""
    if start <= 0:
        return
    ground, *things = slots
    anim.tint(ground, [(0, (255, 255, 255, 0), "stepped"), (start, (255, 255, 255, 0)),
                       (start + FADE, (255, 255, 255, 255))])
    for slot in things:
        anim.tint(slot, [(0, (255, 255, 255, 0), "stepped"), (start + FADE, (255, 255, 255, 0)),
                         (start + FADE + THINGS_FADE, (255, 255, 255, 255))])


def _drawing(svg, width, height, anchor=(0.5, 0.5)):
    return centred(svg, width, height, anchor)


class Panel:
    """One picture of the story: its ground and the things that move on it, all in one rig."""

    def __init__(self, number, ground):
        self.start = (number - 1) * PANEL_SECONDS
        self.rig = Rig(f"begin/story{number}")
        self.anim = self.rig.animation("animation")
        self.slots = []
        self.add("ground", ground, (681.5, 384))

    def add(self, name, drawing, place, scale=1.0):
        """A thing at a place of the screen, on a bone of its own."""
        self.rig.bone(name, at=_rel(*place), scale=scale)
        self.rig.slot(name, bone=name, drawing=drawing)
        self.slots.append(name)
        return name

    def finish(self, length=PANEL_SECONDS * 2):
        _fade_in(self.anim, self.slots, self.start)
        return self.rig


def _boat(with_kids=True):
    return _drawing(art.sail_boat(with_kids), 340, 340, (0.5, 0.8))


def _gull():
    return _drawing(art.gull(), 200, 90)


def _kid(girl, **kw):
    return art.kid_drawing(girl, **kw)


def _sparkles(seed):
    parts = "".join(at(x, y, art.sparkle(s, c)) for x, y, s, c in
                    ((-60, -20, 22, WHITE), (40, -50, 16, YOLK), (70, 20, 12, WHITE), (-20, 40, 14, YOLK))[seed % 2:])
    return _drawing(parts, 200, 160)


def panel_harbour():
    p = Panel(1, art.harbour())
    p.add("boat", _boat(False), (900, 620), 0.9)
    p.add("boy", _kid(False, hat="sailor"), (200, 566), 0.7)
    p.add("girl", _kid(True, hat="sailor"), (340, 566), 0.7)
    p.add("gull", _gull(), (1100, 260), 0.8)
    a, s = p.anim, p.start
    motion.bob(a.on("boat"), s, 2.0, height=8, cycles=2)
    motion.sway(a.on("boat"), s, 2.4, angle=3)
    motion.bob(a.on("boy"), s + 0.2, 0.8, height=18, cycles=2)
    motion.bob(a.on("girl"), s + 0.5, 0.8, height=18, cycles=2)
    a.move("gull", [(s, (0, 0), "sine_in_out"), (s + 2.4, (-700, -60))])
    return p.finish()


def panel_sea():
    p = Panel(2, art.sea_view())
    p.add("boat", _boat(True), (420, 640), 1.1)
    p.add("waves", art.waves_strip(), (681, 700))
    p.add("gull", _gull(), (300, 200), 0.7)
    a, s = p.anim, p.start
    a.move("boat", [(s, (0, 0), "sine_in_out"), (s + 2.8, (420, -20))])
    motion.sway(a.on("boat"), s, 1.2, angle=5)
    a.move("waves", [(s, (0, 0), "sine_in_out"), (s + 1.2, (-50, 8), "sine_in_out"), (s + 2.4, (0, 0))])
    a.move("gull", [(s, (0, 0), "sine_in_out"), (s + 1.2, (260, -40), "sine_in_out"), (s + 2.8, (620, 10))])
    return p.finish()


def panel_horizon():
    p = Panel(3, art.horizon_view())
    p.add("island", _drawing(art.far_island(), 360, 200, (0.5, 0.7)), (1000, 430), 0.6)
    p.add("shine", _sparkles(0), (1000, 360))
    p.add("boat", _boat(True), (420, 650), 1.5)
    a, s = p.anim, p.start
    a.scale("island", [(s, (1, 1), "sine_in_out"), (s + 2.4, (1.6, 1.6))])
    a.scale("shine", [(0, (0, 0), "stepped"), (s + 0.9, (0, 0), "back_out"), (s + 1.3, (1.2, 1.2), "sine_in_out"),
                      (s + 1.8, (0.9, 0.9), "sine_in_out"), (s + 2.4, (1.1, 1.1))])
    motion.sway(a.on("boat"), s, 1.2, angle=4)
    motion.bob(a.on("boat"), s, 2.4, height=10, cycles=2)
    return p.finish()


def panel_landing():
    p = Panel(4, art.landing())
    p.add("boat", _boat(False), (360, 610), 0.9)
    p.add("boy", _kid(False, hat="sailor"), (690, 660), 0.8)
    p.add("girl", _kid(True, hat="sailor"), (860, 660), 0.8)
    p.add("shine", _sparkles(1), (775, 330))
    a, s = p.anim, p.start
    a.rotate("boat", [(0, -8)])
    for name, delay in (("boy", 0.3), ("girl", 0.5)):
        a.move(name, [(s, (0, 0), "quad_out"), (s + delay + 0.3, (0, -70), "quad_in"), (s + delay + 0.6, (0, 0),
                                                                                        "quad_out"),
                      (s + delay + 0.9, (0, -50), "quad_in"), (s + delay + 1.2, (0, 0))])
    motion.pop(a.on("shine"), s + 0.8, 0.5, fade=False)
    return p.finish()


def panel_building():
    p = Panel(5, art.building())
    p.add("stall", _drawing(art.stall(finished=False, awning=False), 440, 360, (0.5, 0.95)), (681, 660))
    p.add("awning", art.awning_drawing(), (681, 660 - art.AWNING_ABOVE))
    p.add("boy", _kid(False, wave=False), (400, 710), 0.8)
    p.add("hammer", _drawing(art.hammer(), 80, 140, (0.5, 0.95)), (456, 656), 0.9)
    p.add("girl", _kid(True), (980, 710), 0.8)
    a, s = p.anim, p.start
    a.move("awning", [(0, (0, -500), "stepped"), (s + 0.7, (0, -500), "quad_in"), (s + 1.1, (0, 0), "sine_in_out"),
                      (s + 1.25, (0, -20), "quad_in"), (s + 1.4, (0, 0))])
    a.rotate("hammer", [(s, 0, "quad_in"), (s + 0.25, -50, "quad_in"), (s + 0.4, 10, "sine_in_out"), (s + 0.65, -50,
                                                                                                       "quad_in"),
                        (s + 0.8, 10, "sine_in_out"), (s + 1.05, -50, "quad_in"), (s + 1.2, 0)])
    motion.bob(a.on("girl"), s + 1.2, 0.8, height=20, cycles=1)
    return p.finish()


def panel_cooking():
    p = Panel(6, art.kitchen_view())
    p.add("pot", _drawing(art.pot(), 320, 220, (0.5, 0.95)), (681, 660), 1.1)
    p.add("steam", art.steam(140), (681, 450))
    p.add("boy", _kid(False, hat="chef"), (380, 720), 0.85)
    p.add("girl", _kid(True, hat="chef"), (990, 720), 0.85)
    p.add("shine", _sparkles(0), (681, 300))
    a, s = p.anim, p.start
    motion.bob(a.on("steam"), s, 1.2, height=16, cycles=2)
    motion.pop(a.on("boy"), s + 0.2, 0.6, fade=False)
    motion.pop(a.on("girl"), s + 0.4, 0.6, fade=False)
    motion.pop(a.on("shine"), s + 1.0, 0.6, fade=False)
    motion.squash(a.on("pot"), s + 1.0, 0.5, amount=0.06)
    return p.finish()


def story_picture():
    """The restaurant at the size the title page shows it at its scale of 1.8."""
    full = art.restaurant()
    scale = 1 / FULL_SCALE
    return Drawing(at(0, 0, full.svg, scale=scale), round(art.WIDTH * scale) + 1, round(art.HEIGHT * scale) + 1)


def panel_restaurant():
    """The last picture: the restaurant, as a card with a white frame, then filling the screen."""
    rig = Rig("begin/story7")
    anim = rig.animation("animation")
    picture = story_picture()
    rig.bone("card", at=(0, 0))
    frame = _drawing(solid(box(-395, -230, 790, 460, 26), WHITE, depth=6), 820, 490)
    rig.slot("frame", bone="card", drawing=frame)
    rig.slot("story", bone="card", drawing=picture)
    # The same picture at the screen's own size over it, so that the zoom's end shows it pixel for pixel.
    shrink = 1 / FULL_SCALE
    rig.slot("story_sharp", bone="card", drawing=art.restaurant(), scale=shrink,
             at=(art.WIDTH * shrink / 2 - picture.width / 2, art.HEIGHT * shrink / 2 - picture.height / 2))
    rig.event(FRONT_EVENT, string="1")
    start = LAST_START
    anim.scale("card", [(0, (0, 0), "stepped"), (start, (0, 0), "back_out"), (start + 0.6, (CARD_SCALE, CARD_SCALE),
                                                                               "stepped"),
                        (ZOOM_START, (CARD_SCALE, CARD_SCALE), "sine_in_out"), (ZOOM_END, (FULL_SCALE, FULL_SCALE)),
                        (STORY_END, (FULL_SCALE, FULL_SCALE))])
    anim.rotate("card", [(0, -6, "stepped"), (start, -6, "back_out"), (start + 0.6, 0)])
    anim.tint("frame", [(0, (255, 255, 255, 255), "stepped"), (ZOOM_START, (255, 255, 255, 255)),
                        (ZOOM_START + 0.6, (255, 255, 255, 0))])
    anim.event(ZOOM_START, FRONT_EVENT, string="1")
    return rig


# ---- what stands in front: leaves at the corners that fly apart, and the skip button ----

def _frond(length=260, colour=LEAF):
    """A palm frond growing from its stalk's end, as the island's palms have them."""
    leaf = solid("M0 0q70 -78 176 4l-34 -8l-4 18l-28 -20l-10 18l-26 -22l-12 16q-30 -16 -62 -6Z", colour,
                 line("M10 -6q70 -44 140 -4", LIME, 4))
    return at(0, 0, leaf, scale=length / 176)


def front_left():
    leaves = at(-40, -10, _frond(300), turn=40) + at(-30, 60, _frond(260, "#4aa64a"), turn=10) + at(
        0, -30, _frond(220), turn=75)
    return Drawing(leaves + at(60, 40, flat(oval(0, 0, 16), PINK) + flat(oval(0, 0, 6), YOLK)), art.WIDTH, art.HEIGHT)


def front_right():
    leaves = (at(art.WIDTH + 40, -10, _frond(300), turn=140, flip=False)
              + at(art.WIDTH + 30, 70, _frond(260, "#4aa64a"), turn=170) + at(art.WIDTH, -30, _frond(220), turn=105))
    return Drawing(leaves, art.WIDTH, art.HEIGHT)


def front_bottom():
    blades = "".join(at(x, art.HEIGHT + 20, solid(f"M-14 0q4 -{h} 14 -{h + 20}q10 {20} 14 {h + 20}Z", c, depth=3),
                        turn=t) for x, h, c, t in
                     ((30, 90, LEAF, -14), (80, 120, "#4aa64a", 6), (130, 70, LIME, 18), (1240, 80, LIME, -16),
                      (1290, 120, LEAF, 4), (1340, 90, "#4aa64a", 16)))
    flowers = "".join(at(x, y, "".join(at(0, 0, solid(oval(0, -12, 9, 12), c, depth=2, edge=3), turn=a)
                                        for a in range(0, 360, 72)) + solid(oval(0, 0, 8), YOLK, depth=0, edge=3))
                      for x, y, c in ((110, 700, PINK), (1270, 690, CARROT), (60, 740, WHITE), (1320, 744, PINK)))
    return Drawing(blades + flowers, art.WIDTH, art.HEIGHT)


def skip_button():
    """A round green button with two arrowheads: on to the end of the story."""
    arrows = "".join(solid(f"M{x} -22l28 22l-28 22Z", WHITE, depth=0, edge=3) for x in (-26, 0))
    return _disc(LEAF, arrows)


# The toolbar waits 100 points off the screen: its buttons are smaller than that.
TOOL_SCALE = 0.7


def for_parents():
    """The button for parents: a grown-up and a child hand in hand under a heart, on a violet disc."""
    grown = solid(oval(-12, -18, 9), WHITE, depth=0, edge=3) + solid("M-22 -6h20v30h-20Z", WHITE, depth=0, edge=3)
    child = solid(oval(14, -6, 7), WHITE, depth=0, edge=3) + solid("M6 4h16v20h-16Z", WHITE, depth=0, edge=3)
    heart = solid("M0 -26q-10 -12 -18 -2q-6 10 18 22q24 -12 18 -22q-8 -10 -18 2Z", PINK, depth=0, edge=2)
    return _disc("#9a6fd6", at(0, 4, grown + child + at(14, -30, heart, scale=0.45)), scale=TOOL_SCALE)


def info():
    """The information button: a white "i" on a blue disc."""
    return _disc("#35bfd6", solid(oval(0, -18, 7), WHITE, depth=0, edge=2)
                 + solid(box(-6, -6, 12, 32, 6), WHITE, depth=0, edge=2), scale=TOOL_SCALE)


def toolbar_jobs():
    return [picture_job("button/forParents.png", for_parents()), picture_job("button/uiButton014.png", info()),
            picture_job("button/uiButton015.png", button("music_on", scale=TOOL_SCALE)),
            picture_job("button/uiButton016.png", button("music_off", scale=TOOL_SCALE))]


def screen():
    layout = Layout("begin", touch_surface=True)
    for number, rig in enumerate(rigs(), start=1):
        layout.add(SkeletonNode(f"KPSpine_{number}", rig.file, at=CENTRE, animation="", loop=False))
    for number, front in enumerate((front_left(), front_right(), front_bottom()), start=1):
        layout.add(Sprite(f"KPSprite_{number}", front, at=CENTRE))
    layout.add(Sprite("KPSprite_4", skip_button(), at=(1090, 665)))
    return layout


def rigs():
    return [panel_harbour(), panel_sea(), panel_horizon(), panel_landing(), panel_building(), panel_cooking(),
            panel_restaurant()]


def jobs():
    out = screen().jobs() + toolbar_jobs()
    for rig in rigs():
        out += rig.jobs()
    return out
