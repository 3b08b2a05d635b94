"""Signals as lists of floats at one sample rate, and the few operations that every sound is made of.

Everything here is plain Python: a sound of the game is short, and a loop of a few passes over it costs well under
a second. Samples lie in -1..1; the level of a finished sound is set once, by `finish`.
"""
import math
import operator
import random
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi

# Peaks are set a little under the pack's ceiling of -3 dBFS: encoding can raise a peak by a few tenths of a dB.
EFFECT_PEAK_DB = -3.8
# A ramp this long at each end keeps a sound from starting or stopping with a click.
EDGE_SECONDS = 0.006


def seconds(n: int) -> float:
    return n / RATE


def samples(t: float) -> int:
    return max(0, int(round(t * RATE)))


def db(value: float) -> float:
    return 10 ** (value / 20)


def silence(t: float) -> list[float]:
    return [0.0] * samples(t)


def mix(dst: list[float], src: list[float], at: float = 0.0, gain: float = 1.0) -> list[float]:
    """Adds `src` into `dst` from `at` seconds on, growing `dst` when `src` reaches past its end."""
    start = samples(at)
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    if gain != 1.0:
        src = scale(src, gain)
    dst[start:end] = map(operator.add, dst[start:end], src)
    return dst


def scale(x: list[float], gain: float) -> list[float]:
    return [v * gain for v in x]


def multiply(x: list[float], env: list[float]) -> list[float]:
    return list(map(operator.mul, x, env))


# --- sources ---


def tone(freq, t: float, shape: str = "sine", phase: float = 0.0) -> list[float]:
    """An oscillator whose frequency is a number or a function of time in seconds."""
    n = samples(t)
    out = [0.0] * n
    f = freq if callable(freq) else (lambda _t, c=freq: c)
    ph = phase
    step = 0.0
    for i in range(n):
        if i % 16 == 0:  # a frequency that moves is followed every 16 samples
            step = f(i / RATE) / RATE
        ph += step
        p = ph - math.floor(ph)
        if shape == "sine":
            out[i] = math.sin(TAU * p)
        elif shape == "triangle":
            out[i] = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        else:  # a soft square: rounder than a true one, and no buzz
            out[i] = math.tanh(3 * math.sin(TAU * p)) * 0.8
    return out


def glide(f0: float, f1: float, t: float, curve: float = 1.0):
    """A frequency that moves from f0 to f1 over t seconds, exponentially in pitch; `curve` > 1 moves late."""
    ratio = f1 / f0

    def f(now: float) -> float:
        u = min(1.0, now / t) if t > 0 else 1.0
        return f0 * ratio ** (u ** curve)

    return f


def noise(t: float, rng: random.Random) -> list[float]:
    r = rng.random
    return [2 * r() - 1 for _ in range(samples(t))]


def ring(freq: float, t: float, decay: float, phase: float = 0.0) -> list[float]:
    """A struck partial: a sine that dies away by 60 dB in `decay` seconds (a two-pole resonator's ringing)."""
    n = samples(t)
    r = math.exp(math.log(0.001) / (decay * RATE))
    w = TAU * freq / RATE
    c = 2 * r * math.cos(w)
    rr = r * r
    y1 = math.sin(phase)
    y2 = math.sin(phase - w) / r
    out = [0.0] * n
    for i in range(n):
        y = c * y1 - rr * y2
        out[i] = y1
        y2, y1 = y1, y
    return out


# --- shaping ---


def envelope(t: float, points: list[tuple[float, float]]) -> list[float]:
    """Straight lines between (time, level) points; before the first and after the last the level holds."""
    n = samples(t)
    out: list[float] = [points[0][1]] * min(n, samples(points[0][0]))
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        a, b = samples(t0), min(n, samples(t1))
        if b > a:
            step = (v1 - v0) / (b - a)
            out.extend(v0 + step * i for i in range(b - a))
    out.extend([points[-1][1]] * (n - len(out)))
    return out[:n]


