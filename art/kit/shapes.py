"""Physics shapes drawn from the same points as the picture: Box2D shape lists and body outlines.

An `Outline` is a closed polygon in a drawing's box (pixels, y down). Its `path()` draws it; `convex()` cuts it into
convex polygons of at most eight corners, y up and counter-clockwise around the drawing's anchor, as a body wants
them. `ring` makes the walls of pots and bowls: a closed, thick, hollow ring of four-cornered pieces.
"""
import functools
import math

from . import plist
from .drawing import Drawing
from .job import Job
from .origin import BakeError, here

PTM_RATIO = 32  # pixels per metre of every physics world of the game
MAX_CORNERS = 8
_WELD = 1.0  # corners closer than this many pixels are one corner
_MIN_AREA = 4.0  # square pixels: a sliver below this is no polygon a solver can use

# Shape lists that the outline reader reads too: only polygons may appear in them.
READ_AS_OUTLINES = {"game/box2d/grapefruit_02.plist", "game/box2d/pineapple_70.plist", "game/box2d/wiki_02.plist",
                    "game/box2d/ice.plist"}


def _area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _is_convex(points):
    n = len(points)
    return all(_cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) > -1e-9 for i in range(n))


def _clean(points):
    """Drops repeated and collinear corners."""
    out = []
    for p in points:
        if not out or math.dist(out[-1], p) >= _WELD:
            out.append(p)
    if len(out) > 1 and math.dist(out[0], out[-1]) < _WELD:
        out.pop()
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            if abs(_cross(out[i - 1], out[i], out[(i + 1) % len(out)])) < 1e-6:
                del out[i]
                changed = True
                break
    return out


def _crossing(points):
    """Whether two edges that are not neighbours meet."""
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            (a, b), (c, d) = edges[i], edges[j]
            if (_cross(a, b, c) * _cross(a, b, d) < 0) and (_cross(c, d, a) * _cross(c, d, b) < 0):
                return True
    return False


def _inside(p, a, b, c):
    return _cross(a, b, p) >= 0 and _cross(b, c, p) >= 0 and _cross(c, a, p) >= 0


def _triangulate(points):
    """Ear clipping of a simple counter-clockwise polygon; None when it is not simple."""
    index = list(range(len(points)))
    triangles = []
    while len(index) > 3:
        for k in range(len(index)):
            i, j, m = index[k - 1], index[k], index[(k + 1) % len(index)]
            a, b, c = points[i], points[j], points[m]
            if _cross(a, b, c) <= 1e-9:
                continue
            if any(_inside(points[o], a, b, c) for o in index if o not in (i, j, m)):
                continue
            triangles.append([i, j, m])
            del index[k]
            break
        else:
            return None
    triangles.append(index)
    return triangles


def _merge(pieces, points):
    """Joins neighbouring pieces across a shared edge while the union stays convex and small enough."""
    merged = True
    while merged:
        merged = False
        for x in range(len(pieces)):
            for y in range(x + 1, len(pieces)):
                union = _join(pieces[x], pieces[y])
                if union and len(union) <= MAX_CORNERS and _is_convex([points[i] for i in union]):
                    pieces[x] = union
                    del pieces[y]
                    merged = True
                    break
            if merged:
                break
    return pieces


def _join(p, q):
    """The polygon of two index polygons that share one edge, or None."""
    for i in range(len(p)):
        a, b = p[i], p[(i + 1) % len(p)]
        for j in range(len(q)):
            if q[j] == b and q[(j + 1) % len(q)] == a:
                return p[:i + 1] + [q[(j + 2 + k) % len(q)] for k in range(len(q) - 2)] + p[i + 1:]
    return None


def convex_pieces(points, origin="art"):
    """Convex polygons of at most eight corners that together cover a simple polygon (y up, any direction)."""
    points = _clean([tuple(map(float, p)) for p in points])
    if _crossing(points):
        raise BakeError(origin, "the outline crosses itself: a body needs a simple outline")
    if len(points) < 3 or abs(_area(points)) < _MIN_AREA:
        raise BakeError(origin, "an outline needs at least three corners around some area")
    if _area(points) < 0:
        points.reverse()
    triangles = _triangulate(points)
    if triangles is None:
        raise BakeError(origin, "the outline crosses itself: a body needs a simple outline")
    pieces = _merge(triangles, points)
    return [[points[i] for i in piece] for piece in pieces if abs(_area([points[i] for i in piece])) >= _MIN_AREA]


class Outline:
    """A closed outline in a drawing's box, y down. Draw it with `path()`; give it to a body with `convex()`."""

    def __init__(self, points, drawing=None):
        self.points = [tuple(p) for p in points]
        self.drawing = drawing
        self.origin = here()

    def path(self):
        return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in self.points) + "Z"

    def around_anchor(self, drawing=None):
        """The corners around the drawing's anchor, y up."""
        drawing = drawing or self.drawing
        if drawing is None:
            return [(x, -y) for x, y in self.points]
        ax, ay = drawing.anchor[0] * drawing.width, drawing.anchor[1] * drawing.height
        return [(x - ax, ay - y) for x, y in self.points]

    def convex(self, drawing=None):
        return convex_pieces(self.around_anchor(drawing), self.origin)


