"""Particle systems: an emitter's property list beside its picture, both in "particles/".

Ranges are (value, variance): each particle takes a value from value - variance to value + variance. Angles are
degrees counter-clockwise from the right (90 is up), speeds and gravity in pixels a second with y up, colours
(r, g, b, a) from 0 to 255. A `duration` of None emits for ever; a system that the game waits for must end.
"""
import functools
import pathlib

from . import picture as pictures
from . import plist
from .drawing import Drawing
from .job import Job
from .origin import BakeError, here

FOREVER = -1.0
# Systems whose end the game's code waits for: they must have a finite duration.
AWAITED = {"step01", "change01"}
_BLEND_NORMAL = (1, 771)  # premultiplied: one, one minus source alpha
_BLEND_ADDITIVE = (770, 1)  # source alpha, one


def _range(value):
    return (float(value), 0.0) if isinstance(value, (int, float)) else (float(value[0]), float(value[1]))


class Emitter:
    """One particle system at `path` ("particles/steam.plist") drawing `drawing` for each particle.

    `texture` names the particle picture in the pack (by default "particles/<name>.png"); several systems may share
    one. `radial` makes particles circle the source (radius and spin given by `radius` and `spin_speed`) instead of
    flying under gravity."""

    def __init__(self, path, drawing, count, life, duration=None, texture=None, angle=(90, 0), speed=(100, 0),
                 gravity=(0, 0), radial_accel=(0, 0), tangential_accel=(0, 0), area=(0, 0), size=(32, 0),
                 end_size=None, spin=(0, 0), end_spin=None, colour=((255, 255, 255, 255), (0, 0, 0, 0)),
                 end_colour=None, additive=False, radial=False, radius=((0, 0), 0), spin_speed=(0, 0)):
        self.origin = here()
        if not (path.startswith("particles/") and path.endswith(".plist")):
            raise BakeError(self.origin, f"{path}: particle systems live in particles/ as .plist files")
        if not isinstance(drawing, Drawing):
            raise BakeError(self.origin, f"{path} needs a Drawing for its particles")
        name = pathlib.PurePosixPath(path).stem
        if name in AWAITED and duration is None:
            raise BakeError(self.origin, f"{path}: the game waits for this system to end, so it needs a duration")
        if count < 1 or _range(life)[0] <= 0:
            raise BakeError(self.origin, f"{path}: an emitter needs at least one particle and a positive life")
        self.path, self.drawing, self.count, self.life, self.duration = path, drawing, count, life, duration
        self.texture = texture or f"particles/{name}.png"
        self.angle, self.speed, self.gravity, self.area = angle, speed, gravity, area
        self.radial_accel, self.tangential_accel = radial_accel, tangential_accel
        self.size, self.end_size = size, end_size if end_size is not None else size
        self.spin, self.end_spin = spin, end_spin if end_spin is not None else spin
        self.colour = colour if isinstance(colour[0], (tuple, list)) else (colour, (0, 0, 0, 0))
        self.end_colour = end_colour or self.colour
        self.additive, self.radial, self.radius, self.spin_speed = additive, radial, radius, spin_speed

    def document(self):
        folder = str(pathlib.PurePosixPath(self.path).parent)
        texture = str(pathlib.PurePosixPath(self.texture).relative_to(folder)) \
            if self.texture.startswith(folder + "/") else self.texture
        out = {"configName": pathlib.PurePosixPath(self.path).stem, "maxParticles": int(self.count),
               "duration": FOREVER if self.duration is None else float(self.duration),
               "emitterType": 1 if self.radial else 0, "textureFileName": texture}
        pairs = {"angle": self.angle, "speed": self.speed, "particleLifespan": self.life,
                 "startParticleSize": self.size, "finishParticleSize": self.end_size,
                 "rotationStart": self.spin, "rotationEnd": self.end_spin,
                 "radialAcceleration": self.radial_accel, "tangentialAcceleration": self.tangential_accel,
                 "rotatePerSecond": self.spin_speed}
        variance = {"radialAcceleration": "radialAccelVariance", "tangentialAcceleration": "tangentialAccelVariance"}
        for key, value in pairs.items():
            centre, spread = _range(value)
            out[key] = centre
            out[variance.get(key, key + "Variance")] = spread
        out.update(gravityx=float(self.gravity[0]), gravityy=float(self.gravity[1]), sourcePositionx=0.0,
                   sourcePositiony=0.0, sourcePositionVariancex=float(self.area[0]),
                   sourcePositionVariancey=float(self.area[1]))
        (outer, outer_spread), inner = (self.radius[0], self.radius[1]) if self.radial else ((0, 0), 0)
        out.update(maxRadius=float(outer), maxRadiusVariance=float(outer_spread), minRadius=float(inner))
        for prefix, (colour, spread) in (("startColor", self.colour), ("finishColor", self.end_colour)):
            for channel, value, deviation in zip(("Red", "Green", "Blue", "Alpha"), colour, spread):
                out[f"{prefix}{channel}"] = round(value / 255, 4)
                out[f"{prefix}Variance{channel}"] = round(deviation / 255, 4)
        source, destination = _BLEND_ADDITIVE if self.additive else _BLEND_NORMAL
        out.update(blendFuncSource=source, blendFuncDestination=destination)
        return out

    def jobs(self):
        text = plist.dumps(self.document())
        return [pictures.picture_job(self.texture, self.drawing, origin=self.origin),
                Job(outputs=(self.path,), make=functools.partial(_write_text, self.path, text), origin=self.origin,
                    key=text)]


def _write_text(path, text, pack):
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")
