#!/usr/bin/env python3
"""Bakes the game's pack from the art sources: pictures, layouts, skeletons, particles, shapes, fonts, sounds, texts.

Every module under props/, cast/, scenes/ and sounds/ that has a function `jobs()` hands over its jobs; the baker
runs those whose sources changed on all cores, copies text/ to game/text/, and removes what is no longer made.

    bake.py [--pack DIR] [--only NAME ...]
"""
import argparse
import ast
import concurrent.futures
import fcntl
import functools
import hashlib
import importlib
import importlib.util
import json
import multiprocessing
import os
import pathlib
import shutil
import sys
import time
import traceback

ART = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(ART))

from kit import basics  # noqa: E402  (the path above must come first)
from kit import layout, layout_file, picture, skeleton  # noqa: E402
from kit.job import Job  # noqa: E402
from kit.origin import BakeError  # noqa: E402

SOURCE_FOLDERS = ("props", "cast", "scenes", "sounds")
DEFAULT_PACK = ART.parent / "build" / "assets"
_MANIFEST = "manifest.json"
MAX_PACK_BYTES = 100 * 2**20  # what the game may take on a phone


def _digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        h.update(part if isinstance(part, bytes) else str(part).encode())
        h.update(b"\0")
    return h.hexdigest()


class Sources:
    """The texts that a job's result depends on: its module and every art module that it imports, and the kit."""

    def __init__(self):
        self._imports = {}
        self._digests = {}
        kit = sorted((ART / "kit").glob("*.py"))
        self.kit = _digest(*(p.read_bytes() for p in kit))

    def _imported(self, path):
        if path not in self._imports:
            found = set()
            try:
                tree = ast.parse(path.read_text(encoding="utf-8"))
            except SyntaxError:
                tree = ast.Module(body=[], type_ignores=[])
            for node in ast.walk(tree):
                names = []
                if isinstance(node, ast.Import):
                    names = [a.name for a in node.names]
                elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
                    names = [node.module] + [f"{node.module}.{a.name}" for a in node.names]
                for name in names:
                    candidate = ART.joinpath(*name.split(".")).with_suffix(".py")
                    if candidate.is_file() and "kit" != name.split(".")[0]:
                        found.add(candidate)
            self._imports[path] = found
        return self._imports[path]

    def of(self, module):
        if module not in self._digests:
            self._digests[module] = self._digest(module)
        return self._digests[module]

    def _digest(self, module):
        seen, todo = set(), [module]
        while todo:
            path = todo.pop()
            if path not in seen:
                seen.add(path)
                todo.extend(self._imported(path))
        return _digest(self.kit, *(p.read_bytes() for p in sorted(seen)))


def _module_files(folders, only):
    files = []
    for folder in folders:
        files.extend(sorted((ART / folder).resolve().rglob("*.py")))
    if only:
        files = [f for f in files if f.stem in only]
    return [f for f in files if not f.name.startswith("_")]


def _import(path):
    """The module of a source file: by its dotted name under art/, or by its path for a folder elsewhere."""
    if ART in path.parents:
        return importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))
    name = f"_baked_{_digest(path)[:12]}_{path.stem}"
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module


def _shown(path):
    return f"art/{path.relative_to(ART)}" if ART in path.parents else str(path)


def _location_of(error, module):
    """"file:line" of the deepest frame of a traceback that lies in the art sources, outside the kit."""
    for frame in reversed(traceback.extract_tb(error.__traceback__)):
        path = pathlib.Path(frame.filename).resolve()
        if path.parent != ART / "kit" and (ART in path.parents or path == module):
            return f"{_shown(path)}:{frame.lineno}"
    return _shown(module)


def collect(folders, only):
    """(job, module path) of every job, the pack's basics and texts first."""
    found = [(job, pathlib.Path(basics.__file__)) for job in basics.jobs(ART / "text")]
    for path in _module_files(folders, only):
        try:
            module = _import(path)
            make_jobs = getattr(module, "jobs", None)
            jobs = make_jobs() if callable(make_jobs) else []
        except BakeError:
            raise
        except Exception as error:
            raise BakeError(_location_of(error, path), f"{type(error).__name__}: {error}") from error
        for job in jobs:
            if not isinstance(job, Job):
                raise BakeError(_shown(path), f"jobs() returned {type(job).__name__}, not a Job")
            found.append((job, path))
    return found


