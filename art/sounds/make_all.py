"""Bakes every sound into OUT_DIR on all cores, for listening before the whole pack is baked.

Usage: python3 art/sounds/make_all.py OUT_DIR [NAME ...]  (names limit the run to the files whose name holds one)
"""
import importlib
import multiprocessing
import pkgutil
import sys
import time
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))


def all_jobs():
    import sounds

    found = []
    for info in pkgutil.iter_modules(sounds.__path__):
        module = importlib.import_module(f"sounds.{info.name}")
        if callable(getattr(module, "jobs", None)):
            found.extend(module.jobs())
    return found


def run(job_and_pack):
    job, pack = job_and_pack
    start = time.process_time()
    job.make(pack)
    return job.outputs, time.process_time() - start


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    pack = Path(sys.argv[1]).resolve()
    wanted = sys.argv[2:]
    jobs = [j for j in all_jobs() if not wanted or any(w in o for w in wanted for o in j.outputs)]
    start = time.time()
    with multiprocessing.Pool() as pool:
        cpu = 0.0
        for outputs, seconds in pool.imap_unordered(run, [(j, pack) for j in jobs]):
            cpu += seconds
    print(f"{len(jobs)} jobs in {time.time() - start:.1f} s, {cpu:.1f} s of CPU in the workers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
