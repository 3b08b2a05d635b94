"""A small screen that uses every writer of the kit once: the bake tests read what it makes.

A kitchen cloth with a tomato that bobs, a start button that pops in, a hammer skeleton that beats, steam, a pot
whose wall is a ring of polygons, and a tomato body cut from the outline that draws it.
"""
from kit import motion
from kit.drawing import Drawing
from kit.layout import Button, Group, Label, Layout, NumberLabel, ParticleNode, SkeletonNode, Sprite
from kit.particles import Emitter
from kit.shapes import Fixture, Outline, ShapeFile, ring
from kit.skeleton import Rig

RED, LEAF, WOOD, STEEL, CREAM = "#f2594b", "#58b957", "#d99a5b", "#cfdbe6", "#fff6e0"

TOMATO_OUTLINE = Outline([(20, 60), (30, 30), (60, 16), (90, 30), (100, 60), (88, 92), (60, 104), (32, 92)])


def _solid(path, colour, edge):
    return (f'<path d="{path}" fill="{edge}" transform="translate(3 4)"/><path d="{path}" fill="{colour}" '
            f'stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>')


def tomato():
    stalk = _solid("M50 22l10 -12l10 12l-10 4Z", LEAF, "#2f7a3a")
    gleam = '<path d="M38 44q8 -12 20 -14" stroke="#fff" stroke-width="6" fill="none" opacity=".65"/>'
    return Drawing(_solid(TOMATO_OUTLINE.path(), RED, "#a8302a") + stalk + gleam, 120, 120)


def cloth():
    checks = "".join(f'<rect x="{x}" width="48" height="768" fill="#fff" opacity=".22"/>' for x in range(0, 1363, 96))
    return Drawing(f'<rect width="1363" height="768" fill="#8fe0c8"/>{checks}', 1363, 768)


def board():
    grain = "".join(f'<path d="M20 {y}q260 -14 520 0" stroke="#b87a42" stroke-width="3" fill="none"/>'
                    for y in (70, 150, 230, 290))
    return Drawing(_solid("M30 10h500q20 0 20 20v280q0 20 -20 20h-500q-20 0 -20 -20v-280q0 -20 20 -20Z", WOOD,
                          "#8a5a32") + grain, 560, 345)


def start_button(colour="#58b957"):
    return Drawing('<circle cx="60" cy="60" r="54" fill="#fffdf8" stroke="#2f7a3a" stroke-width="4"/>'
                   f'<circle cx="60" cy="60" r="42" fill="{colour}"/>'
                   '<path d="M40 60h38M63 43l17 17l-17 17" stroke="#fff" stroke-width="11" fill="none" '
                   'stroke-linecap="round" stroke-linejoin="round"/>', 120, 120)


def hammer_head(colour=STEEL, edge="#566070"):
    return Drawing(_solid("M4 8h72q6 0 6 6v24q0 6 -6 6h-72q-4 0 -4 -6v-24q0 -6 4 -6Z", colour, edge), 90, 52)


def hammer_handle():
    return Drawing(_solid("M6 4h16v120q0 6 -8 6t-8 -6Z", WOOD, "#8a5a32"), 30, 134, anchor=(0.5, 0.95))


def steam_puff():
    return Drawing('<circle cx="16" cy="16" r="14" fill="#fff" opacity=".8"/>', 32, 32)


def pot():
    return Drawing('<circle cx="110" cy="110" r="104" fill="#566070"/><circle cx="110" cy="110" r="80" '
                   'fill="#414958"/>', 220, 220)


def screen():
    layout = Layout("t000_kit", touch_surface=True)
    layout.add(Sprite("ground", cloth(), at=(681.5, 384), crop=False))
    mat = layout.add(Group("a001_board", at=(400, 200), size=(560, 360), fill=(255, 246, 224), fill_alpha=110))
    mat.add(Sprite("board", board(), at=(280, 180)))
    food = mat.add(Sprite("tomato", tomato(), at=(280, 180), clean=True))
    food.add(Sprite("tomato_mark", steam_puff(), at=(60, 60), visible=False))
    go = layout.add(Button("Button_next", start_button(), at=(1100, 650), pressed=start_button("#3f9a40")))
    layout.add(Label("title", text="Marevo", at=(681, 80), size=40))
    layout.add(NumberLabel("score", text="+100", at=(1100, 100)))
    layout.add(SkeletonNode("hammer", "game/skeleton/t000_hammer.json", at=(900, 420), animation="aniIdle"))
    layout.add(ParticleNode("steam", "particles/t000_steam.plist", at=(681, 300)))
    layout.add(Sprite("progressBar_pos", steam_puff(), at=(200, 60), moved_by_code=True))
    layout.animation("aniShow", 0, 30)
    layout.animation("aniIdle", 30, 90)
    motion.pop(go, 0, 30)
    motion.bob(food, 30, 60, height=12)
    return layout


def hammer():
    rig = Rig("t000_hammer")
    rig.bone("handle", at=(0, 0))
    rig.bone("head", parent="handle", at=(0, -120))
    rig.slot("handle", bone="handle", drawing=hammer_handle())
    rig.slot("head", bone="head", drawing=hammer_head(), replaceable=True)
    rig.slot("hitbox", bone="root", box=[(-50, 0), (50, 0), (50, -160), (-50, -160)])
    rig.skin("gold", {"head": hammer_head("#ffd23f", "#b07a10")})
    rig.event("hit")
    beat = rig.animation("aniBeat")
    beat.rotate("handle", [(0, 0, "quad_in"), (0.15, 40, "back_out"), (0.4, 0)]).event(0.15, "hit")
    motion.squash(beat.on("head"), 0.1, 0.3)
    motion.sway(rig.animation("aniIdle").on("handle"), 0, 2.0, angle=4)
    return rig


def steam():
    return Emitter("particles/t000_steam.plist", steam_puff(), count=20, life=(1.5, 0.4), speed=(60, 15),
                   angle=(90, 15), size=(24, 8), end_size=(56, 10), area=(30, 4),
                   colour=((255, 255, 255, 200), (0, 0, 0, 30)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def sparkle():
    return Emitter("particles/t000_step01.plist", steam_puff(), count=30, life=0.8, duration=0.5, additive=True,
                   texture="particles/t000_steam.png")


def shapes():
    boxes = ShapeFile("game/box2d/t000_pot.plist")
    boxes.body("pot_oil", pot(), [Fixture(polygons=ring(104, 80, segments=16), density=1, friction=0.3)])
    boxes.body("tomato", tomato(), [Fixture(polygons=TOMATO_OUTLINE.convex(tomato()), density=2, restitution=0.3)])
    outlines = ShapeFile("game/physicsBody/t000_tomato.plist")
    outlines.body("tomato", tomato(), [Fixture(polygons=TOMATO_OUTLINE.convex(tomato()))])
    return boxes.jobs() + outlines.jobs()


def jobs():
    return screen().jobs() + hammer().jobs() + steam().jobs() + sparkle().jobs() + shapes()
