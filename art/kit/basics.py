"""What every pack holds whatever the scenes draw: the game's texts, its font, the score digits, an empty picture."""
import functools
import hashlib
import pathlib
import shutil
import subprocess

from . import png
from .font import FAMILY, BitmapFont
from .job import Job
from .origin import BakeError

FONT = "fonts/wqy-microhei.ttc"  # Chinese and Latin: every label of the layouts uses it
SCORE_DIGITS = "fonts/textnum.fnt"
NONE = "base/none.png"  # a 1 x 1 transparent picture, for nodes that show nothing
_HERE = f"art/kit/{pathlib.Path(__file__).name}"


def _copy(source, path, pack):
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, target)


def _none(pack):
    target = pack / NONE
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png.encode(png.blank(1, 1)))


def font_file():
    try:
        found = subprocess.run(["fc-match", "--format=%{file}", FAMILY], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as error:
        raise BakeError(f"{_HERE}:1", f"fc-match cannot find the font {FAMILY}: {error}") from error
    path = pathlib.Path(found.stdout.strip())
    if "microhei" not in path.name.lower():
        raise BakeError(f"{_HERE}:1", f"the font {FAMILY} is not installed (fc-match gives {path}): install "
                                      "fonts-wqy-microhei")
    return path


def _text_jobs(text):
    jobs = []
    for source in sorted(p for p in text.rglob("*") if p.is_file()):
        relative = source.relative_to(text).as_posix()
        jobs.append(Job(outputs=(f"game/text/{relative}",), make=functools.partial(_copy, source,
                                                                                    f"game/text/{relative}"),
                        origin=f"art/text/{relative}:1", key=hashlib.sha256(source.read_bytes()).hexdigest(),
                        inputs=(f"text/{relative}",)))
    return jobs


def jobs(text):
    font = font_file()
    stat = font.stat()
    return _text_jobs(text) + [
        Job(outputs=(FONT,), make=functools.partial(_copy, font, FONT), origin=f"{_HERE}:1",
            key=f"{font}|{stat.st_size}|{stat.st_mtime_ns}"),
        Job(outputs=(NONE,), make=_none, origin=f"{_HERE}:1", key="1x1"),
    ] + BitmapFont(SCORE_DIGITS, "0123456789+-x/%:").jobs()
