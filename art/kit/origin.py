"""Where in the art sources a request came from, so that every error of the bake names the file and line to fix."""
import pathlib
import sys

_KIT = pathlib.Path(__file__).resolve().parent


class BakeError(Exception):
    """An error of one source: `origin` is "file:line", and the message says what is wrong there."""

    def __init__(self, origin, message):
        super().__init__(origin, message)  # both arguments, so that the error survives the trip from a worker
        self.origin = origin
        self.message = message

    def __str__(self):
        return f"{self.origin}: {self.message}"


def here():
    """"file:line" of the innermost caller outside the kit: the line of the scene, prop or sound that asked."""
    frame = sys._getframe(1)
    while frame is not None:
        path = pathlib.Path(frame.f_code.co_filename).resolve()
        if _KIT not in path.parents:
            return f"{_relative(path)}:{frame.f_lineno}"
        frame = frame.f_back
    return "art/kit"


def _relative(path):
    for parent in path.parents:
        if parent.name == "art":
            return str(pathlib.PurePosixPath("art") / path.relative_to(parent))
    return str(path)
