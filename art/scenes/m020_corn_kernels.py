"""Corn kernels: a fat golden cob of corn, its green husk peeled back at the stalk, hangs over a big glass bowl on
the blue kitchen tiles. Every plump kernel is a picture of its own on the cob; rubbed, it pops off and tumbles into
the bowl, leaving the pale cob with its little empty sockets. The bowl's inner outline is a row of eleven points."""
import math
import random

from kit.brush import WHITE, at, centred, darker, flat, gleam, lighter, line, mix, oval, shadow, solid
from kit.layout import Group, Layout, Sprite
from props import vessels
from props.grounds import ground

COB_AT = (681, 215)  # the middle of the cob, where it rests once it has come down
BOWL_AT = (681, 470)  # the middle of the bowl's rim
BOWL_RX, BOWL_RY = 330, 92
BOWL_DEPTH = BOWL_RY * 1.55  # the bowl's body reaches this far below its rim's middle (as the glass bowl draws it)
# The physics wall is 20 thick and centred on the outline: the points lie half of that outside the glass's inside.
WALL_HALF = 10
GLASS = 14  # how thick the bowl's side looks

GOLD = "#ffcc2e"
COB = "#f6e7a8"  # the bare cob, pale and creamy
HUSK = "#8fcf55"

# The cob seen from the side: five rows of kernels round it, the middle one facing us, the outer ones foreshortened.
COB_LENGTH = 460
COB_RADIUS = 62
ROW_ANGLES = (-58, -29, 0, 29, 58)
ROW_SHADES = (-0.12, -0.05, 0, 0.06, 0.13)
COLUMNS = 14
COLUMN_STEP = 29
KERNEL_WIDTH = 29
KERNEL_HEIGHT = 31
FIRST_COLUMN = -196  # the tip end's first column, from the cob's middle
TIP_TAPER = 120  # over this length from the tip the cob narrows


def radius_at(x):
    """The cob's radius at x from its middle: full along the body, rounding off to a blunt nose at the left."""
    into = x + COB_LENGTH / 2
    if into >= TIP_TAPER:
        return COB_RADIUS
    return COB_RADIUS * math.sqrt(max(0.0, 1 - (1 - into / TIP_TAPER) ** 2))


def kernel(angle, shade=0):
    """One plump kernel, a rounded tooth with a creamy tip, squashed as its row turns away from the eye."""
    squash = math.cos(math.radians(angle))
    w, h = KERNEL_WIDTH, KERNEL_HEIGHT * squash
    colour = darker(GOLD, shade) if shade > 0 else lighter(GOLD, -shade)
    body = f"M{-w / 2:g} {-h / 2 + 5:g}Q{-w / 2:g} {-h / 2:g} {-w / 2 + 6:g} {-h / 2:g}H{w / 2 - 6:g}" \
           f"Q{w / 2:g} {-h / 2:g} {w / 2:g} {-h / 2 + 5:g}V{h / 2 - 7:g}Q{w / 2:g} {h / 2:g} 0 {h / 2:g}" \
           f"Q{-w / 2:g} {h / 2:g} {-w / 2:g} {h / 2 - 7:g}Z"
    # The side facing up catches the light; the crown of the kernel is paler, almost white.
    crown = flat(oval(-1, -h * 0.12, w * 0.3, h * 0.24), mix(colour, "#fff8d0", 0.55), 0.9)
    return centred(solid(body, colour, crown + gleam(f"M{-w * .22:g} {-h * .22:g}q4 -3 9 -3", 3), depth=3, edge=2.5),
                   w + 8, h + 8)


def kernel_places():
    """Each kernel's place on the cob picture (from its middle, y down), row by row from the top, with its row's
    angle and a scale for the narrowing tip."""
    places = []
    for row, angle in enumerate(ROW_ANGLES):
        offset = COLUMN_STEP / 2 if row % 2 else 0  # rows are staggered, like a real cob's
        for column in range(COLUMNS):
            x = FIRST_COLUMN + offset + column * COLUMN_STEP
            if row % 2 and column == COLUMNS - 1:
                continue  # the staggered rows end half a kernel short of the stalk
            r = radius_at(x)
            places.append((x, r * math.sin(math.radians(angle)), angle, r / COB_RADIUS))
    return places


