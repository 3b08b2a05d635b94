"""Steaming clams: the big red pot of water on the hob, a board that brings a plate of closed clams and a green
bottle of white wine, the wine that pours in and turns the water golden, and fifteen clams that shake in the
steam and pop open one by one."""
from kit.brush import box, centred, darker, fit, flat, gleam, line, mix, oval, put, shadow, solid
from kit.layout import Button, Group, Layout, ParticleNode, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import meats, vessels
from props.grounds import ground
from props.particles import dot
from props.tools import flames, stove, stove_button
from scenes.m023_soup import POT_AT, POT_RADIUS, SOUP_RADIUS, WATER, pot_back, pot_front, soup_disc

SWITCH_AT = (300, 680)
BOARD_AT = (1263, 400)  # the code puts the board 100 inside the visible right edge
WINE = "#f3d77a"
GLASS = "#3f9a5a"
CLAM_PLACES = [(0, 0), (-95, -60), (95, -60), (-95, 60), (95, 60), (0, -120), (0, 120), (-150, 0), (150, 0),
               (-60, -140), (60, 140), (-140, 90), (140, -90), (-140, -90), (140, 90)]


def wine_bottle():
    """A green glass bottle of white wine with a cream label and a red cap, about 110 x 300."""
    neck = solid(box(-15, -130, 30, 70, 10), GLASS, gleam("M-6 -120v50", 4), depth=2, edge=3)
    body = solid("M-44 -50q0 -24 29 -30h30q29 6 29 30v160q0 16 -16 16h-56q-16 0 -16 -16Z", GLASS,
                 flat("M-38 10H38V110H-38Z", WINE, 0.55)
                 + solid(box(-34, -16, 68, 64, 10), "#fff3d6",
                         line("M-18 6h36M-14 22h28", darker(WINE, 0.3), 4), depth=2, edge=2)
                 + gleam("M-32 -36v130", 7), depth=4)
    cap = solid(box(-18, -148, 36, 24, 8), "#d8321f", depth=3)
    return centred(neck + body + cap, 120, 320)


def wine_stream():
    return centred(line("M0 -70q8 50 0 130", WINE, 14, 0.9) + flat(oval(0, 60, 26, 9), WINE, 0.8), 80, 170)


def wine_rig():
    """The bottle tips and pours ("aniUse", under a second), keeps pouring ("aniUseidle") and stands up again
    ("aniUseback")."""
    rig = Rig("m037/wine")
    rig.bone("bottle")
    rig.slot("stream", pictures={"stream": wine_stream()}, show=None, at=(-130, 60))
    rig.slot("bottle", bone="bottle", drawing=wine_bottle())
    rig.pouring("bottle", "stream", ("aniUse", "aniUseidle", "aniUseback"), turn=110, wobble=6, tip=0.6, flows=0.5,
                back=0.3)
    return rig


def clam_rig():
    """A clam in the pot: it shakes ("aniJitter1" over and over, "aniJitter2" once hard) and pops open ("aniOpen")."""
    rig = Rig("m037/clam")
    rig.bone("clam")
    closed = fit(meats.clam(False), 150)
    opened = fit(meats.clam(True, "cooked"), 160)
    rig.slot("clam", bone="clam", pictures={"closed": closed, "open": opened}, show="closed")
    jitter = rig.animation("aniJitter1")
    jitter.on("clam").key(0, rotation=0, ease="sine_in_out").key(0.05, rotation=-6).key(0.15, rotation=6).key(
        0.2, rotation=0)
    jitter.show("clam", [(0, "closed")])
    hard = rig.animation("aniJitter2")
    hard.on("clam").key(0, rotation=0, scale=(1, 1)).key(0.07, rotation=-12, scale=(1.08, 1.08)).key(
        0.14, rotation=12).key(0.2, rotation=0, scale=(1, 1))
    pop = rig.animation("aniOpen")
    pop.on("clam").key(0, scale=(0.9, 0.9), ease="back_out").key(0.3, scale=(1.1, 1.1)).key(0.45, scale=(1, 1))
    pop.show("clam", [(0, "open")])
    return rig


