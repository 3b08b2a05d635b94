"""The house brush, the palette and the shape helpers that every picture of the game is drawn with.

Everything is built of `solid` shapes: a fill, a shade towards the lower right, a coloured outline of about 4 px and,
on what shines, a white `gleam`. Shapes are SVG path strings in pixels, y down, drawn around their own origin; `at`
places them. Ids of clip paths and gradients come from their contents, so a drawing is the same text however often
and in whatever order it is made, and two drawings combined in one picture never clash.
"""
import colorsys
import hashlib
import math
import random

from kit.drawing import Drawing

# The palette. Shadows and outlines are never grey: `darker` turns a colour towards red or blue.
INK, CREAM, WHITE = "#4a2f33", "#fff6e0", "#fffdf8"
TOMATO, CARROT, YOLK, LEAF, LIME = "#f2594b", "#ff9a3c", "#ffd23f", "#58b957", "#a8d84f"
SEA, SKY, MINT, BERRY, PINK = "#35bfd6", "#a9e8f7", "#8fe0c8", "#9a6fd6", "#ff9eb5"
WOOD, SAND, STEEL, IRON, SKIN = "#d99a5b", "#ffe3a3", "#cfdbe6", "#566070", "#ffd7b5"
CHAR, ROAST, CRUST, MEAT = "#4a2a2a", "#a8592f", "#e8a54a", "#e0605f"
# The ink as a label takes its colour: red, green and blue from 0 to 255.
INK_RGB = tuple(int(INK[i : i + 2], 16) for i in (1, 3, 5))

OUTLINE_WIDTH = 4
SHADE_DEPTH = 8


def _rgb(colour):
    return tuple(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))


def _hex(rgb):
    return "#" + "".join(f"{round(min(1, max(0, c)) * 255):02x}" for c in rgb)


