"""The loading scene: a sunny sky over the sea while the little mint island sprite hurries across the bottom right
corner with a steaming pot, a puff of dust at each hop. Every hop's landing calls for a voice line."""
from kit import motion
from kit.brush import (CREAM, INK, IRON, SAND, SEA, WHITE, YOLK, at, blob, box, centred, darker, flat, gleam, limb,
                       line, oval, puff, solid, wash)
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig

WIDTH, HEIGHT = 1363, 768
SPRITE = "#7fe0b0"  # the island sprite's mint, a little brighter than the cloth


def sky():
    """The whole screen: a warm sky, the sea's horizon low down, soft clouds and a round sun."""
    clouds = "".join(at(x, y, flat(puff(rx, rx * 0.45, 7), WHITE, 0.85), scale=1)
                     for x, y, rx in ((220, 150, 110), (1040, 110, 140), (700, 230, 80), (1250, 300, 70)))
    sea = wash(0, 560, WIDTH, 208, "#5fd0e6", SEA)
    waves = "".join(line(f"M{x} {y}q20 -10 40 0t40 0", WHITE, 5, 0.55)
                    for x, y in ((90, 610), (420, 650), (760, 600), (1100, 640), (260, 710), (960, 720)))
    sun = flat(oval(1130, 200, 90), "#fff2a8", 0.6) + solid(oval(1130, 200, 62), YOLK, gleam("M1095 180q10 -26 36 -30", 8))
    beach = solid("M-20 790V716Q300 690 620 700Q900 640 1390 636V790Z", SAND,
                  flat("M-20 790V742Q320 716 640 726Q920 672 1390 668V790Z", "#ffd98a"), depth=6)
    shells = "".join(at(x, y, solid(oval(0, 0, 9, 6), "#ffb8a8", depth=1, edge=2)) for x, y in ((760, 712), (1290, 690)))
    return Drawing(wash(0, 0, WIDTH, 580, "#bfefff", "#fff3d6") + sun + clouds + sea + waves + beach + shells,
                   WIDTH, HEIGHT)


def island():
    """A small sandy island with a palm on the horizon, far away."""
    sand = solid(blob((-120, 10), (-60, -24), (40, -28), (120, 8), (0, 20)), SAND, depth=4)
    trunk = limb("M-10 -18q6 -40 20 -70", "#c0814c", 9)
    leaves = "".join(at(10, -88, solid(f"M0 0q{dx * .5:g} {-26 + dy:g} {dx:g} {dy:g}q{-dx * .5:g} -8 {-dx:g} {-dy:g}Z",
                                       "#58b957", depth=2, edge=3))
                     for dx, dy in ((60, 10), (-56, 14), (40, 30), (-36, 34)))
    return centred(at(0, 40, sand + trunk + leaves), 300, 200)


# ---- the running sprite: pictures drawn about their own joints, y down ----

def body():
    bun = solid(oval(0, 0, 62, 56), SPRITE, gleam("M-40 -26q14 -26 40 -28", 8))
    cheeks = flat(oval(-34, 12, 11, 7), "#ff9eb5", 0.7) + flat(oval(30, 12, 11, 7), "#ff9eb5", 0.7)
    eyes = "".join(solid(oval(x, -6, 12, 15), INK, flat(oval(x - 4, -12, 4.5), WHITE) + flat(oval(x + 4, -2, 2.5), WHITE),
                         depth=0, edge=2) for x in (-20, 16))
    smile = line("M-14 20q12 12 26 0", darker(SPRITE, 0.6), 5)
    return Drawing(at(70, 66, bun + cheeks + eyes + smile), 140, 132, anchor=(0.5, 0.5))


def sprout():
    stem = limb("M0 0q-4 -18 2 -30", "#58b957", 6)
    leaves = (at(2, -30, solid("M0 0q-22 -20 -34 -4q16 10 34 4Z", "#58b957", depth=2, edge=3))
              + at(2, -30, solid("M0 0q20 -22 32 -6q-14 12 -32 6Z", "#7ccf5a", depth=2, edge=3)))
    return Drawing(at(40, 60, stem + leaves), 80, 70, anchor=(0.5, 60 / 70))


def foot():
    return Drawing(at(22, 14, solid(oval(0, 0, 20, 12), darker(SPRITE, 0.25), depth=3)), 44, 30, anchor=(0.5, 0.45))


def arm():
    return Drawing(at(10, 8, limb("M0 0q-10 16 -6 32", SPRITE, 14)), 30, 56, anchor=(10 / 30, 8 / 56))


def pot():
    """A little cooking pot with two handles and a lid, held in front."""
    shape = "M-40 -14H40V14Q40 34 20 34H-20Q-40 34 -40 14Z"
    art = (limb("M-40 -6h-12", IRON, 6) + limb("M40 -6h12", IRON, 6) + solid(shape, "#ff7a5c", gleam("M-28 -4v20", 6))
           + solid(box(-44, -22, 88, 12, 6), darker("#ff7a5c", 0.2), depth=2) + solid(oval(0, -26, 8, 6), IRON, depth=0))
    return Drawing(at(60, 50, art), 120, 90, anchor=(0.5, 50 / 90))