def cob_outline():
    """The cob's side view: a long barrel with a round nose at the left, cut square at the stalk on the right."""
    steps = 48
    xs = [-COB_LENGTH / 2 + COB_LENGTH * (i / steps) ** 1.6 for i in range(steps + 1)]
    top = [(x, -radius_at(x) - 5) for x in xs]
    bottom = [(x, radius_at(x) + 5) for x in reversed(xs)]
    end, edge = COB_LENGTH / 2, COB_RADIUS + 5
    path = f"M{top[0][0]:.1f} 0" + "".join(f"L{x:.1f} {y:.1f}" for x, y in top)
    path += f"Q{end + 22:g} {-edge:g} {end + 22:g} 0Q{end + 22:g} {edge:g} {end:g} {edge:g}"  # the stalk end, domed
    return path + "".join(f"L{x:.1f} {y:.1f}" for x, y in bottom[1:]) + "Z"


def mat():
    """The round woven straw mat that the bowl stands on."""
    rx, ry = BOWL_RX + 70, 70
    straw = "#f2c46d"
    rings = "".join(line(oval(0, 0, rx * k, ry * k), darker(straw, 0.16), 4) for k in (0.35, 0.55, 0.75, 0.92))
    spokes = "".join(line(f"M0 0L{rx * math.cos(math.radians(a)):.0f} {ry * math.sin(math.radians(a)):.0f}",
                          darker(straw, 0.1), 3, 0.7) for a in range(0, 360, 20))
    return centred(at(8, 10, shadow(oval(0, 0, rx, ry))) + solid(oval(0, 0, rx, ry), straw, spokes + rings, depth=6),
                   2 * rx + 40, 2 * ry + 40)


def bare_cob():
    """The cob without kernels: creamy, with a little socket where each kernel sat, and the husk peeled back behind
    its stalk end."""
    sockets = "".join(at(x, y, flat(oval(0, 0, 10 * s, 11 * s * math.cos(math.radians(a))), darker(COB, 0.14)))
                      for x, y, a, s in kernel_places())
    barrel = solid(cob_outline(), COB, sockets + gleam(f"M{-COB_LENGTH * .38:g} {-COB_RADIUS * .7:g}h{COB_LENGTH * .6:g}",
                                                       8), depth=6)
    end = COB_LENGTH / 2
    stalk = solid(f"M{end + 12:g} -24h34q10 0 10 10v28q0 10 -10 10h-34Z", "#b9cf7a",
                  line(f"M{end + 20:g} -12h26M{end + 20:g} 4h28", darker("#b9cf7a", 0.2), 3), depth=3, edge=3)
    tip = -COB_LENGTH / 2
    silk = "".join(line(f"M{tip + 14:g} {dy * .3:g}q-30 {dy * .5:g} -{56 + abs(dy) * .4:g} {dy:g}", colour, 3.5)
                   for dy, colour in ((-30, "#d9a14a"), (-12, "#e8bf6a"), (4, "#c98a3a"), (20, "#e8bf6a"),
                                      (34, "#d9a14a")))
    leaves = ""
    for turn, length, tone in ((-34, 200, 0.0), (30, 210, 0.08), (-8, 230, -0.06), (12, 190, 0.14)):
        colour = darker(HUSK, tone) if tone > 0 else lighter(HUSK, -tone)
        leaf = (f"M0 -18Q{length * .45:g} -46 {length:g} -8Q{length * .8:g} 6 {length * .55:g} 10"
                f"Q{length * .3:g} 30 0 18Z")
        vein = line(f"M8 0Q{length * .5:g} -14 {length * .9:g} -8", lighter(colour, 0.35), 3)
        leaves += at(end + 34, 0, solid(leaf, colour, vein, depth=4, edge=3), turn=turn)
    return centred(leaves + stalk + silk + barrel, COB_LENGTH + 560, 2 * COB_RADIUS + 200, (0.3, 0.5))


