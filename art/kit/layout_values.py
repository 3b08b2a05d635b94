"""The values of a layout file as its reader takes them: cut numbers, colours, file references, easings."""
import math
import struct

SCREEN_WIDTH, SCREEN_HEIGHT = 1363, 768
SAFE_LEFT, SAFE_RIGHT = 170, 1193  # what a 4:3 screen shows of the layout

# The engine's tween-function numbers, which a timeline key's easing names.
EASE = {name: number for number, name in enumerate((
    "linear", "sine_in", "sine_out", "sine_in_out", "quad_in", "quad_out", "quad_in_out", "cubic_in", "cubic_out",
    "cubic_in_out", "quart_in", "quart_out", "quart_in_out", "quint_in", "quint_out", "quint_in_out", "expo_in",
    "expo_out", "expo_in_out", "circ_in", "circ_out", "circ_in_out", "elastic_in", "elastic_out", "elastic_in_out",
    "back_in", "back_out", "back_in_out", "bounce_in", "bounce_out", "bounce_in_out"))}


def _single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def read_back(value):
    """What the layout reader makes of a number: times 100 and cut toward zero, in single precision, over 100."""
    return math.trunc(_single(_single(value) * 100))


def cut(value):
    """A number that the layout reader, which cuts values to two decimals in single precision, reads as `value`
    rounded to two decimals. Most values are written as they are; 1.05, which would read as 1.04, is written 1.051."""
    hundredths = round(value * 100)
    if hundredths % 100 == 0:
        return hundredths // 100
    plain = hundredths / 100
    if read_back(plain) == hundredths:
        return plain
    return round(plain + math.copysign(0.001, hundredths), 3)


def pair(value):
    return (value, value) if isinstance(value, (int, float)) else tuple(value)


def colour(rgb):
    return {"R": rgb[0], "G": rgb[1], "B": rgb[2]}


def file_reference(path):
    return {"Type": "Normal", "Path": path, "Plist": ""}