def steam():
    return Drawing(at(40, 70, line("M-12 0q-8 -14 0 -26t0 -28", WHITE, 7, 0.85) + line("M12 -6q-8 -14 0 -26t0 -26", WHITE, 6, 0.7)),
                   80, 80, anchor=(0.5, 70 / 80))


def dust():
    return Drawing(at(40, 24, flat(puff(34, 14, 6), CREAM, 0.9)), 80, 48, anchor=(0.5, 0.5))


def runner():
    """"game/skeleton/p107_loading.json": the sprite hops to the left, a landing every 0.4 s."""
    rig = Rig("p107_loading")
    rig.bone("foot_back", at=(18, -10))
    rig.bone("foot_front", at=(-20, -10))
    rig.bone("dust", at=(30, -8))
    rig.bone("body", at=(0, -76))
    rig.bone("sprout", parent="body", at=(6, -52))
    rig.bone("arm_back", parent="body", at=(40, 8))
    rig.bone("pot", parent="body", at=(-58, 18))
    rig.bone("steam", parent="pot", at=(0, -30))
    rig.bone("arm_front", parent="body", at=(-34, 10))
    rig.slot("dust", bone="dust", drawing=dust(), colour=(255, 255, 255, 0))
    rig.slot("foot_back", bone="foot_back", drawing=foot())
    rig.slot("arm_back", bone="arm_back", drawing=arm())
    rig.slot("body", bone="body", drawing=body())
    rig.slot("sprout", bone="sprout", drawing=sprout())
    rig.slot("steam", bone="steam", drawing=steam())
    rig.slot("pot", bone="pot", drawing=pot())
    rig.slot("arm_front", bone="arm_front", drawing=arm(), rotation=20)
    rig.slot("foot_front", bone="foot_front", drawing=foot())
    rig.event("voice")

    run = rig.animation("run")
    hop = 0.4
    for n in range(2):
        t = n * hop
        run.on("body").key(t, at=(0, 0), scale=(1.06, 0.92), ease="quad_out")
        run.on("body").key(t + hop * 0.45, at=(0, -26), scale=(0.96, 1.05), ease="quad_in")
        run.on("body").key(t + hop, at=(0, 0), scale=(1.06, 0.92))
        front, back = ((-14, -16), (12, 0)) if n == 0 else ((12, 0), (-14, -16))
        run.on("foot_front").key(t, at=(0, 0), ease="sine_in_out").key(t + hop * 0.5, at=front, ease="sine_in_out")
        run.on("foot_back").key(t, at=(0, 0), ease="sine_in_out").key(t + hop * 0.5, at=back, ease="sine_in_out")
    run.on("foot_front").key(2 * hop, at=(0, 0))
    run.on("foot_back").key(2 * hop, at=(0, 0))
    run.rotate("body", [(0, -6, "sine_in_out"), (hop, -2, "sine_in_out"), (2 * hop, -6)])
    run.rotate("sprout", [(0, -14, "sine_in_out"), (hop * 0.5, 12, "sine_in_out"), (hop, -14, "sine_in_out"),
                          (hop * 1.5, 12, "sine_in_out"), (2 * hop, -14)])
    run.rotate("arm_back", [(0, -30, "sine_in_out"), (hop, 20, "sine_in_out"), (2 * hop, -30)])
    run.rotate("arm_front", [(0, 10, "sine_in_out"), (hop, -10, "sine_in_out"), (2 * hop, 10)])
    run.rotate("pot", [(0, 4, "sine_in_out"), (hop * 0.5, -4, "sine_in_out"), (hop, 4, "sine_in_out"),
                       (hop * 1.5, -4, "sine_in_out"), (2 * hop, 4)])
    run.scale("steam", [(0, (0.8, 0.8), "sine_in_out"), (hop, (1.15, 1.2), "sine_in_out"), (2 * hop, (0.8, 0.8))])
    # A puff of dust behind each landing.
    run.move("dust", [(0, (0, 0), "quad_out"), (hop * 0.9, (30, -6)), (hop, (0, 0), "quad_out"), (hop * 1.9, (30, -6)),
                      (2 * hop, (0, 0))])
    run.tint("dust", [(0, (255, 255, 255, 230)), (hop * 0.9, (255, 255, 255, 0)), (hop, (255, 255, 255, 230)),
                      (hop * 1.9, (255, 255, 255, 0)), (2 * hop, (255, 255, 255, 230))])
    run.event(0.02, "voice")
    return rig


def screen():
    layout = Layout("p107_loading")
    layout.add(Sprite("bg", sky(), at=(681.5, 384), crop=False))
    far = layout.add(Sprite("island", island(), at=(300, 560)))
    layout.animation("idle", 0, 120)
    motion.bob(far, 0, 120, height=4)
    # The code puts this at the visible right edge, on the bottom; the sprite hops in its corner.
    corner = layout.add(Group("loadingLayer", at=(WIDTH, HEIGHT), moved_by_code=True))
    corner.add(SkeletonNode("loading", "game/skeleton/p107_loading.json", at=(-230, -70), animation="run"))
    return layout


def jobs():
    return screen().jobs() + runner().jobs()