def water_rig():
    """The water in the pot ("aniIdle"); the wine turns it golden ("aniChange", then "aniYellowidle")."""
    rig = Rig("m037/pot_water")
    rig.bone("water")
    rig.slot("water", bone="water", drawing=soup_disc(WATER, 4))
    rig.slot("wine", bone="water", drawing=soup_disc(mix(WINE, "#ffffff", 0.25), 5), colour=(255, 255, 255, 0))
    idle = rig.animation("aniIdle")
    idle.on("water").key(0, scale=(1, 1), ease="sine_in_out").key(1, scale=(1.01, 0.99)).key(2, scale=(1, 1))
    change = rig.animation("aniChange")
    change.tint("wine", [(0, (255, 255, 255, 0)), (1, (255, 255, 255, 255))])
    golden = rig.animation("aniYellowidle")
    golden.tint("wine", [(0, (255, 255, 255, 255)), (2, (255, 255, 255, 255))])
    golden.on("water").key(0, scale=(1, 1), ease="sine_in_out").key(1, scale=(1.01, 0.99)).key(2, scale=(1, 1))
    return rig


def fire_rig():
    """The ring of blue flames round the pot, flickering."""
    rig = Rig("m037/fire")
    rig.bone("fire")
    rig.slot("fire", bone="fire", drawing=flames(POT_RADIUS + 16))
    flicker = rig.animation("animation")
    flicker.on("fire").key(0, scale=(1, 1), ease="sine_in_out").key(0.3, scale=(1.02, 1.02)).key(0.6, scale=(1, 1))
    return rig


def plate_of_clams():
    """A plate heaped with closed clams."""
    plate = vessels.plate(80)
    clam = fit(meats.clam(False), 66)
    svg = put(plate, 0, 0)
    for x, y in ((-30, -22), (30, -22), (0, 8), (-32, 30), (32, 30), (0, -46)):
        svg += put(clam, x, y)
    return centred(svg, plate.width, plate.height)


def screen():
    layout = Layout("m037")
    layout.add(Sprite("ground", ground("soup"), at=(681.5, 384), crop=False))
    layout.add(Sprite("hob", stove(620, 600, 0), at=(POT_AT[0], POT_AT[1] + 10)))
    layout.add(Sprite("burner", flames(POT_RADIUS * 0.95, on=False), at=POT_AT))
    layout.add(Sprite("pot_back", pot_back(), at=POT_AT))
    layout.add(Sprite("pot_water", soup_disc(WATER, 1), at=POT_AT))
    layout.add(SkeletonNode("pot_waterAni", "game/skeleton/m037/pot_water.json", at=POT_AT, animation="",
                            auto_play=False))
    clams = layout.add(Group("pos_sheel", at=POT_AT))
    for n, (x, y) in enumerate(CLAM_PLACES, start=1):
        clams.add(Sprite(f"pos_{n}", dot(), at=(x, y), visible=False, picture="game/m037/dot.png"))
    layout.add(Sprite("pot_front", pot_front(), at=POT_AT,
                      picture="game/m023/pot_front.png"))
    layout.add(SkeletonNode("stove_fire", "game/skeleton/m037/fire.json", at=POT_AT, animation="animation"))
    area = int(SOUP_RADIUS * 1.6)
    layout.add(Group("potArea", at=POT_AT, size=(area, area), centred=True))
    layout.add(Group("pos_wine", at=(POT_AT[0] + 200, POT_AT[1] - 170)))
    layout.add(SkeletonNode("ani_sheel", "game/skeleton/m037/clam.json", at=(1700, 1200), animation="",
                            auto_play=False, visible=False))
    layout.add(Button("Button_fire_off", stove_button(on=False), at=SWITCH_AT))
    layout.add(Button("Button_fire_on", stove_button(on=True), at=SWITCH_AT, visible=False))
    layout.add(ParticleNode("Particle_bubble", "particles/m012_bubble.plist", at=POT_AT))
    layout.add(ParticleNode("Particle_smoke", "particles/m012_steam.plist", at=(POT_AT[0], POT_AT[1] - 60)))

    board = layout.add(Group("layer_salver", at=BOARD_AT, moved_by_code=True))
    board.add(Sprite("board", vessels.board(190, 640)))
    board.add(Sprite("shell", plate_of_clams(), at=(0, -150), callback="onShell", moved_by_code=True))
    board.add(Sprite("shadow", centred(shadow(oval(0, 0, 60, 16)), 140, 50), at=(0, 290)))
    wine = board.add(Group("wineLayer", at=(0, 150), size=(130, 320), centred=True, callback="onWine",
                           moved_by_code=True))
    wine.add(SkeletonNode("wine", "game/skeleton/m037/wine.json", at=(65, 160), animation="", auto_play=False))
    return layout


def jobs():
    rigs = [wine_rig(), clam_rig(), water_rig(), fire_rig()]
    return screen().jobs() + sum((r.jobs() for r in rigs), [])
