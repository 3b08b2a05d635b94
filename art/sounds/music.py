"""The game's tunes: written in ABC notation, played by abc2midi and fluidsynth with Debian's General MIDI font.

A looping tune is played twice over and its second pass is cut out: the notes that ring on from the first pass
sound under the start of the cut, just as the end of the cut rings into its own start when it loops. The last
few milliseconds are then folded onto the start, so the seam has no click. A tune that plays once ends on its own
last chord, trimmed where its ringing has died away.
"""
import functools
import subprocess
import tempfile
import wave
from array import array
from dataclasses import dataclass
from pathlib import Path

from kit.job import Job
from sounds import dsp
from sounds.effects import origins

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_RATE = 44100
MUSIC_PEAK_DB = -6.0  # under the effects' -3.8
MUSIC_LOUDNESS_DB = -21.0
SEAM_SECONDS = 0.04
KBPS = 96

# General MIDI programs, counted from 0.
STEEL_DRUM, MARIMBA, VIBRAPHONE, XYLOPHONE, KALIMBA = 114, 12, 11, 13, 108
NYLON_GUITAR, HARP, PIZZICATO, FLUTE, ACOUSTIC_BASS = 24, 46, 45, 73, 32


@dataclass(frozen=True)
class Section:
    lead: int  # the program of the melody
    notes: str  # ABC bars, with chord names in quotes for the accompaniment


@dataclass(frozen=True)
class Tune:
    name: str
    accompanies: str
    meter: str
    tempo: str  # ABC's Q: field
    key: str
    bar_seconds: float
    sections: tuple[Section, ...]  # played in this order; a looping tune repeats them
    loop: bool
    chords: str = "fzczfzcz"  # the accompaniment's pattern in eighths
    chord_program: int = NYLON_GUITAR
    drums: str = "%%MIDI drum d2dd2dd2 36 70 70 36 70 70 45 45 60 45"  # empty: no percussion

    @property
    def file(self) -> str:
        return f"sound/{self.name}.mp3"

    def bars(self) -> int:
        return sum(s.notes.count("|") for s in self.sections)

    def abc(self) -> str:
        head = [
            "X:1", f"T:{self.name}", f"M:{self.meter}", "L:1/8", f"Q:{self.tempo}", f"K:{self.key}",
            f"%%MIDI gchord {self.chords}", f"%%MIDI chordprog {self.chord_program}", "%%MIDI chordvol 52",
            f"%%MIDI bassprog {ACOUSTIC_BASS}", "%%MIDI bassvol 70",
        ]
        if self.drums:
            head += [self.drums, "%%MIDI drumon"]
        body = []
        for _ in range(2 if self.loop else 1):
            for section in self.sections:
                body += [f"%%MIDI program {section.lead}", section.notes]
        return "\n".join(head + body) + "\n"


def render(tune: Tune, work: Path) -> tuple[array, int]:
    """The tune as interleaved stereo 16-bit samples, cut but not yet levelled, with its rate."""
    (work / "tune.abc").write_text(tune.abc())
    subprocess.run(["abc2midi", "tune.abc", "-o", "tune.mid"], cwd=work, check=True, capture_output=True)
    subprocess.run(["fluidsynth", "-ni", "-q", "-C0", "-o", "synth.cpu-cores=1", "-g", "0.5", "-r", str(MUSIC_RATE), "-F", "tune.wav", SOUND_FONT,
                    "tune.mid"], cwd=work, check=True, capture_output=True)
    pcm, rate, channels = dsp.read_wav(work / "tune.wav")
    if channels != 2:
        raise ValueError(f"{tune.name}: fluidsynth wrote {channels} channels")
    if tune.loop:
        frames = round(tune.bars() * tune.bar_seconds * rate)  # one pass
        seam = round(SEAM_SECONDS * rate)
        if len(pcm) < 2 * 2 * frames:
            raise ValueError(f"{tune.name}: the rendering is shorter than two passes")
        start = frames
        cut = array("h", pcm[2 * start : 2 * (start + frames)])
        before = pcm[2 * (start - seam) : 2 * start]
        # The end fades into what preceded the start, so the last sample leads straight into the first.
        for i in range(seam):
            u = (i + 1) / seam
            for c in range(2):
                k = 2 * (frames - seam + i) + c
                cut[k] = int(cut[k] * (1 - u) + before[2 * i + c] * u)
    else:
        cut = trim_tail(pcm, rate)
    return cut, rate


