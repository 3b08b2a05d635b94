"""Pictures: a Drawing rasterised by rsvg-convert, cropped to what it shows and written into the pack.

Every rasterisation goes through one cache keyed by the drawing's text, so a prop used by twenty scenes is drawn once,
and a layout can learn where the crop put its picture's anchor without drawing it again.
"""
import functools
import hashlib
import json
import math
import os
import pathlib
import subprocess
import tempfile
from dataclasses import dataclass

from . import png
from .drawing import Drawing
from .job import Job
from .origin import BakeError, here

# The largest side a picture may have: grounds are the widest thing on screen (1363 plus two shifts of 300).
MAX_SIDE = 2048
CACHE_VARIABLE = "MAREVO_BAKE_CACHE"


@dataclass(frozen=True)
class Crop:
    """Where the written picture lies in its drawing's box, in pixels, y down."""

    x: int
    y: int
    width: int
    height: int
    full_width: int
    full_height: int

    def anchor(self, drawing):
        """The drawing's anchor as a fraction of the cropped picture, y up, as a layout or skeleton wants it."""
        ax, ay = drawing.anchor[0] * drawing.width, drawing.anchor[1] * drawing.height
        return (ax - self.x) / self.width, (self.y + self.height - ay) / self.height


def cache_dir():
    folder = os.environ.get(CACHE_VARIABLE)
    if not folder:
        folder = os.path.join(tempfile.gettempdir(), f"marevo-bake-{os.getuid()}")
        os.environ[CACHE_VARIABLE] = folder
    path = pathlib.Path(folder) / "pictures"
    path.mkdir(parents=True, exist_ok=True)
    return path


def fingerprint(drawing, clean=False, crop=True):
    text = f"{drawing.document()}|{drawing.width}|{drawing.height}|{drawing.anchor}|clean={clean}|crop={crop}"
    return hashlib.sha256(text.encode()).hexdigest()


def rasterise(drawing, origin):
    """The PNG bytes of the whole drawing box as rsvg-convert draws it."""
    if not (0 < drawing.width <= MAX_SIDE and 0 < drawing.height <= MAX_SIDE):
        raise BakeError(origin, f"a drawing of {drawing.width:g} x {drawing.height:g} px: each side must lie in 1 to "
                                f"{MAX_SIDE}")
    try:
        result = subprocess.run(["rsvg-convert", "--format", "png"], input=drawing.document().encode(),
                                capture_output=True, check=False)
    except OSError as error:
        raise BakeError(origin, f"rsvg-convert cannot run: {error}") from error
    if result.returncode != 0 or not result.stdout:
        raise BakeError(origin, f"rsvg-convert failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def _atomic_write(path, data):
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    os.replace(temporary, path)


def render(drawing, clean=False, crop=True, origin=None):
    """(PNG bytes, Crop) of a drawing, from the cache when it was drawn before."""
    origin = origin or here()
    key = fingerprint(drawing, clean, crop)
    folder = cache_dir()
    picture, box = folder / f"{key}.png", folder / f"{key}.json"
    if picture.exists() and box.exists():
        return picture.read_bytes(), Crop(**json.loads(box.read_text()))
    data = rasterise(drawing, origin)
    full_width, full_height = math.ceil(drawing.width), math.ceil(drawing.height)
    if crop or clean:
        image = png.decode(data)
        full_width, full_height = image.width, image.height
        if clean:
            image = png.clean_alpha(image)
        area = png.opaque_box(image) if crop else (0, 0, image.width, image.height)
        if area is None:
            raise BakeError(origin, "the drawing shows nothing: every pixel is transparent")
        image = png.crop(image, area) if crop else image
        data = png.encode(image)
    else:
        area = (0, 0, full_width, full_height)
    result = Crop(*area, full_width, full_height)
    _atomic_write(picture, data)
    _atomic_write(box, json.dumps(result.__dict__).encode())
    return data, result


def _write_picture(drawing, clean, crop, path, origin, pack):
    data, _ = render(drawing, clean, crop, origin)
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    _atomic_write(target, data)


def picture_job(path, drawing, clean=False, crop=True, origin=None):
    """The job that writes one picture at `path` of the pack.

    `clean` makes every pixel fully opaque or fully transparent: for pictures whose pixels the game counts or uses as
    a stencil. `crop` False keeps the whole drawing box (grounds and full-screen pictures).
    """
    if not isinstance(drawing, Drawing):
        raise BakeError(origin or here(), f"{path} needs a Drawing, not {type(drawing).__name__}")
    origin = origin or here()
    return Job(outputs=(path,), make=functools.partial(_write_picture, drawing, clean, crop, path, origin),
               origin=origin, key=fingerprint(drawing, clean, crop))
