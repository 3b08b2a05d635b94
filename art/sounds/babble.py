"""Wordless speech: a line's text becomes friendly babble of the same syllables, in a character's voice and mood.

A syllable is a consonant and a vowel. The vowel is a glottal tone whose harmonics are weighted by the vowel's
formants (one period is built as a table, then read at the moving pitch); consonants are bursts and hisses of noise,
or a hummed nasal. The melody comes from the mood: a telling line drifts down, a question rises at its end, praise
starts high and bounces, regret sinks slowly and breathes.
"""
import functools
import math
import random
import re
from dataclasses import dataclass

from sounds import dsp

# Formants of an adult's vowels, Hz; a character's `formants` factor scales them (a child's are higher).
VOWELS = {
    "a": ((800, 80, 1.0), (1250, 90, 0.6), (2600, 120, 0.25)),
    "e": ((480, 60, 1.0), (1900, 100, 0.6), (2650, 120, 0.3)),
    "i": ((300, 50, 1.0), (2300, 110, 0.55), (3100, 140, 0.3)),
    "o": ((520, 60, 1.0), (880, 70, 0.6), (2500, 120, 0.15)),
    "u": ((340, 50, 1.0), (780, 70, 0.45), (2300, 120, 0.1)),
}
# Noise colour of each consonant: (centre Hz, q, seconds, voiced)
CONSONANTS = {
    "b": (600, 1.0, 0.015, True), "d": (2800, 1.2, 0.015, True), "g": (1600, 1.5, 0.02, True),
    "p": (800, 1.0, 0.025, False), "t": (4200, 1.5, 0.03, False), "k": (2000, 1.5, 0.035, False),
    "s": (6500, 2.0, 0.09, False), "sh": (3200, 1.5, 0.09, False), "f": (5000, 0.7, 0.07, False),
    "h": (1600, 0.6, 0.06, False), "m": (0, 0, 0.06, True), "n": (0, 0, 0.055, True), "l": (0, 0, 0.035, True),
    "w": (0, 0, 0.04, True), "": (0, 0, 0.0, True),
}
TABLE = 256
SINE = [math.sin(2 * math.pi * i / TABLE) for i in range(TABLE)]


@dataclass(frozen=True)
class Voice:
    """How one character sounds."""

    pitch: float  # Hz, the middle of the voice
    range: float  # semitones that the melody spans
    formants: float  # vowel formants against an adult's
    rate: float  # syllables a second
    consonants: str  # the consonants it likes, space-separated ("" is a bare vowel)
    vowels: str = "aeiou"
    breath: float = 0.08  # air in the voice, 0..1
    bright: float = 1.0  # 1 falls 6 dB an octave; more is brighter
    vibrato: float = 0.15  # semitones
    vibrato_rate: float = 5.5
    jitter: float = 0.0  # random wander of pitch, semitones
    squawk: float = 0.0  # semitones that each syllable falls through
    legato: float = 1.0  # more than 1 runs syllables together
    bubbles: float = 0.0  # bubbles rising round the voice
    muffle: float = 0.0  # Hz of a low-pass, as if under water; 0 for none
    echo: float = 0.0


@dataclass(frozen=True)
class Syllable:
    consonant: str
    vowel: str
    at: float  # seconds from the start
    length: float
    pitch: float  # semitones against the voice's middle, at the start
    slide: float  # semitones that the pitch moves through the syllable
    loud: float
    closing: str = ""  # a nasal that closes the syllable ("m" for "nom")


def count_syllables(word: str) -> int:
    groups = re.findall(r"[aeiouy]+", word.lower())
    n = len(groups)
    if word.lower().endswith("e") and n > 1 and not word.lower().endswith(("le", "ee")):
        n -= 1
    return max(1, n)


def contour(mood: str, u: float, last: bool) -> float:
    """Semitones of the melody at the fraction `u` of a phrase; `last` is the line's last phrase."""
    if mood == "ask":
        base = 1.5 - 2.5 * u
        return base + (7.0 * max(0.0, (u - 0.75) / 0.25) ** 1.5 if last else 0.0)
    if mood == "praise":
        return 4.0 + 2.5 * math.sin(u * math.pi * 3) - (4.0 * u if last else 1.0 * u)
    if mood == "regret":
        return 1.0 - 6.0 * u
    if mood == "greet":
        return 2.0 + 5.0 * math.sin(u * math.pi) - 2.0 * u
    if mood == "cheer":
        return 5.0 + 3.0 * u
    return 2.0 - 4.0 * u + (1.5 * math.sin(u * math.pi * 2) if not last else 0.0)


