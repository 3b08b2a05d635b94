"""Writing XML property lists: dicts in their given key order, lists, strings, integers, reals and booleans."""
from xml.sax.saxutils import escape

_HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<plist version="1.0">\n')


def _real(value):
    text = f"{value:.6f}".rstrip("0")
    return text + "0" if text.endswith(".") else text


def _value(value, depth):
    pad = "    " * depth
    if isinstance(value, bool):
        return f"{pad}<{'true' if value else 'false'}/>"
    if isinstance(value, int):
        return f"{pad}<integer>{value}</integer>"
    if isinstance(value, float):
        return f"{pad}<real>{_real(value)}</real>"
    if isinstance(value, str):
        return f"{pad}<string>{escape(value)}</string>"
    if isinstance(value, dict):
        inner = "".join(f"{pad}    <key>{escape(str(k))}</key>\n{_value(v, depth + 1)}\n" for k, v in value.items())
        return f"{pad}<dict>\n{inner}{pad}</dict>" if inner else f"{pad}<dict/>"
    if isinstance(value, (list, tuple)):
        inner = "".join(f"{_value(v, depth + 1)}\n" for v in value)
        return f"{pad}<array>\n{inner}{pad}</array>" if inner else f"{pad}<array/>"
    raise TypeError(f"a property list holds no {type(value).__name__}")


def dumps(value):
    return _HEADER + _value(value, 0) + "\n</plist>\n"
