"""The sounds: the tables make every file that the game plays exactly once, and a baked pack holds them at even
levels, none silent, none clicking, no two alike.

The pack checks run on the folder named by MAREVO_ASSETS, else build/assets; without a baked pack they are skipped.
"""
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
sys.path.insert(0, str(ART))

from sounds import effects, music, voices  # noqa: E402

CEILING = 10 ** (-3 / 20)  # peaks at or under -3 dBFS
FLOOR_DB = -45.0  # a sound whose loudness stays under this is silent
CLICK = 0.03  # the first or last sample of a sound that plays once
COMPARE_RATE = 8000
ALIKE = 0.95  # correlation above which two sounds are the same sound


def made_files() -> list[str]:
    return ([e.file for e in effects.EFFECTS] + [line.file for line in voices.LINES] + [t.file for t in music.TUNES])


def looping_files() -> set[str]:
    return {e.file for e in effects.EFFECTS if e.loop} | {t.file for t in music.TUNES if t.loop}


def table_files() -> set[str]:
    """Every file that a key of the game's sound table plays."""
    files = set()
    for line in (Path(__file__).parent / "sound_table.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            files.update(line.split()[1:])
    return files


def source_table_files() -> set[str]:
    """The files named in the game's own sound table, once its source exists: two of its names are written oddly,
    "sound.cut_2.mp3" and a bare "Mc_poupu.mp3", and stand for the files in the folder "sound/"."""
    found = set()
    for path in (ROOT / "src").rglob("*.cpp"):
        text = path.read_text(errors="replace")
        if "NoRepetitionRandom" not in text:
            continue
        for name in re.findall(r"(?:sound[/.])?\b([\w]+)\.mp3", text):
            found.add(f"sound/{name}.mp3")
    return found


class TableTest(unittest.TestCase):
    def test_every_file_of_the_sound_table_is_made_exactly_once(self):
        made = made_files()
        doubled = sorted({f for f in made if made.count(f) > 1})
        self.assertEqual(doubled, [], "files made by two rows")
        wanted = table_files()
        self.assertEqual(sorted(wanted - set(made)), [], "files that the game plays and nothing makes")
        self.assertEqual(sorted(set(made) - wanted), [], "files made that the game never plays")
        self.assertEqual(len(wanted), 379)

    def test_the_games_own_table_names_the_same_files(self):
        named = source_table_files()
        if not named:
            self.skipTest("the game's sound table is not in the source yet")
        self.assertEqual(sorted(named ^ table_files()), [])

    def test_each_kind_has_its_count(self):
        self.assertEqual((len(music.TUNES) - 1, len(effects.EFFECTS) + 1, len(voices.LINES)), (6, 209, 164))

    def test_a_voice_line_lasts_about_as_long_as_its_words(self):
        # (file, least seconds, most seconds): the longest line of the game, a two-word praise, a one-word cheer
        for name, least, most in (("Npc01_001", 6.0, 11.0), ("Mc_116", 0.6, 1.6), ("Girl_011", 0.3, 1.0)):
            with self.subTest(name):
                seconds = len(voices.render(voices.BY_NAME[name])) / 22050
                self.assertGreaterEqual(seconds, least)
                self.assertLessEqual(seconds, most)


def pack_folder() -> Path | None:
    folder = Path(os.environ.get("MAREVO_ASSETS", ROOT / "build" / "assets"))
    return folder if (folder / "sound").is_dir() else None


def decode(mp3: Path, work: Path) -> array:
    """The file's samples, mono at COMPARE_RATE, as floats in -1..1."""
    wav = work / (mp3.stem + ".wav")
    raw = work / (mp3.stem + ".raw")
    subprocess.run(["lame", "--quiet", "--decode", str(mp3), str(wav)], check=True)
    subprocess.run(["sox", str(wav), "-r", str(COMPARE_RATE), "-c", "1", "-b", "16", "-e", "signed-integer",
                    "-t", "raw", str(raw)], check=True)
    pcm = array("h")
    pcm.frombytes(raw.read_bytes())
    return array("f", (v / 32768 for v in pcm))


def full_rate_edges(mp3: Path, work: Path) -> tuple[float, float, float]:
    """The first and last sample at the file's own rate, mono, and the 99th percentile of the step between two."""
    wav = work / (mp3.stem + ".wav")
    with wave.open(str(wav), "rb") as w:
        channels = w.getnchannels()
        pcm = array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
    mono = pcm[::channels]
    steps = sorted(abs(mono[i + 1] - mono[i]) for i in range(0, len(mono) - 1, 3))
    return mono[0] / 32768, mono[-1] / 32768, steps[int(0.99 * (len(steps) - 1))] / 32768


@unittest.skipIf(pack_folder() is None, "no baked pack")
class PackTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        folder = pack_folder()
        files = sorted(set(made_files()))
        missing = [f for f in files if not (folder / f).is_file()]
        if missing:
            raise AssertionError(f"not baked: {missing[:5]}")
        work = Path(cls.work.name)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            decoded = list(pool.map(lambda f: decode(folder / f, work), files))
            edges = list(pool.map(lambda f: full_rate_edges(folder / f, work), files))
        cls.sounds = dict(zip(files, decoded))
        cls.edges = dict(zip(files, edges))

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_no_sound_is_silent_and_every_peak_is_at_most_minus_3_dbfs(self):
        for name, x in self.sounds.items():
            with self.subTest(name):
                rms = math.sqrt(sum(v * v for v in x) / max(1, len(x)))
                self.assertGreater(20 * math.log10(rms + 1e-12), FLOOR_DB)
                self.assertLessEqual(max(abs(v) for v in x), CEILING)

    def test_no_click_at_a_start_an_end_or_a_loops_seam(self):
        loops = looping_files()
        for name, (first, last, step) in self.edges.items():
            with self.subTest(name):
                if name in loops:
                    self.assertLessEqual(abs(last - first), 2 * step + 0.01)
                else:
                    self.assertLess(abs(first), CLICK)
                    self.assertLess(abs(last), CLICK)

    def test_no_two_sounds_decode_alike(self):
        names = sorted(self.sounds, key=lambda n: len(self.sounds[n]))
        alike = []
        for i, a in enumerate(names):
            x = self.sounds[a]
            for b in names[i + 1 :]:
                y = self.sounds[b]
                if len(y) > len(x) * 1.05 + 80:
                    break
                n = min(len(x), len(y))
                dot = sum(p * q for p, q in zip(x[:n], y[:n]))
                norm = math.sqrt(sum(p * p for p in x[:n]) * sum(q * q for q in y[:n])) or 1.0
                if dot / norm > ALIKE:
                    alike.append((a, b))
        self.assertEqual(alike, [])


if __name__ == "__main__":
    unittest.main()