def plan(text: str, voice: Voice, mood: str, rng: random.Random) -> list[Syllable]:
    """The syllables of a line: as many as the text has, with its pauses, at the voice's pace."""
    if mood == "yum":  # a satisfied "mmm... ah!"
        return [Syllable("m", "u", 0.05, 0.55, 1.0, 3.0, 0.8), Syllable("h", "a", 0.62, 0.45, 3.0, -5.0, 1.0)]
    rate = voice.rate * (0.8 if mood == "regret" else 1.1 if mood in ("praise", "cheer") else 1.0)
    phrases = [p for p in re.split(r"(?<=[.,!?;:…])\s+", text.strip()) if re.search(r"\w", p)]
    consonants = voice.consonants.split(" ") if mood != "bite" else ["n", "m"]
    vowels = voice.vowels if mood != "bite" else "oa"
    closing = "m" if mood == "bite" else ""
    syllables: list[Syllable] = []
    now = 0.05
    for k, phrase in enumerate(phrases):
        last = k == len(phrases) - 1
        words = re.findall(r"[\w']+", phrase)
        total = sum(count_syllables(w) for w in words)
        i = 0
        for word in words:
            n = count_syllables(word)
            for j in range(n):
                u = i / max(1, total - 1)
                stressed = j == 0 and (n > 1 or rng.random() < 0.4)
                length = (1.0 + (0.25 if stressed else 0.0) + 0.2 * (rng.random() - 0.5)) / rate
                if last and i == total - 1:
                    length *= 1.6 if mood in ("ask", "praise", "greet", "cheer") else 1.35
                pitch = voice.range / 8 * contour(mood, u, last) + (1.2 if stressed else 0.0)
                slide = -voice.squawk
                if last and i == total - 1 and mood == "ask":
                    slide += voice.range / 8 * 3
                elif last and i == total - 1 and mood in ("praise", "greet"):
                    slide -= voice.range / 8 * 2.5
                syllables.append(Syllable(rng.choice(consonants), rng.choice(vowels), now, length, pitch, slide,
                                          1.0 if stressed else 0.8 + 0.1 * rng.random(), closing))
                now += length * (0.9 if voice.legato > 1 else 1.0)
                i += 1
            now += 0.05 / voice.legato
        end = phrase.rstrip()[-1:]
        now += 0.32 if end in ".!?" and not last else 0.2
    return syllables


def vowel_table(vowel: str, f0: float, voice: Voice) -> list[float]:
    """One period of the voiced vowel at pitch f0, its harmonics weighted by the formants."""
    # Tables a quarter of a semitone apart sound alike (only the weights of the harmonics differ), so syllables
    # share them.
    return _vowel_table(vowel, round(48 * math.log2(f0)), voice)


@functools.lru_cache(maxsize=4096)
def _vowel_table(vowel: str, pitch_step: int, voice: Voice) -> list[float]:
    f0 = 2 ** (pitch_step / 48)
    amps = []
    k = 1
    while k * f0 < min(0.45 * dsp.RATE, 7000):
        f = k * f0
        gain = 0.0
        for centre, width, loud in VOWELS[vowel]:
            c = centre * voice.formants
            w = width * voice.formants + 0.15 * f0
            gain += loud / (1 + ((f - c) / w) ** 2)
        amps.append(gain * k ** -(1.0 / voice.bright) + 0.02 / k)
        k += 1
    table = [0.0] * (TABLE + 1)
    for h, a in enumerate(amps, 1):
        wave = [SINE[(h * i) % TABLE] for i in range(TABLE)]
        table[:TABLE] = map(lambda v, w, a=a: v + a * w, table[:TABLE], wave)
    table[TABLE] = table[0]
    top = max(abs(v) for v in table) or 1.0
    return [v / top for v in table]


