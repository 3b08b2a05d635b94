"""Ready motions, so that a typical animation is a line: `motion.bob(steam, 0, 60)`.

Each motion keys a target over `length` time units from `start`: frames for a layout node, seconds for a bone of a
rig animation (`anim.on("body")`). Values are relative to where the target rests, and every motion ends there, so
it loops without a jump. Nothing moves at constant speed: each step is eased.
"""


def _shift(at, dx, dy):
    return at[0] + dx, at[1] + dy


def _times(scale, factor):
    return scale[0] * factor[0], scale[1] * factor[1]


def _play(target, start, length, steps):
    """Keys the target at start + fraction x length for each (fraction, easing, values) step."""
    at, scale, rotation = target.rest()
    for fraction, ease, values in steps:
        key = {}
        if "move" in values:
            key["at"] = _shift(at, *values["move"])
        if "scale" in values:
            key["scale"] = _times(scale, values["scale"])
        if "turn" in values:
            key["rotation"] = rotation + values["turn"]
        for name in ("alpha", "visible"):
            if name in values:
                key[name] = values[name]
        moment = start + fraction * length
        target.key(round(moment) if isinstance(start, int) and isinstance(length, int) else moment, ease=ease, **key)
    return target


def bob(target, start, length, height=10, cycles=1):
    """Rises by `height` and settles, `cycles` times: breathing, floating, steam."""
    steps = [(0, "sine_in_out", {"move": (0, 0)})]
    for i in range(cycles):
        steps += [((i + 0.5) / cycles, "sine_in_out", {"move": (0, -height)}),
                  ((i + 1) / cycles, "sine_in_out", {"move": (0, 0)})]
    return _play(target, start, length, steps)


def pop(target, start, length, overshoot=1.15, fade=True):
    """Grows from nothing past its size and springs back: how things appear."""
    first = {"scale": (0, 0)}
    if fade:
        first["alpha"] = 0
    steps = [(0, "quad_out", first),
             (0.55, "sine_in_out", dict({"scale": (overshoot, overshoot)}, **({"alpha": 255} if fade else {}))),
             (0.8, "sine_in_out", {"scale": (0.96, 0.96)}),
             (1, "linear", {"scale": (1, 1)})]
    return _play(target, start, length, steps)


def squash(target, start, length, amount=0.2):
    """Flattens under a hit and springs back, overshooting once."""
    a = amount
    return _play(target, start, length, [
        (0, "quad_out", {"scale": (1, 1)}),
        (0.25, "sine_in_out", {"scale": (1 + a, 1 - a)}),
        (0.6, "sine_in_out", {"scale": (1 - a / 2, 1 + a / 2)}),
        (1, "linear", {"scale": (1, 1)})])


def shake(target, start, length, distance=10, times=3):
    """Shakes from side to side, dying down: a refusal, a rattling lid."""
    steps = [(0, "sine_in_out", {"move": (0, 0)})]
    for i in range(times):
        fade = 1 - i / times
        steps += [((2 * i + 0.5) / (2 * times), "sine_in_out", {"move": (-distance * fade, 0)}),
                  ((2 * i + 1.5) / (2 * times), "sine_in_out", {"move": (distance * fade, 0)})]
    steps.append((1, "linear", {"move": (0, 0)}))
    return _play(target, start, length, steps)


def sway(target, start, length, angle=6):
    """Tilts one way and the other and back: leaves, a hanging sign, a waiting finger."""
    return _play(target, start, length, [
        (0, "sine_in_out", {"turn": 0}), (0.25, "sine_in_out", {"turn": angle}),
        (0.75, "sine_in_out", {"turn": -angle}), (1, "linear", {"turn": 0})])


def pour(target, start, length, angle=-70, hold=0.4):
    """Tips over by `angle` degrees (clockwise is positive), holds while it pours, and rights itself."""
    tip = (1 - hold) / 2
    return _play(target, start, length, [
        (0, "quad_out", {"turn": 0}), (tip, "linear", {"turn": angle}),
        (tip + hold, "quad_in_out", {"turn": angle}), (1, "linear", {"turn": 0})])


def blink(target, start, length, closed=0.1):
    """Eyes open for most of the time, shutting quickly near the end: aim it at the eyes' node or bone."""
    return _play(target, start, length, [
        (0, "linear", {"scale": (1, 1)}), (0.85, "quad_in", {"scale": (1, 1)}),
        (0.92, "quad_out", {"scale": (1, closed)}), (1, "linear", {"scale": (1, 1)})])