def _make_name(job):
    make = job.make
    while isinstance(make, functools.partial):
        make = make.func
    return f"{make.__module__}.{make.__qualname__}"


def plan(found, sources):
    """The jobs to keep, each once, with the fingerprint of each; two different jobs for one file stop the bake."""
    owner, kept = {}, []
    for job, module in found:
        for output in job.outputs:
            if not _inside_pack(output):
                raise BakeError(job.origin, f"{output!r} is no path inside the pack")
        clash = [owner[o] for o in job.outputs if o in owner]
        if clash:
            other = clash[0][0]
            same = job.key and other.key == job.key and other.outputs == job.outputs
            if same and _make_name(other) == _make_name(job):
                continue  # the same picture asked for twice (its key is all it depends on): made once
            name = next(o for o in job.outputs if o in owner)
            raise BakeError(job.origin, f"{name} is made twice, differently: here and at {other.origin}")
        inputs = [(ART / i).read_bytes() if (ART / i).is_file() else b"missing" for i in job.inputs]
        fingerprint = _digest(_make_name(job), job.key, job.outputs, sources.of(module), *inputs)
        for output in job.outputs:
            owner[output] = (job, fingerprint)
        kept.append((job, fingerprint))
    return kept


def _inside_pack(output):
    """Whether a file name stays inside the pack: relative, plain, without a way up. The baker writes and removes
    only such files."""
    path = pathlib.PurePosixPath(output)
    return bool(output) and not path.is_absolute() and ".." not in path.parts and "\\" not in output and \
        str(path) == output


def _written(jobs, write):
    """The objects (layouts, rigs) that jobs write with the function `write`."""
    return [job.make.args[0] for job in jobs
            if isinstance(job.make, functools.partial) and job.make.func is write]


def check_references(jobs, wanted):
    """Every file that a layout names is made by some job, and every animation that it starts is in its rig."""
    rigs = {rig.file: rig for rig in _written(jobs, skeleton._write_rig)}
    for screen in _written(jobs, layout_file.write_layout):
        for path, origin in screen.references():
            if path not in wanted:
                raise BakeError(origin, f"{screen.file} names {path}, which nothing makes")
        for node in screen.nodes():
            rig = rigs.get(getattr(node, "file", None))
            if isinstance(node, layout.SkeletonNode) and rig and node.animation and \
                    node.animation not in {a.name for a in rig.animations}:
                raise BakeError(node.origin, f"{node.name} plays {node.animation!r}, which {rig.file} lacks")


def _turn(job):
    """Sounds, the longest jobs, start first; then pictures, so that layouts and atlases find them drawn."""
    first = job.outputs[0]
    if first.endswith((".mp3", ".ogg", ".wav")):
        return 0
    return 1 if first.endswith(".png") else 2


def _run(job, pack):
    """None when the job wrote all its outputs, else (origin, message) of what went wrong."""
    try:
        job.make(pack)
        missing = [o for o in job.outputs if not (pack / o).is_file()]
        if missing:
            return job.origin, f"the job did not write {', '.join(missing)}"
    except BakeError as error:
        return error.origin, error.message
    except Exception as error:  # a job's own fault is reported at the source that asked for the job
        return job.origin, "".join(traceback.format_exception_only(type(error), error)).strip()
    return None


class Progress:
    def __init__(self, total, quiet):
        self.total, self.done, self.quiet = total, 0, quiet
        self.tty = sys.stdout.isatty()
        self.shown = -1

    def step(self, job):
        self.done += 1
        if self.quiet:
            return
        percent = self.done * 100 // self.total
        if self.tty:
            print(f"\rbaking {self.done}/{self.total} {job.outputs[0][:60]:<60}", end="", flush=True)
        elif percent // 10 != self.shown // 10 or self.done == self.total:
            print(f"baking {self.done}/{self.total} ({percent} %)", flush=True)
            self.shown = percent

    def end(self):
        if self.tty and not self.quiet and self.total:
            print()