def trim_tail(pcm: array, rate: int) -> array:
    """Drops the near-silence after the last note's ringing and fades the final 0.4 s."""
    quiet = int(32767 * dsp.db(-50))
    end = len(pcm)
    while end > 0 and abs(pcm[end - 1]) < quiet:
        end -= 1
    end = min(len(pcm), end + 2 * int(0.1 * rate)) & ~1
    out = array("h", pcm[:end])
    n = min(end // 2, int(0.4 * rate))
    for i in range(n):
        g = (i / n) ** 2
        for c in range(2):
            k = end - 2 * (i + 1) + c
            out[k] = int(out[k] * g)
    start = min(end // 2, int(dsp.EDGE_SECONDS * rate))
    for i in range(start):
        for c in range(2):
            out[2 * i + c] = int(out[2 * i + c] * i / start)
    return out


def gain(pcm: array) -> float:
    """The factor that brings the tune to its level: the peak ceiling, or the loudness ceiling when lower."""
    top = max(max(pcm), -min(pcm))
    if top == 0:
        raise ValueError("the tune is silent")
    every = pcm[::7]  # a loudness estimate needs no more
    rms = (sum(v * v for v in every) / len(every)) ** 0.5
    return min(32767 * dsp.db(MUSIC_PEAK_DB) / top, 32767 * dsp.db(MUSIC_LOUDNESS_DB) / rms)


def bake(name: str, pack: Path) -> None:
    tune = BY_NAME[name]
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        pcm, rate = render(tune, work)
        with wave.open(str(work / "cut.wav"), "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(pcm.tobytes())
        dsp.encode(work / "cut.wav", pack / tune.file, KBPS, gain(pcm))


TUNES: tuple[Tune, ...] = (
    Tune("bg_game1", "the steak, salad and drink kitchens: a sunny calypso", "4/4", "1/4=108", "C", 60 * 4 / 108, (
        Section(STEEL_DRUM, '"C"E2 G2 c2 Bc|"F"A2 c2 "G"B2 G2|"C"E2 G2 c2 ed|"G"d4 z2 Bc|'
                            '"Am"A2 c2 e2 dc|"F"A2 F2 "G"G2 AB|"C"c2 GE "G"DEFD|"C"C4 z4|'),
        Section(MARIMBA, '"F"zcAc f2 ed|"C"c2 G2 E4|"Dm"zdAd f2 ed|"G"B2 G2 D4|'
                         '"F"ABcA "C"GAGE|"Dm"FGAF "G"EFDB,|"C"CEGc "Am"edcA|"G"B2 d2 G4|'),
        Section(STEEL_DRUM, '"C"E2 G2 c2 Bc|"F"A2 c2 "G"B2 G2|"C"E2 G2 c2 ed|"G"d4 z2 Bc|'
                            '"Am"A2 c2 e2 dc|"F"A2 F2 "G"G2 AB|"C"c2 GE "G"DEFD|"C"C4 z4|'),
    ), loop=True),
    Tune("bg_game2", "the rice, pasta and soup kitchens: a gentle marimba in six", "6/8", "3/8=60", "G", 2.0, (
        Section(MARIMBA, '"G"B2d d2B|"C"c2e e2c|"G"B2G "D"A2F|"G"G3 D3|"Em"E2G B2e|"C"c2B A2G|"D"F2A d2c|"G"B3 G3|'),
        Section(HARP, '"C"e3 g3|"G"d3 B3|"Am"c2e a2g|"D"f3 d3|"C"e2c "G"d2B|"Am"c2A "D"B2A|"G"G2B "C"c2e|"D"d3 D3|'),
        Section(MARIMBA, '"G"B2d d2B|"C"c2e e2c|"G"B2G "D"A2F|"G"G3 D3|"Em"E2G B2e|"C"c2B A2G|"D"F2A d2c|"G"B3 G3|'),
    ), loop=True, chords="fzcfzc", chord_program=HARP, drums="%%MIDI drum dzddzz 36 70 70 45 35 35"),
    Tune("bg_game3", "the barbecue: plucked guitar and kalimba", "4/4", "1/4=100", "F", 60 * 4 / 100, (
        Section(NYLON_GUITAR, '"F"FAcA f2 c2|"Bb"d2 B2 "C"c2 AG|"F"FAcf a2 gf|"C"g4 z2 ef|'
                              '"Dm"d2 f2 a2 gf|"Bb"d2 B2 "C"c2 BG|"F"A2 F2 "C"G2 E2|"F"F4 z4|'),
        Section(KALIMBA, '"Bb"z2 df b2 ag|"F"f2 c2 A4|"Gm"z2 GB d2 cB|"C"c2 G2 E4|'
                         '"Bb"BcdB "F"ABcA|"Gm"GABG "C"EFGE|"F"FAcf "Dm"dcAF|"C"G2 c2 C4|'),
        Section(NYLON_GUITAR, '"F"FAcA f2 c2|"Bb"d2 B2 "C"c2 AG|"F"FAcf a2 gf|"C"g4 z2 ef|'
                              '"Dm"d2 f2 a2 gf|"Bb"d2 B2 "C"c2 BG|"F"A2 F2 "C"G2 E2|"F"F4 z4|'),
    ), loop=True, chords="fzcfzccz", chord_program=PIZZICATO,
        drums="%%MIDI drum dzddzdzd 36 75 70 36 70 60 45 45 60 45"),
    Tune("bg_cloth", "the island and its restaurant: an unhurried harp with a steel-drum middle", "4/4", "1/4=92",
         "D", 60 * 4 / 92, (
             Section(HARP, '"D"F2 A2 d3c|"G"B2 G2 "A"A4|"Bm"B2 d2 f3e|"A"e4 c4|'
                           '"G"d2 B2 "D"A2 F2|"Em"E2 G2 "A"c2 e2|"D"d2AF "A"EFGE|"D"D4 z4|'),
             Section(STEEL_DRUM, '"G"zBdB g2 fe|"D"d2 A2 F4|"Em"zEGB e2 dB|"A"c2 A2 E4|'
                                 '"G"GABd "D"ABcA|"Em"GFEG "A"AGFE|"D"FAdf "Bm"edBF|"A"A2 c2 e4|'),
             Section(HARP, '"D"F2 A2 d3c|"G"B2 G2 "A"A4|"Bm"B2 d2 f3e|"A"e4 c4|'
                           '"G"d2 B2 "D"A2 F2|"Em"E2 G2 "A"c2 e2|"D"d2AF "A"EFGE|"D"D4 z4|'),
         ), loop=True, chords="fzzcfzcz", drums="%%MIDI drum dzzddzzz 36 70 70 40 35 35"),
    Tune("bg_flash", "the home page: bright xylophone, a calm vibraphone middle", "4/4", "1/4=112", "A",
         60 * 4 / 112, (
             Section(XYLOPHONE, '"A"Ace a2ecA|"D"dfaf "E"e2 B2|"A"ceac\' bafe|"E"e4 z2 EF|'
                                '"F#m"FAcf e2cA|"D"d2 f2 "E"e2 dB|"A"c2 A2 "E"B2 G2|"A"A4 z4|'),
             Section(VIBRAPHONE, '"D"f4 d2 A2|"A"e4 c2 A2|"Bm"d3f b2af|"E"e6 z2|'
                                 '"D"f2 d2 "A"e2 c2|"Bm"d2 B2 "F#m"c2 A2|"D"B2 d2 "E"e2 g2|"E"b4 z4|'),
             Section(XYLOPHONE, '"A"Ace a2ecA|"D"dfaf "E"e2 B2|"A"ceac\' bafe|"E"e4 z2 EF|'
                                '"F#m"FAcf e2cA|"D"d2 f2 "E"e2 dB|"A"c2 A2 "E"B2 G2|"A"A4 z4|'),
         ), loop=True, chord_program=PIZZICATO),
    Tune("bg_finish", "the result screen: a short fanfare that plays once", "4/4", "1/4=120", "C", 2.0, (
        Section(STEEL_DRUM, '"C"c2eg c\'2ge|"F"f2ac\' "G"b2gd|"Am"c2ea "F"a2fc|"G"d2gb d\'2bg|"C"c\'4 "G"g4|'
                            '"C"[c\'eg]8|'),
    ), loop=False, chord_program=MARIMBA),
    Tune("opening", "the opening story: a harp and a flute, gently", "4/4", "1/4=80", "F", 3.0, (
        Section(FLUTE, '"F"F2 A2 c4|"Bb"d2 c2 B2 A2|"F"A2 c2 f4|"C"e2 d2 c4|'
                       '"Dm"d2 f2 a4|"Bb"g2 f2 d2 B2|"C"c2 e2 g2 e2|"F"f8|'),
    ), loop=False, chords="fzczfzcz", chord_program=HARP, drums=""),
)

BY_NAME = {t.name: t for t in TUNES}


def jobs() -> list[Job]:
    where = origins(__file__, BY_NAME)
    return [Job((t.file,), functools.partial(bake, t.name), where[t.name]) for t in TUNES]