def ring(outer, inner, segments=16, centre=(0, 0)):
    """The wall of a pot or bowl around `centre` (y up): `segments` four-cornered pieces between two ellipses.
    Radii are numbers or (x, y) pairs; the wall must be thick."""
    (ox, oy), (ix, iy) = (outer, outer) if isinstance(outer, (int, float)) else outer, \
        (inner, inner) if isinstance(inner, (int, float)) else inner
    if not (0 < ix < ox and 0 < iy < oy):
        raise BakeError(here(), f"a ring needs 0 < inner < outer radius, not {inner} and {outer}")
    angles = [2 * math.pi * i / segments for i in range(segments)]
    outer_points = [(centre[0] + ox * math.cos(a), centre[1] + oy * math.sin(a)) for a in angles]
    inner_points = [(centre[0] + ix * math.cos(a), centre[1] + iy * math.sin(a)) for a in angles]
    pieces = []
    for i in range(segments):
        j = (i + 1) % segments  # the last piece closes on the first corners exactly
        pieces.append([inner_points[i], outer_points[i], outer_points[j], inner_points[j]])
    return pieces


class Fixture:
    """Material and filter of some polygons, or of a circle (`circle=(x, y, radius)`, y up, around the anchor)."""

    def __init__(self, polygons=(), circle=None, density=1.0, friction=0.5, restitution=0.2, sensor=False,
                 category=1, mask=0xFFFF, group=0, callback_value=0):
        self.origin = here()
        if density <= 0:
            raise BakeError(self.origin, f"density {density}: a body's density must be positive")
        for polygon in polygons:
            if len(polygon) > MAX_CORNERS or len(polygon) < 3 or not _is_convex(list(polygon)):
                raise BakeError(self.origin, "a fixture's polygon must be convex, counter-clockwise, with 3 to "
                                             f"{MAX_CORNERS} corners: cut it with Outline.convex() or ring()")
        self.polygons, self.circle = [list(p) for p in polygons], circle
        self.density, self.friction, self.restitution, self.sensor = density, friction, restitution, sensor
        self.category, self.mask, self.group, self.callback_value = category, mask, group, callback_value


def _point(p):
    return "{%s,%s}" % (_short(p[0]), _short(p[1]))


def _short(value):
    value = round(value, 2)
    return str(int(value)) if value == int(value) else f"{value}"


class ShapeFile:
    """A shape list of the pack: under "game/box2d/" for the Box2D mini-games, under "game/physicsBody/" for the
    body outlines of the engine's physics. Both readers read the same layout of keys, so one writer serves both."""

    def __init__(self, path):
        self.path, self.origin, self.bodies = path, here(), {}

    def body(self, name, drawing, fixtures):
        origin = here()
        if not isinstance(drawing, Drawing):
            raise BakeError(origin, f"body {name!r} needs the Drawing it belongs to, for its anchor")
        if name in self.bodies:
            raise BakeError(origin, f"body {name!r} is named twice in {self.path}")
        if not fixtures:
            raise BakeError(origin, f"body {name!r} has no fixture")
        outline_reader = self.path in READ_AS_OUTLINES or self.path.startswith("game/physicsBody/")
        if outline_reader and any(f.circle or not f.polygons for f in fixtures):
            raise BakeError(origin, f"{self.path} is read as an outline too, which knows only polygons")
        self.bodies[name] = (drawing.anchor, fixtures)
        return self

    def document(self):
        bodies = {}
        for name, (anchor, fixtures) in self.bodies.items():
            entries = []
            for f in fixtures:
                entry = {"density": float(f.density), "friction": float(f.friction),
                         "restitution": float(f.restitution), "filter_categoryBits": f.category,
                         "filter_groupIndex": f.group, "filter_maskBits": f.mask, "isSensor": f.sensor,
                         "userdataCbValue": f.callback_value}
                if f.circle:
                    entry.update(fixture_type="CIRCLE", circle={"radius": float(f.circle[2]),
                                                                "position": _point(f.circle[:2])})
                else:
                    entry.update(fixture_type="POLYGON", polygons=[[_point(p) for p in poly] for poly in f.polygons])
                entries.append(entry)
            # The anchor of the body's picture, y up, as the game sets it on the sprite.
            bodies[name] = {"anchorpoint": _point((anchor[0], 1 - anchor[1])), "fixtures": entries}
        return {"bodies": bodies, "metadata": {"format": 1, "ptm_ratio": float(PTM_RATIO)}}

    def jobs(self):
        text = plist.dumps(self.document())
        return [Job(outputs=(self.path,), make=functools.partial(_write_text, self.path, text), origin=self.origin,
                    key=text)]


def _write_text(path, text, pack):
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")