def decay(t: float, attack: float, half_life: float) -> list[float]:
    """A quick rise, then a fall that halves every `half_life` seconds."""
    n = samples(t)
    a = max(1, samples(attack))
    fall = 0.5 ** (1 / max(1e-4, half_life * RATE))
    out = [i / a for i in range(min(a, n))]
    level = 1.0
    for _ in range(n - len(out)):
        out.append(level)
        level *= fall
    return out


def fade(x: list[float], fade_in: float = EDGE_SECONDS, fade_out: float = EDGE_SECONDS) -> list[float]:
    n = len(x)
    a = min(n // 2, max(1, samples(fade_in)))
    b = min(n // 2, max(1, samples(fade_out)))
    for i in range(a):
        x[i] *= math.sin(0.5 * math.pi * i / a) ** 2
    for i in range(b):
        x[n - 1 - i] *= math.sin(0.5 * math.pi * i / b) ** 2
    return x


# --- filters ---


def lowpass(x: list[float], cutoff: float) -> list[float]:
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x: list[float], cutoff: float) -> list[float]:
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x: list[float], centre, q: float = 2.0) -> list[float]:
    """A resonant band (constant peak gain); `centre` is a number or a function of time, retuned every 32 samples."""
    f = centre if callable(centre) else (lambda _t, c=centre: c)
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    b0 = a1 = a2 = 0.0
    for i, v in enumerate(x):
        if i % 32 == 0:
            w = TAU * min(0.45 * RATE, max(20.0, f(i / RATE))) / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0 = alpha / norm
            a1 = -2 * math.cos(w) / norm
            a2 = (1 - alpha) / norm
        y = b0 * (v - x2) - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def echo(x: list[float], delay: float, feedback: float, tail: float = 0.0) -> list[float]:
    """A soft room: repeats `delay` seconds apart, each `feedback` as loud, darkened a little each time."""
    d = max(1, samples(delay))
    out = x + [0.0] * samples(tail)
    y = 0.0
    for i in range(d, len(out)):
        y += 0.5 * (out[i - d] - y)
        out[i] += feedback * y
    return out


# --- finishing ---


def peak(x) -> float:
    return max(max(x, default=0.0), -min(x, default=0.0))


def normalise(x: list[float], peak_db: float) -> list[float]:
    p = peak(x)
    if p == 0:
        raise ValueError("the sound is silent")
    return scale(x, db(peak_db) / p)


def seamless(x: list[float], overlap: float) -> list[float]:
    """Folds the last `overlap` seconds onto the start, so that the sound loops without a seam."""
    m = samples(overlap)
    body = x[: len(x) - m]
    tail = x[len(x) - m :]
    for i in range(m):
        u = i / m
        body[i] = body[i] * math.sin(0.5 * math.pi * u) + tail[i] * math.cos(0.5 * math.pi * u)
    return body


def write_wav(path: Path, x: list[float], rate: int = RATE, channels: int = 1) -> None:
    pcm = array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in x))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def read_wav(path: Path) -> tuple[array, int, int]:
    """The samples as 16-bit integers, interleaved, with the rate and the channel count."""
    with wave.open(str(path), "rb") as w:
        pcm = array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
        return pcm, w.getframerate(), w.getnchannels()


def encode(wav: Path, mp3: Path, kbps: int, gain: float = 1.0, quality: int = 7) -> None:
    """Writes the MP3, scaling the samples by `gain` on the way. LAME's `quality` 7 is its quick search: at these
    bit rates it sounds no different and costs half the time."""
    mp3.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", str(quality), "--scale", f"{gain:.5f}", "-b",
                    str(kbps), str(wav), str(mp3)], check=True)


def write_mp3(path: Path, x: list[float], kbps: int = 48) -> None:
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "sound.wav"
        write_wav(wav, x)
        encode(wav, path, kbps)
