"""The small pictures that particle emitters throw: white ones take the emitter's tint."""

from kit.brush import unique_id, INK, WHITE, centred, flat, gleam, oval, solid, soft, star
from kit.particles import Emitter

PARTICLE = 64


def dot(colour=WHITE):
    """A round soft dot, bright in the middle and fading to nothing at its edge."""
    return centred(soft(oval(0, 0, 30), colour, 1, 0.75), PARTICLE, PARTICLE)


def star_shape(colour=WHITE):
    """A five-pointed star with a soft glow round it."""
    return centred(soft(oval(0, 0, 31), colour, 0.5, 0.8) + flat(star(27, 12), colour), PARTICLE, PARTICLE)


def sparkle(colour=WHITE):
    """A four-pointed twinkle: two crossed, pinched rays and a bright middle."""
    ray = "M0 -30Q4 -4 30 0Q4 4 0 30Q-4 4 -30 0Q-4 -4 0 -30Z"
    return centred(soft(oval(0, 0, 20), colour, 0.7, 0.9) + flat(ray, colour), PARTICLE, PARTICLE)


def smoke_puff():
    """A soft, pale violet puff of smoke made of three overlapping round clouds."""
    return centred(
        "".join(soft(oval(x, y, r), "#e9e2f0", 0.85, 0.6) for x, y, r in ((-8, 4, 22), (10, 0, 20), (0, -10, 18))),
        PARTICLE,
        PARTICLE,
    )


def smoke01():
    """The smoke, "particles/smoke01.plist", of food that burns in a pan or in the deep fryer, and of oil brushed on
    the hot grill: a thin grey-violet haze, pale enough that the food beneath still shows through it."""
    return Emitter("particles/smoke01.plist", smoke_puff(), count=22, life=(1.6, 0.4), duration=2.0, angle=(90, 20),
                   speed=(90, 25), area=(120, 40), size=(80, 20), end_size=(150, 30), gravity=(0, 25),
                   colour=((205, 200, 210, 120), (10, 10, 10, 0)), end_colour=((185, 180, 190, 0), (0, 0, 0, 0)))


def smoke04():
    """The pale puff, "particles/smoke04.plist", that rises where food lands in the wok's hot oil and where a
    chocolate bar cracks: one emitter for both games."""
    return Emitter("particles/smoke04.plist", smoke_puff(), count=16, life=(0.9, 0.3), duration=0.3, angle=(90, 60),
                   speed=(90, 30), area=(100, 50), size=(64, 18), end_size=(120, 28), gravity=(0, 20),
                   colour=((255, 255, 255, 220), (0, 0, 0, 0)), end_colour=((255, 255, 255, 0), (0, 0, 0, 0)))


def water_drop():
    """A drop of water, pointed at the top, with its shine."""
    drop = "M0 -24Q18 0 16 10A16 16 0 0 1 -16 10Q-18 0 0 -24Z"
    return centred(solid(drop, "#7fd4f4", gleam("M-8 4q0 -8 6 -14", 4), depth=3, edge=3), 48, 56)


def salt_grain():
    """One white grain of salt, a little rounded cube."""
    return centred(solid("M-6 -6h12v12h-12Z", WHITE, depth=2, edge=2), 20, 20)


def pepper_grain():
    """One black-brown fleck of ground pepper."""
    return centred(solid(oval(0, 0, 6, 5), INK, depth=1, edge=2), 20, 20)


def steam_wisp():
    """A rising curl of steam that fades towards its top."""
    path = "M0 40Q-16 20 0 0T0 -40"
    name = unique_id("w", path)
    return centred(
        f'<linearGradient id="{name}" x1="0" y1="1" x2="0" y2="0"><stop stop-color="#fff" stop-opacity=".9"/>'
        f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
        f'<path d="{path}" fill="none" stroke="url(#{name})" stroke-width="14" stroke-linecap="round"/>',
        48,
        100,
    )
