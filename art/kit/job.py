"""The unit of baking: one piece of work that writes some files of the pack."""
from collections.abc import Callable
from dataclasses import dataclass, field
from pathlib import Path


@dataclass(frozen=True)
class Job:
    """Writes `outputs`, paths relative to the pack such as "game/json/m001.json", when `make(pack)` runs.

    The baker runs a job again when the text of its module or of anything under art/kit/ changed, or when `key`
    changed; `key` holds whatever else the result depends on (parameters, a source file's contents). `origin` is
    "file:line" of the source that asked for the job: every error of the job names it. `make` runs in a worker
    process, so it must be a module-level function or a functools.partial of one.
    """

    outputs: tuple[str, ...]
    make: Callable[[Path], None]
    origin: str
    key: str = ""
    inputs: tuple[str, ...] = field(default=())  # further files, relative to art/, whose change reruns the job
