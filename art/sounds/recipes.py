"""The effect recipes: a handful of ways of making a sound, each tuned by its parameters.

Every recipe takes a random generator first (for the noise in it) and returns samples at `dsp.RATE`. An effect of the
table is one or more recipes laid at times; `effects.py` names which.
"""
import math
import random

from sounds import dsp

# Partials of struck things, as (frequency ratio, loudness, decay factor).
TIMBRES = {
    "bell": ((1.0, 1.0, 1.0), (2.76, 0.45, 0.55), (5.40, 0.20, 0.30), (8.93, 0.08, 0.2)),
    "marimba": ((1.0, 1.0, 1.0), (3.93, 0.30, 0.25), (9.2, 0.06, 0.1)),
    "glass": ((1.0, 1.0, 1.0), (2.32, 0.35, 0.8), (4.25, 0.18, 0.6), (6.63, 0.1, 0.4)),
    "musicbox": ((1.0, 1.0, 1.0), (2.0, 0.25, 0.6), (3.0, 0.10, 0.4), (5.1, 0.05, 0.3)),
    "wood": ((1.0, 1.0, 1.0), (2.57, 0.35, 0.35), (4.9, 0.12, 0.2)),
    "coin": ((1.0, 1.0, 1.0), (1.47, 0.7, 0.9), (2.09, 0.5, 0.7), (2.74, 0.35, 0.5), (3.6, 0.2, 0.4)),
}


def strike(rng: random.Random, freq: float, decay: float = 0.5, timbre: str = "bell", t: float | None = None,
           attack: float = 0.002) -> list[float]:
    """One struck note: a bell, a marimba bar, a glass, a music box tine, a wooden block or a coin."""
    length = t if t is not None else decay * 1.1
    out = [0.0] * dsp.samples(length)
    for ratio, loud, dk in TIMBRES[timbre]:
        f = freq * ratio * (1 + 0.002 * (rng.random() - 0.5))
        if f > 0.45 * dsp.RATE:
            continue
        dsp.mix(out, dsp.ring(f, length, max(0.02, decay * dk), rng.random() * 0.3), 0, loud)
    a = max(1, dsp.samples(attack))
    for i in range(min(a, len(out))):
        out[i] *= i / a
    return out


def chime(rng: random.Random, notes: list[float], step: float = 0.09, decay: float = 0.6, timbre: str = "bell",
          t: float | None = None, accent: float = 1.0, echo: float = 0.0) -> list[float]:
    """A figure of struck notes `step` seconds apart; `accent` is the loudness of the last note against the others."""
    length = t if t is not None else step * (len(notes) - 1) + decay * 1.1
    out = dsp.silence(length)
    for i, f in enumerate(notes):
        gain = accent if i == len(notes) - 1 else 1.0
        dsp.mix(out, strike(rng, f, decay, timbre, max(0.05, length - i * step)), i * step, gain)
    if echo:
        out = dsp.echo(out, 0.11, echo)[: len(out)]
    return out


def thump(rng: random.Random, freq: float = 160, drop: float = 0.5, t: float = 0.16, body: float = 0.05,
          click: float = 0.4, click_tone: float = 2500, wood: float = 0.0) -> list[float]:
    """A short knock: a body that falls in pitch and dies in `body` seconds, and a noisy click on top."""
    n = dsp.samples(t)
    body_wave = dsp.tone(dsp.glide(freq, freq * drop, body * 2, 0.7), t)
    env = dsp.decay(t, 0.001, body * 0.35)
    out = dsp.multiply(body_wave, env)
    if click:
        burst = dsp.multiply(dsp.noise(t, rng), dsp.decay(t, 0.0005, 0.004))
        dsp.mix(out, dsp.bandpass(burst, click_tone, 1.2), 0, click * 3)
    if wood:
        dsp.mix(out, strike(rng, freq * 3.1, body * 2.5, "wood", t), 0, wood)
    return out[:n]


def swoop(rng: random.Random, f0: float, f1: float, t: float = 0.25, shape: str = "sine", curve: float = 1.0,
          attack: float = 0.01, release: float = 0.08, vibrato: float = 0.0, vibrato_rate: float = 7.0,
          breath: float = 0.0) -> list[float]:
    """A tone that slides: pops, boings, whistles, rising and falling signals."""
    base = dsp.glide(f0, f1, t, curve)

    def freq(now: float) -> float:
        return base(now) * (1 + vibrato * math.sin(dsp.TAU * vibrato_rate * now))

    out = dsp.tone(freq, t, shape)
    env = dsp.envelope(t, [(0, 0), (attack, 1), (max(attack, t - release), 0.8), (t, 0)])
    out = dsp.multiply(out, env)
    if breath:
        air = dsp.bandpass(dsp.noise(t, rng), lambda now: base(now) * 2, 3)
        dsp.mix(out, dsp.multiply(air, env), 0, breath * 2)
    return out