def bake(pack, folders=SOURCE_FOLDERS, only=(), workers=None, quiet=False):
    started = time.monotonic()
    pack = pathlib.Path(pack).resolve()
    cache = pack.with_name(pack.name + ".cache")
    cache.mkdir(parents=True, exist_ok=True)
    os.environ[picture.CACHE_VARIABLE] = str(cache)
    # Two builds may bake one pack at once (two presets share it): the second waits for the first.
    lock = open(cache / "lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    try:
        return _bake_locked(pack, cache, folders, only, workers, quiet, started)
    finally:
        lock.close()


def _bake_locked(pack, cache, folders, only, workers, quiet, started):
    manifest_path = cache / _MANIFEST
    manifest = json.loads(manifest_path.read_text()) if manifest_path.is_file() else {}

    jobs = plan(collect(folders, only), Sources())
    wanted = {o for job, _ in jobs for o in job.outputs}
    if not only:
        check_references([job for job, _ in jobs], wanted)
    stale = [] if only else sorted(o for o in set(manifest) - wanted if _inside_pack(o))
    for output in stale:
        (pack / output).unlink(missing_ok=True)
        manifest.pop(output)
        _prune(pack, (pack / output).parent)

    todo = [(job, fp) for job, fp in jobs
            if any(manifest.get(o) != fp or not (pack / o).is_file() for o in job.outputs)]
    todo.sort(key=lambda item: (_turn(item[0]), item[0].outputs[0]))
    progress = Progress(len(todo), quiet)
    errors = []
    if todo:
        context = multiprocessing.get_context("fork")
        with concurrent.futures.ProcessPoolExecutor(workers or os.cpu_count(), mp_context=context) as pool:
            running = {pool.submit(_run, job, pack): (job, fp) for job, fp in todo}
            for future in concurrent.futures.as_completed(running):
                job, fp = running[future]
                # Jobs called off after the first error have nothing to report.
                if future.cancelled():
                    continue
                error = future.result()
                if error:
                    errors.append(error)
                    for other in running:
                        other.cancel()
                    continue
                for output in job.outputs:
                    manifest[output] = fp
                progress.step(job)
    progress.end()
    manifest_path.write_text(json.dumps(manifest, indent=0, sort_keys=True))
    if errors:
        for origin, message in errors[1:]:
            print(f"{origin}: {message}", file=sys.stderr)
        raise BakeError(*errors[0])
    sizes = {o: (pack / o).stat().st_size for o in wanted if (pack / o).is_file()}
    total = sum(sizes.values())
    if total > MAX_PACK_BYTES and not only:
        largest = ", ".join(f"{o} ({sizes[o] // 1024} kB)" for o in sorted(sizes, key=sizes.get, reverse=True)[:5])
        raise BakeError("art/bake.py", f"the pack holds {total / 2**20:.0f} MB, more than "
                                       f"{MAX_PACK_BYTES // 2**20} MB; the largest files: {largest}")
    if not quiet:
        print(f"baked {len(todo)} of {len(jobs)} jobs, removed {len(stale)} files, in "
              f"{time.monotonic() - started:.1f} s; the pack holds {total / 2**20:.1f} MB")
    return len(todo)


def forget(pack):
    """Removes what the baker made in the pack, and its cache, so that the next bake starts from nothing."""
    cache = pack.with_name(pack.name + ".cache")
    manifest = cache / _MANIFEST
    for output in json.loads(manifest.read_text()) if manifest.is_file() else {}:
        if not _inside_pack(output):
            continue
        (pack / output).unlink(missing_ok=True)
        _prune(pack, (pack / output).parent)
    shutil.rmtree(cache, ignore_errors=True)


def _prune(pack, folder):
    while folder != pack and folder.is_dir() and not any(folder.iterdir()):
        folder.rmdir()
        folder = folder.parent


def main(argv=None):
    parser = argparse.ArgumentParser(description="Bakes the game's pictures, layouts, skeletons and sounds.")
    parser.add_argument("--pack", default=str(DEFAULT_PACK), help="the pack to write (default: build/assets)")
    parser.add_argument("--only", nargs="+", default=(), help="bake only these modules, such as m001_hammering")
    parser.add_argument("--sources", nargs="+", default=SOURCE_FOLDERS, help="folders of art/ to read modules from")
    parser.add_argument("--jobs", type=int, default=None, help="worker processes (default: every core)")
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--clean", action="store_true", help="forget the cache and bake everything again")
    args = parser.parse_args(argv)
    if args.clean:
        forget(pathlib.Path(args.pack).resolve())
    try:
        bake(args.pack, tuple(args.sources), tuple(args.only), args.jobs, args.quiet)
    except BakeError as error:
        print(f"{error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