def bowl_outline():
    """Eleven points along the inside of the bowl's glass, from the left rim down round the bottom to the right rim,
    on screen (y down). The glass bowl's side runs from its rim's end in a curve to a flat bottom a third as wide."""
    rim, control, corner = (BOWL_RX, 0), (BOWL_RX * 0.9, BOWL_DEPTH * 0.9), (BOWL_RX * 0.32, BOWL_DEPTH)
    inset = GLASS - WALL_HALF

    def side(t):
        """A point of the right side's curve, moved in by `inset` across it."""
        x = (1 - t) ** 2 * rim[0] + 2 * (1 - t) * t * control[0] + t * t * corner[0]
        y = (1 - t) ** 2 * rim[1] + 2 * (1 - t) * t * control[1] + t * t * corner[1]
        dx = 2 * (1 - t) * (control[0] - rim[0]) + 2 * t * (corner[0] - control[0])
        dy = 2 * (1 - t) * (control[1] - rim[1]) + 2 * t * (corner[1] - control[1])
        length = math.hypot(dx, dy)
        return x - inset * dy / length, y + inset * dx / length

    right = [side(t) for t in (0, 0.3, 0.55, 0.8, 1)]
    half = [(-x, y) for x, y in right] + [(0, BOWL_DEPTH - inset)] + list(reversed(right))
    return [(round(BOWL_AT[0] + x), round(BOWL_AT[1] + y)) for x, y in half]


def bowl_front():
    """The near wall of the glass bowl, clear enough that the golden heap inside shows through, with its rim and long
    gleams; in the box of the glass bowl's own pictures, so that it lies exactly over the back."""
    rx, ry, depth = BOWL_RX, BOWL_RY, BOWL_DEPTH
    glass = "#bfe9f2"
    body = (f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0Q{rx * .9:.0f} {depth * .9:.0f} {rx * .32:.0f} {depth:.0f}"
            f"H{-rx * .32:.0f}Q{-rx * .9:.0f} {depth * .9:.0f} {-rx} 0Z")
    near_rim = f"M{-rx} 0A{rx} {ry} 0 0 0 {rx} 0"
    wall = (flat(body, glass, 0.22) + line(body, darker(glass, 0.4), 4, 0.8)
            + gleam(f"M{-rx * .8:.0f} {ry * .45:.0f}q40 {depth * .5:.0f} 150 {depth * .75:.0f}", 14)
            + gleam(f"M{rx * .6:.0f} {ry * .6:.0f}q-16 {depth * .3:.0f} -60 {depth * .5:.0f}", 8))
    rim = line(near_rim, lighter(glass, 0.5), 14, 0.8) + line(near_rim, darker(glass, 0.48), 4) + line(
        near_rim, WHITE, 5, 0.8)
    top = ry + 20
    height = top + depth + ry * 0.5
    return centred(wall + rim, 2 * rx + 40, height, (0.5, top / height))


def screen():
    layout = Layout("m020")
    layout.add(Sprite("ground", ground("soup"), at=(681.5, 384), crop=False))
    layout.add(Sprite("mat", mat(), at=(BOWL_AT[0], BOWL_AT[1] + BOWL_DEPTH + 4)))
    layout.add(Sprite("bowl_back", vessels.glass_bowl(BOWL_RX, BOWL_RY, "back"), at=BOWL_AT))
    for n, point in enumerate(bowl_outline(), start=1):
        layout.add(Group(f"verts{n:02d}", at=point))
    cob = layout.add(Sprite("corn", bare_cob(), at=COB_AT, moved_by_code=True))
    rng = random.Random(20)
    middle_x = bare_cob().width * 0.3
    middle_y = bare_cob().height * 0.5
    for n, (x, y, angle, scale) in enumerate(kernel_places(), start=1):
        row = ROW_ANGLES.index(angle)
        # The light falls from above: the rows turned up are paler, the ones turned down deeper gold.
        tone = rng.choice((0, 1))
        shade = ROW_SHADES[row] + (0.05, -0.05)[tone]
        cob.add(Sprite(f"corn_{n:02d}", kernel(angle, shade), at=(middle_x + x, middle_y + y),
                       scale=round(scale, 2), picture=f"game/m020/kernel_{row}_{tone}.png"))
    # The hint finger rubs from the tip end of the kernels along the cob.
    span = COLUMN_STEP * (COLUMNS - 1)
    layout.add(Group("tipArea", at=(COB_AT[0] + FIRST_COLUMN, COB_AT[1] + 20), size=(span, 60), centred=True))
    layout.add(Sprite("bowl_front", bowl_front(), at=BOWL_AT))
    return layout


def jobs():
    return screen().jobs()