def darker(colour, amount):
    """A darker tone that turns towards red or blue, as a painter's shadow does, and never towards grey."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(colour))
    h += amount * (-0.09 if 0.02 < h < 0.22 else 0.06 if 0.22 <= h < 0.7 else -0.02)
    return _hex(colorsys.hsv_to_rgb(h % 1, min(1, s + amount * 0.45), v * (1 - amount * 0.85)))


def lighter(colour, amount):
    """A paler tone of the same hue, towards cream rather than towards plain white."""
    return mix(colour, CREAM, amount)


def mix(colour, other, amount):
    """The colour `amount` of the way (0 to 1) towards `other`."""
    return _hex(tuple(a + (b - a) * amount for a, b in zip(_rgb(colour), _rgb(other))))


def unique_id(prefix, *contents):
    """An id that names its contents: the same contents give the same id, different ones a different id."""
    return prefix + hashlib.sha1("|".join(map(str, contents)).encode()).hexdigest()[:12]


# Painting


def solid(path, colour, inside="", depth=SHADE_DEPTH, edge=OUTLINE_WIDTH):
    """The house brush: fill, a shade towards the lower right, details clipped to the shape, a coloured outline."""
    clip = unique_id("c", path)
    body = f'<path d="{path}" fill="{colour}" transform="translate({-depth * .6:g} {-depth:g})"/>' if depth else ""
    return (
        f'<clipPath id="{clip}"><path d="{path}"/></clipPath><g clip-path="url(#{clip})">'
        f'<path d="{path}" fill="{darker(colour, .12) if depth else colour}"/>{body}{inside}</g>'
        + line(path, darker(colour, 0.48), edge)
    )


def clipped(path, inside):
    """Details kept inside a shape without painting the shape itself."""
    clip = unique_id("c", path)
    return f'<clipPath id="{clip}"><path d="{path}"/></clipPath><g clip-path="url(#{clip})">{inside}</g>'


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"' + (f' opacity="{opacity:g}"/>' if opacity != 1 else "/>")


def line(path, colour, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}"'
        + (f' opacity="{opacity:g}"' if opacity != 1 else "")
        + ' stroke-linecap="round" stroke-linejoin="round"/>'
    )


def limb(path, colour, width):
    """A rounded stroke with an outline of its own colour: arms, stalks, handles, noodles."""
    return line(path, darker(colour, 0.48), width + 2 * OUTLINE_WIDTH) + line(path, colour, width)


def gleam(path, width=7):
    """The white highlight of what shines."""
    return line(path, "#fff", width, 0.65)


def shadow(path):
    """The soft cast shadow under an object: a violet, never a grey."""
    return flat(path, "#3a2440", 0.18)


def wash(x, y, width, height, top, bottom):
    """A rectangle filled with a vertical gradient: skies, water, glass."""
    name = unique_id("g", top, bottom)
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
        f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" fill="url(#{name})"/>'
    )


def soft(path, colour, opacity=1, blur=1.0):
    """A shape whose edge fades out: glows, steam and soft dots. `blur` is the fraction of the radius that fades."""
    name = unique_id("s", colour, opacity, blur)
    return (
        f'<radialGradient id="{name}"><stop offset="{max(0, 1 - blur):g}" stop-color="{colour}" '
        f'stop-opacity="{opacity:g}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        f'<path d="{path}" fill="url(#{name})"/>'
    )


def pool(path, colour, rx, ry=None, light=(-0.25, -0.3), middle=0.3, rim=0.3, fade=0.0, opacity=1):
    """A liquid seen from above, filling `path` round the origin out to `rx` by `ry`: paler where the light falls in
    (`light`, a fraction of the radii from the middle), its own colour, and darker towards the rim where it is deep.
    With `fade` the outer fraction of the radius thins out to nothing, as a film of oil does at its edge."""
    ry = ry or rx
    stops = [(0, lighter(colour, middle), opacity), (0.55, colour, opacity)]
    stops += [(1 - fade, darker(colour, rim * (1 - fade)), opacity), (1, darker(colour, rim), 0)] if fade else [
        (1, darker(colour, rim), opacity)]
    name = unique_id("p", path, colour, rx, ry, light, middle, rim, fade, opacity)
    fx, fy = light[0] * rx, light[1] * ry
    return (
        f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{rx:g}" fx="{fx:g}" '
        f'fy="{fy * rx / ry:g}" gradientTransform="scale(1 {ry / rx:g})">'
        + "".join(f'<stop offset="{o:g}" stop-color="{c}" stop-opacity="{a:g}"/>' for o, c, a in stops)
        + f'</radialGradient><path d="{path}" fill="url(#{name})"/>'
    )


def coated(svg, colour, amount):
    """A sauce's coat on a piece: `colour` laid over exactly the piece's own shape, at `amount` (0 to 1)."""
    name = unique_id("f", colour, amount)
    return (
        f'<filter id="{name}"><feFlood flood-color="{colour}" flood-opacity="{amount:g}"/>'
        f'<feComposite in2="SourceGraphic" operator="atop"/></filter>'
        f'<g filter="url(#{name})">{svg}</g>'
    )


def sheen(rx, ry=None, width=8):
    """The light that a liquid's surface mirrors: a long curved streak up and to the left, and a short one below
    right, round the origin of a pool `rx` by `ry`."""
    ry = ry or rx
    upper = f"M{-rx * .62:.0f} {-ry * .2:.0f}q{rx * .12:.0f} {-ry * .36:.0f} {rx * .5:.0f} {-ry * .44:.0f}"
    return (gleam(upper, width)
            + gleam(f"M{rx * .36:.0f} {ry * .46:.0f}q{rx * .12:.0f} {-ry * .04:.0f} {rx * .2:.0f} {-ry * .16:.0f}",
                    width * 0.7))


# Shapes


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def box(x, y, w, h, r):
    """A rectangle with rounded corners: in this house no corner is sharp."""
    r = min(r, w / 2, h / 2)
    return (
        f"M{x + r:g} {y:g}h{w - 2 * r:g}q{r:g} 0 {r:g} {r:g}v{h - 2 * r:g}q0 {r:g} {-r:g} {r:g}"
        f"h{2 * r - w:g}q{-r:g} 0 {-r:g} {-r:g}v{2 * r - h:g}q0 {-r:g} {r:g} {-r:g}Z"
    )


def blob(*points):
    """A smooth closed outline drawn towards the points."""

    def mid(a, b):
        return f"{(a[0] + b[0]) / 2:.1f} {(a[1] + b[1]) / 2:.1f}"

    return (
        f"M{mid(points[-1], points[0])}"
        + "".join(f"Q{p[0]:.1f} {p[1]:.1f} {mid(p, q)}" for p, q in zip(points, points[1:] + points[:1]))
        + "Z"
    )


def puff(rx, ry, lobes):
    """An oval with a scalloped edge, like a cloud."""
    ring = [polar(1, 360 * (i + 0.5) / lobes + 90, rx, ry) for i in range(lobes + 1)]
    return (
        "M{:.1f} {:.1f}".format(*ring[0])
        + "".join(
            "A{0:.1f} {0:.1f} 0 0 1 {1:.1f} {2:.1f}".format(math.dist(p, q) * 0.58, *q) for p, q in zip(ring, ring[1:])
        )
        + "Z"
    )


def puddle(rx, ry, seed, wobble=0.15):
    """An irregular round pool, the same for the same seed: sauces, egg white, juice."""
    rng = random.Random(seed)
    return blob(*(polar(rng.uniform(1 - wobble, 1 + wobble), a, rx, ry) for a in range(0, 360, 36)))


def star(outer, inner, points=5, turn=-90):
    """A star of `points` tips; the round line joins of its outline soften them."""
    corners = [polar(outer if i % 2 == 0 else inner, turn + 180 * i / points) for i in range(2 * points)]
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z"


def polar(r, degrees, sx=1, sy=1):
    return r * sx * math.cos(math.radians(degrees)), r * sy * math.sin(math.radians(degrees))


# Placing


def at(x, y, *parts, scale=1, turn=0, flip=False, sy=None):
    sx = -scale if flip else scale
    sy = scale if sy is None else sy
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({sx:g} {sy:g})">{"".join(parts)}</g>'


def around(count, part, offset=0):
    """The part repeated `count` times round the origin."""
    return "".join(at(0, 0, part, turn=offset + 360 * i / count) for i in range(count))


def scatter(seed, count, rx, ry, inner=0):
    """`count` points spread evenly at random over an oval, the same for the same seed: grains, kernels, seeds."""
    rng = random.Random(seed)
    points = []
    for _ in range(count):
        r = math.sqrt(rng.uniform(inner * inner, 1))
        points.append((*polar(r, rng.uniform(0, 360), rx, ry), rng.uniform(0, 360)))
    return points


def centred(svg, width, height, anchor=(0.5, 0.5)):
    """A drawing of parts drawn round the origin, which becomes its anchor."""
    return Drawing(at(width * anchor[0], height * anchor[1], svg), width, height, anchor)


def put(drawing, x, y, scale=1, turn=0):
    """A drawing's SVG placed with its anchor at (x, y), for combining drawings into one picture."""
    ax, ay = drawing.anchor[0] * drawing.width, drawing.anchor[1] * drawing.height
    return at(x, y, at(-ax, -ay, drawing.svg), scale=scale, turn=turn)


def scaled(drawing, scale):
    """The drawing at another size, about the same anchor."""
    return centred(put(drawing, 0, 0, scale), drawing.width * scale, drawing.height * scale, drawing.anchor)


def fit(drawing, size):
    """The drawing scaled so that its longer side is `size`, anchored at its middle."""
    k = size / max(drawing.width, drawing.height)
    return centred(put(drawing, 0, 0, scale=k), drawing.width * k, drawing.height * k)