def hiss(rng: random.Random, t: float, bands: list[tuple[float, float, float]], shape: list[tuple[float, float]],
         sweep: float = 1.0, crackle: float = 0.0, crackle_tone: float = 4000, flutter: float = 0.0,
         flutter_rate: float = 5.0) -> list[float]:
    """Shaped noise: sizzle, steam, fire, water and air. `bands` are (centre, q, gain); the centres move by the
    factor `sweep` over the sound; `crackle` is pops per second; `flutter` wobbles the loudness at `flutter_rate`."""
    white = dsp.noise(t, rng)
    out = dsp.silence(t)
    for centre, q, gain in bands:
        if q <= 0:
            band = dsp.lowpass(white, centre)
        else:
            band = dsp.bandpass(white, dsp.glide(centre, centre * sweep, t), q)
        dsp.mix(out, band, 0, gain)
    if crackle:
        pops = dsp.silence(t)
        count = int(crackle * t)
        for _ in range(count):
            at = rng.random() * t
            size = 0.3 + rng.random()
            burst = dsp.multiply(dsp.noise(0.006, rng), dsp.decay(0.006, 0.0003, 0.0012))
            dsp.mix(pops, burst, at, size)
        dsp.mix(out, dsp.bandpass(pops, crackle_tone, 1.5), 0, 1.5)
    env = dsp.envelope(t, shape)
    if flutter:
        phase = rng.random() * dsp.TAU
        env = [e * (1 - flutter * 0.5 * (1 + math.sin(dsp.TAU * flutter_rate * i / dsp.RATE + phase)))
               for i, e in enumerate(env)]
    return dsp.multiply(out, env)


def bubbles(rng: random.Random, t: float, rate: float, low: float, high: float, size: float = 0.03,
            rise: float = 1.6, shape: list[tuple[float, float]] | None = None) -> list[float]:
    """Water: bubbles, each a short sine that rises in pitch as it closes, `rate` a second."""
    out = dsp.silence(t)
    count = max(1, int(rate * t))
    env = dsp.envelope(t, shape or [(0, 1), (t, 1)])
    for _ in range(count):
        at = rng.random() * max(0.0, t - size * 2)
        f = low * (high / low) ** rng.random()
        d = size * (0.6 + 0.8 * rng.random())
        b = dsp.multiply(dsp.tone(dsp.glide(f, f * rise, d), d), dsp.decay(d, 0.002, d * 0.25))
        dsp.mix(out, b, at, env[min(len(env) - 1, dsp.samples(at))] * (0.4 + 0.6 * rng.random()))
    return out


def grains(rng: random.Random, t: float, rate: float, low: float, high: float, size: float = 0.008,
           shape: list[tuple[float, float]] | None = None, q: float = 2.0) -> list[float]:
    """Many tiny ticks, `rate` a second: salt, rice, sand, crumbs, a rustle."""
    out = dsp.silence(t)
    env = dsp.envelope(t, shape or [(0, 1), (t, 1)])
    count = max(1, int(rate * t))
    for _ in range(count):
        at = rng.random() * max(0.0, t - size)
        burst = dsp.multiply(dsp.noise(size, rng), dsp.decay(size, 0.0004, size * 0.2))
        f = low * (high / low) ** rng.random()
        dsp.mix(out, dsp.bandpass(burst, f, q), at, env[min(len(env) - 1, dsp.samples(at))] * (0.3 + rng.random()))
    return out


def crunch(rng: random.Random, t: float, bites: int, tone: float = 1800, spread: float = 0.8, size: float = 0.05,
           body: float = 0.0) -> list[float]:
    """Crisp things breaking: a few noisy bursts made of crackles, with an optional low knock under each."""
    out = dsp.silence(t)
    for k in range(bites):
        at = (k + 0.3 * rng.random()) * (t - size) / max(1, bites)
        burst = grains(rng, size, 900, tone * (1 - spread / 2), tone * (1 + spread), 0.004,
                       [(0, 1), (size, 0.1)], 1.5)
        dsp.mix(out, burst, at, 1.0 - 0.3 * rng.random())
        if body:
            dsp.mix(out, thump(rng, 110 + 40 * rng.random(), 0.6, size, 0.03, 0), at, body)
    return out


def ticks(rng: random.Random, t: float, interval: float, tick: float = 2600, tock: float = 1900,
          body: float = 0.012) -> list[float]:
    """A clock: alternating tick and tock, evenly spaced (a whole number of them fills `t`)."""
    out = dsp.silence(t)
    k = 0
    while k * interval < t - 0.02:
        f = tick if k % 2 == 0 else tock
        dsp.mix(out, strike(rng, f, body * 6, "wood", min(0.1, t - k * interval)), k * interval, 1.0)
        dsp.mix(out, thump(rng, f / 4, 0.8, min(0.04, t - k * interval), body, 0.6, f * 1.5), k * interval, 0.5)
        k += 1
    return out


def hum(rng: random.Random, t: float, freq: float, shape: list[tuple[float, float]], wobble: float = 0.0,
        buzz: float = 0.3, air: float = 0.2) -> list[float]:
    """A machine's soft hum: a low tone with a few harmonics, and a breath of air over it."""
    out = dsp.silence(t)
    for k, g in ((1, 1.0), (2, 0.5 * buzz + 0.2), (3, 0.3 * buzz)):
        f = freq * k
        wave = dsp.tone(lambda now, f=f: f * (1 + wobble * math.sin(dsp.TAU * 0.7 * now)), t)
        dsp.mix(out, wave, 0, g)
    dsp.mix(out, dsp.bandpass(dsp.noise(t, rng), freq * 6, 1.0), 0, air)
    return dsp.multiply(out, dsp.envelope(t, shape))


RECIPES = {f.__name__: f for f in (chime, strike, thump, swoop, hiss, bubbles, grains, crunch, ticks, hum)}