def voiced(voice: Voice, table: list[float], f0: float, slide: float, t: float, rng: random.Random,
           envelope: list[float]) -> list[float]:
    n = dsp.samples(t)
    out = [0.0] * n
    ph = rng.random() * TABLE
    wander = 0.0
    vib = dsp.TAU * voice.vibrato_rate / dsp.RATE
    start = rng.random() * dsp.TAU
    step = 0.0
    for i in range(n):
        if i % 32 == 0:  # the pitch moves slowly enough to be set every 32 samples
            if voice.jitter and i % 64 == 0:
                wander = 0.7 * wander + 0.3 * voice.jitter * (2 * rng.random() - 1)
            semis = slide * i / n + voice.vibrato * math.sin(start + vib * i) + wander
            step = TABLE * f0 * 2 ** (semis / 12) / dsp.RATE
        ph += step
        if ph >= TABLE:
            ph -= TABLE
        j = int(ph)
        out[i] = (table[j] + (table[j + 1] - table[j]) * (ph - j)) * envelope[i]
    return out


def syllable_sound(voice: Voice, s: Syllable, rng: random.Random) -> list[float]:
    f0 = voice.pitch * 2 ** (s.pitch / 12)
    centre, q, c_len, c_voiced = CONSONANTS[s.consonant]
    out: list[float] = []
    lead = c_len if s.consonant in ("m", "n", "l", "w") else 0.0
    if s.consonant in ("m", "n", "l", "w"):
        hum = vowel_table("u", f0, voice)
        env = dsp.envelope(c_len + 0.01, [(0, 0), (0.012, 0.5), (c_len, 0.45), (c_len + 0.01, 0.2)])
        sound = voiced(voice, hum, f0, 0, c_len + 0.01, rng, env)
        dsp.mix(out, dsp.lowpass(sound, 700 if s.consonant in ("m", "n") else 1500))
    elif centre:
        burst = dsp.noise(c_len, rng)
        burst = dsp.bandpass(burst, centre * (0.8 + 0.4 * voice.formants / 1.3), q)
        shape = [(0, 0), (0.003, 1), (c_len, 0.2)] if c_len < 0.05 else [(0, 0), (0.02, 0.8), (c_len, 0.3)]
        dsp.mix(out, dsp.multiply(burst, dsp.envelope(c_len, shape)), 0, 0.5 if c_voiced else 0.7)
        lead = c_len * (0.6 if c_voiced else 0.85)
    vowel_len = s.length - lead
    release = min(0.05, vowel_len * 0.35)
    env = dsp.envelope(vowel_len, [(0, 0), (0.015, 1), (vowel_len - release, 0.85), (vowel_len, 0)])
    table = vowel_table(s.vowel, f0 * 2 ** (s.slide / 24), voice)
    vowel = voiced(voice, table, f0, s.slide, vowel_len, rng, env)
    if voice.breath:
        air = dsp.bandpass(dsp.noise(vowel_len, rng), VOWELS[s.vowel][1][0] * voice.formants, 1.2)
        dsp.mix(vowel, dsp.multiply(air, env), 0, voice.breath * 2.5)
    dsp.mix(out, vowel, lead, 1.0)
    if s.closing:
        hum = vowel_table("u", f0, voice)
        t = 0.09
        dsp.mix(out, dsp.lowpass(voiced(voice, hum, f0 * 2 ** (s.slide / 12), -1, t, rng,
                                        dsp.envelope(t, [(0, 0.5), (0.06, 0.4), (t, 0)])), 600), s.length - 0.02)
    return [v * s.loud for v in out]


def speak(voice: Voice, syllables: list[Syllable], rng: random.Random) -> list[float]:
    out: list[float] = []
    for s in syllables:
        dsp.mix(out, syllable_sound(voice, s, rng), s.at)
    out.extend([0.0] * dsp.samples(0.08))
    if voice.muffle:
        out = dsp.lowpass(dsp.lowpass(out, voice.muffle), voice.muffle * 1.5)
    if voice.bubbles:
        from sounds.recipes import bubbles

        t = dsp.seconds(len(out))
        dsp.mix(out, bubbles(rng, t, 6 * voice.bubbles, 500, 1400, 0.04), 0, 0.35)
    if voice.echo:
        out = dsp.echo(out, 0.09, voice.echo, 0.25)
    return out
