"""Every effect of the game: one row for each file, made of recipes laid at times.

A row names the file (without "sound/" and ".mp3"), what it accompanies, and its layers. `loop` rows are folded so
that they repeat without a seam; their overlap is the value of `loop` in seconds. The noise in each row is seeded by
its file name, so a bake gives the same sound every time and no two rows alike.
"""
import functools
import random
import re
import zlib
from dataclasses import dataclass
from pathlib import Path

from kit.job import Job
from sounds import dsp
from sounds.recipes import RECIPES

NOTE_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def N(name: str) -> float:
    """The frequency of a note such as "A4", "F#5" or "Bb3"."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        step, rest = step + 1, rest[1:]
    elif rest[0] == "b":
        step, rest = step - 1, rest[1:]
    return 440.0 * 2 ** ((step + 12 * (int(rest) - 4)) / 12)


def notes(names: str) -> list[float]:
    return [N(n) for n in names.split()]


@dataclass(frozen=True)
class Layer:
    recipe: str
    at: float
    gain: float
    params: tuple


def L(recipe: str, at: float = 0.0, gain: float = 1.0, **params) -> Layer:
    return Layer(recipe, at, gain, tuple(sorted(params.items())))


@dataclass(frozen=True)
class Effect:
    name: str
    accompanies: str
    layers: tuple[Layer, ...]
    loop: float = 0.0  # overlap folded onto the start, in seconds; 0 for a sound that plays once
    loudness: float = -16.0  # RMS ceiling in dBFS, so that a long noise is no louder than a knock
    kbps: int = 48

    @property
    def file(self) -> str:
        return f"sound/{self.name}.mp3"


def fx(name: str, accompanies: str, *layers: Layer, loop: float = 0.0, loudness: float = -16.0) -> Effect:
    return Effect(name, accompanies, tuple(layers), loop, loudness)


def render(effect: Effect) -> list[float]:
    rng = random.Random(zlib.crc32(effect.name.encode()))
    out: list[float] = []
    for layer in effect.layers:
        part = RECIPES[layer.recipe](rng, **dict(layer.params))
        dsp.mix(out, part, layer.at, layer.gain)
    if effect.loop:
        out = dsp.seamless(out, effect.loop)
    else:
        out = dsp.fade(out, dsp.EDGE_SECONDS, 0.02)
    out = dsp.normalise(out, dsp.EFFECT_PEAK_DB)
    rms = (sum(v * v for v in out) / len(out)) ** 0.5
    ceiling = dsp.db(effect.loudness)
    return dsp.scale(out, ceiling / rms) if rms > ceiling else out


def bake(name: str, pack: Path) -> None:
    effect = BY_NAME[name]
    dsp.write_mp3(pack / effect.file, render(effect), effect.kbps)


# Shapes of loudness over time, (seconds, level).
def swell(t: float, up: float = 0.3, down: float = 0.3) -> list[tuple[float, float]]:
    return [(0, 0), (t * up, 1), (t * (1 - down), 1), (t, 0)]


def steady(t: float) -> list[tuple[float, float]]:
    return [(0, 1), (t, 1)]


def burst(t: float, attack: float = 0.01) -> list[tuple[float, float]]:
    return [(0, 0), (attack, 1), (t * 0.3, 0.5), (t, 0)]


SIZZLE = [(5200, 1.2, 1.0), (8200, 1.5, 0.8), (2600, 1.0, 0.25)]
STEAM = [(3200, 0.7, 1.0), (7000, 1.0, 0.6)]
FLAME = [(350, 0, 1.0), (900, 0.8, 0.5), (2200, 1.0, 0.15)]
AIR = [(1200, 1.2, 1.0), (3000, 1.0, 0.4)]
SPLASH = [(1500, 0.8, 1.0), (4500, 1.0, 0.5)]
CLOTH = [(2500, 0.8, 1.0), (6000, 1.0, 0.4)]
SEA = [(400, 0, 1.0), (1200, 0.7, 0.35), (3500, 1.0, 0.12)]


def whoosh(t: float, low: float, high: float, at: float = 0.0, gain: float = 1.0) -> Layer:
    return L("hiss", at, gain, t=t, bands=[(low, 1.5, 1.0), (low * 2.2, 1.5, 0.4)], shape=swell(t, 0.45, 0.5),
             sweep=high / low)


EFFECTS: tuple[Effect, ...] = (
    # --- the interface and what every mini-game shares ---
    fx("touch", "a finger takes an item",
       L("thump", freq=620, drop=0.75, t=0.12, body=0.03, click=0.25, click_tone=3500),
       L("strike", gain=0.25, freq=N("E6"), decay=0.12, timbre="marimba")),
    fx("move", "a tray or a page slides in or out", whoosh(0.42, 700, 2000)),
    fx("touch_1", "food lifted or set down by tongs and tools",
       L("swoop", f0=420, f1=210, t=0.09, release=0.05), L("thump", gain=0.6, freq=240, t=0.1, body=0.03,
                                                          click=0.2)),
    fx("food_right", "a piece lands in its right place", L("chime", notes=notes("C6 G6"), step=0.08, decay=0.35,
                                                            timbre="marimba")),
    fx("wrong", "a step not done: a soft, friendly 'uh-oh'",
       L("swoop", f0=N("E5"), f1=N("D5"), t=0.16, shape="triangle", release=0.06),
       L("swoop", at=0.2, f0=N("C5"), f1=N("A4"), t=0.32, shape="triangle", release=0.2, vibrato=0.01)),
    fx("rolling", "the swap button turns round", L("grains", t=0.55, rate=60, low=1400, high=2600, size=0.01,
                                                    shape=swell(0.55, 0.2, 0.5), q=4),
       L("swoop", gain=0.4, f0=300, f1=700, t=0.5, release=0.2)),
    fx("whoosh3", "an item flies back home; a hand comes in or goes out", whoosh(0.3, 900, 2600)),
    *(fx(f"grade{k}", f"the {k}th light of the result screen",
         L("chime", notes=[N(n)], decay=0.7 + 0.04 * k, timbre="bell"),
         L("chime", gain=0.35, notes=[N(n) * 2], decay=0.25, timbre="glass"))
      for k, n in enumerate(("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6"), 1)),
    fx("grade10", "the tenth and last light: a full chord and a sparkle",
       L("chime", notes=notes("C6 E6 G6 C7"), step=0.05, decay=1.1, timbre="bell", accent=1.3),
       L("grains", gain=0.5, t=1.0, rate=40, low=5000, high=9000, size=0.006, shape=burst(1.0))),
    fx("click_6", "the begin button of the home page", L("thump", freq=900, drop=0.6, t=0.1, body=0.02, click=0.3),
       L("chime", gain=0.5, notes=notes("G5 C6 E6"), step=0.06, decay=0.3, timbre="marimba")),
    fx("voice_admin_countdown_3", "the count-down shows 3",
       L("chime", notes=[N("G5")], decay=0.45, timbre="marimba"), L("thump", gain=0.4, freq=300, t=0.1, body=0.03)),
    fx("voice_admin_countdown_2", "the count-down shows 2",
       L("chime", notes=[N("A5")], decay=0.45, timbre="marimba"), L("thump", gain=0.4, freq=320, t=0.1, body=0.03)),
    fx("voice_admin_countdown_1", "the count-down shows 1",
       L("chime", notes=[N("B5")], decay=0.45, timbre="marimba"), L("thump", gain=0.4, freq=340, t=0.1, body=0.03)),
    fx("voice_admin_countdown_go", "the count-down says go",
       L("chime", notes=notes("C6 E6 G6"), step=0.0, decay=0.9, timbre="marimba"),
       L("swoop", gain=0.3, f0=N("C5"), f1=N("C6"), t=0.25, release=0.1)),
    fx("bubble3", "a speech bubble pops up", L("swoop", f0=380, f1=950, t=0.12, curve=0.6, release=0.05),
       L("bubbles", at=0.08, gain=0.5, t=0.2, rate=25, low=900, high=1800)),
    fx("ui", "a plain interface tap", L("thump", freq=1100, drop=0.8, t=0.07, body=0.015, click=0.15)),
    fx("click_8", "the piggy bank counts a coin", L("thump", freq=1300, drop=0.9, t=0.08, body=0.015, click=0.2),
       L("strike", gain=0.5, freq=N("A6"), decay=0.2, timbre="coin")),
    fx("brumo", "the title bounces in on the home page",
       L("swoop", f0=110, f1=330, t=0.5, curve=1.5, release=0.2, vibrato=0.03, vibrato_rate=12),
       L("chime", at=0.45, notes=notes("G5 C6"), step=0.1, decay=0.5, timbre="marimba")),
    fx("fry_5", "food tossed in the hot wok", L("hiss", t=0.9, bands=SIZZLE, shape=burst(0.9, 0.02), crackle=90)),
    fx("button", "a button pressed", L("thump", freq=700, drop=0.6, t=0.12, body=0.025, click=0.35),
       L("swoop", gain=0.3, f0=700, f1=1000, t=0.06, release=0.03)),
    fx("camera", "a snapshot is taken", L("thump", freq=2000, drop=0.8, t=0.05, body=0.008, click=0.8,
                                          click_tone=4000),
       L("hiss", at=0.04, gain=0.6, t=0.16, bands=[(3000, 1.5, 1)], shape=swell(0.16, 0.1, 0.3), sweep=1.8),
       L("thump", at=0.2, freq=1500, drop=0.7, t=0.06, body=0.01, click=0.8, click_tone=3000)),
    fx("temp_clock_end", "the clock rings: time is up",
       L("chime", notes=notes("E6 C6 E6 C6"), step=0.14, decay=0.5, timbre="bell")),
    fx("temp_clock_next", "the clock ticks faster in its last turn (looped)",
       L("ticks", t=1.1, interval=0.25, tick=2900, tock=2300), loop=0.1, loudness=-20),
    fx("temp_clock_start", "the clock ticks (looped)", L("ticks", t=2.1, interval=0.5, tick=2400, tock=1800),
       loop=0.1, loudness=-21),
    fx("close", "a dialog closes", L("swoop", f0=900, f1=380, t=0.16, release=0.06),
       L("thump", at=0.12, gain=0.5, freq=400, t=0.08, body=0.02)),
    fx("temp_item_intro", "a new item is shown", L("chime", notes=notes("G5 B5 D6 G6"), step=0.06, decay=0.5,
                                                    timbre="glass")),
    fx("popup", "a dialog or the piggy bank pops up", L("swoop", f0=300, f1=820, t=0.15, curve=0.7),
       L("chime", at=0.1, gain=0.4, notes=[N("E6")], decay=0.3, timbre="marimba")),
    fx("return", "a tool or the clock comes in", whoosh(0.25, 1200, 700),
       L("thump", at=0.22, gain=0.7, freq=300, t=0.1, body=0.03, wood=0.5)),
    # --- kitchen appliances and cutting ---
    fx("ovenopen", "the oven door opens", L("thump", freq=180, drop=0.7, t=0.2, body=0.06, click=0.3, wood=0.3),
       L("swoop", at=0.05, gain=0.25, f0=260, f1=420, t=0.35, shape="triangle", vibrato=0.02, vibrato_rate=30)),
    fx("ovenclose", "the oven door shuts", L("swoop", gain=0.2, f0=380, f1=240, t=0.2, shape="triangle"),
       L("thump", at=0.18, freq=130, drop=0.6, t=0.3, body=0.08, click=0.6, click_tone=1500)),
    fx("ovenbutton", "the oven dial turns, notch by notch",
       *(L("thump", at=k * 0.07, gain=1 - 0.15 * k, freq=1800, drop=0.9, t=0.05, body=0.006, click=0.5,
           click_tone=3500) for k in range(3))),
    fx("ovenclick", "the oven switch clicks", L("thump", freq=1400, drop=0.7, t=0.08, body=0.01, click=0.9,
                                                click_tone=2500)),
    fx("ovenon", "the oven hums while it bakes",
       L("hum", t=6.0, freq=98, shape=swell(6.0, 0.05, 0.08), wobble=0.004, buzz=0.2, air=0.25)),
    fx("ovenend", "the oven is done: a friendly ding",
       L("chime", notes=notes("G6 E6"), step=0.25, decay=1.2, timbre="bell")),
    fx("fry_1", "oil sizzles in the pan (looped)", L("hiss", t=4.2, bands=SIZZLE, shape=steady(4.2), crackle=45,
                                                     flutter=0.2, flutter_rate=1.3), loop=0.4, loudness=-20),
    fx("fry_2", "food goes into hot oil: a burst of sizzle",
       L("hiss", t=1.4, bands=SIZZLE, shape=burst(1.4, 0.01), crackle=140), L("swoop", gain=0.2, f0=300, f1=150,
                                                                              t=0.1)),
    fx("cookerswitch", "the stove's knob clicks and the gas lights",
       L("thump", freq=1200, drop=0.7, t=0.08, body=0.01, click=0.8), L("hiss", at=0.05, gain=0.7, t=0.4,
                                                                        bands=FLAME, shape=burst(0.4, 0.02))),
    fx("cutfood_1", "a knife through a vegetable", L("crunch", t=0.18, bites=1, tone=2200),
       L("thump", gain=0.6, freq=170, t=0.12, body=0.03, click=0)),
    fx("cutfood_2", "a knife through a vegetable, lower", L("crunch", t=0.18, bites=1, tone=1700),
       L("thump", gain=0.7, freq=140, t=0.12, body=0.03, click=0)),
    fx("cutfood_3", "a knife through a vegetable, crisper", L("crunch", t=0.2, bites=2, tone=2600, size=0.04),
       L("thump", gain=0.5, freq=190, t=0.12, body=0.03, click=0)),
    fx("oil", "oil poured into the hot wok", L("bubbles", t=0.8, rate=40, low=500, high=1200, size=0.04),
       L("hiss", at=0.2, gain=0.8, t=1.2, bands=SIZZLE, shape=burst(1.2, 0.1), crackle=60)),
    fx("cutfood_4", "the saw cuts through the pork", L("crunch", t=0.35, bites=3, tone=1300, size=0.08, body=0.5)),
    fx("cutfood_5", "the saw cuts through the pork, once more", L("crunch", t=0.3, bites=2, tone=1100, size=0.09,
                                                                       body=0.6)),
    # --- visual-effect sounds ---
    fx("temp_vfx_correct01", "the next-step button: a bright swish up",
       L("chime", notes=notes("C6 E6 G6 C7"), step=0.05, decay=0.4, timbre="glass"), whoosh(0.3, 1500, 4000,
                                                                                             gain=0.4)),
    fx("end", "a step is finished: a short fanfare of bells",
       L("chime", notes=notes("G5 C6 E6 G6"), step=0.1, decay=0.9, timbre="bell", accent=1.2, t=1.3)),
    fx("twinkle3", "a small sparkle", L("chime", notes=notes("E7 B6"), step=0.05, decay=0.25, timbre="glass",
                                        t=0.4)),
    fx("twinkle2", "a sparkle of praise", L("chime", notes=notes("C6 E6 G6 B6 D7"), step=0.08, decay=1.2,
                                            timbre="glass", t=2.2),
       L("grains", gain=0.3, t=2.0, rate=25, low=6000, high=9500, size=0.006, shape=burst(2.0))),
    fx("cheer", "children cheer as the dish is done", L("hiss", t=2.0, bands=[(900, 1.5, 1), (1900, 2, 0.8)],
                                                        shape=swell(2.0, 0.1, 0.6), flutter=0.5, flutter_rate=9),
       *(L("swoop", at=0.05 * k, gain=0.35, f0=f, f1=f * 1.3, t=0.7, shape="triangle", vibrato=0.04,
           vibrato_rate=6 + k, breath=0.5) for k, f in enumerate((520, 610, 700, 780, 880))),
       L("grains", gain=0.6, t=1.8, rate=18, low=1200, high=3000, size=0.012, shape=swell(1.8, 0.1, 0.5))),
    fx("firework01", "a firework rises and bursts", L("swoop", f0=700, f1=2400, t=0.6, curve=1.2, breath=0.7,
                                                      release=0.05),
       L("thump", at=0.62, freq=90, drop=0.6, t=0.4, body=0.12, click=0.8, click_tone=1200),
       L("grains", at=0.65, t=1.1, rate=60, low=2500, high=7000, size=0.007, shape=burst(1.1, 0.05))),
    fx("firework02", "a firework bursts into glitter", L("thump", freq=110, drop=0.5, t=0.4, body=0.1, click=0.8,
                                                         click_tone=900),
       L("grains", at=0.05, t=1.4, rate=80, low=3000, high=9000, size=0.006, shape=burst(1.4, 0.1)),
       L("chime", at=0.1, gain=0.4, notes=notes("C7 G6 E7"), step=0.15, decay=0.5, timbre="glass")),
    fx("Effect_correct_01", "a star or a light shines out",
       L("chime", notes=notes("A5 E6 A6"), step=0.07, decay=0.8, timbre="glass", accent=1.2)),
    fx("salting", "salt or pepper shaken over the food", L("grains", t=0.6, rate=220, low=3500, high=8000,
                                                           size=0.005, shape=swell(0.6, 0.1, 0.4))),
    fx("peng", "food burns: a soft puff of smoke", L("hiss", t=0.7, bands=[(600, 0, 1), (1500, 0.8, 0.4)],
                                                     shape=burst(0.7, 0.02)),
       L("swoop", gain=0.4, f0=220, f1=110, t=0.25, shape="triangle")),
    fx("smork", "a puff of flour", L("hiss", t=0.5, bands=[(1800, 0.8, 1), (4000, 1, 0.5)], shape=burst(0.5, 0.01),
                                     sweep=0.6)),
    fx("fuel_gas", "the gas flame flares under the wok", L("hiss", t=1.0, bands=FLAME, shape=burst(1.0, 0.03),
                                                           crackle=30, crackle_tone=2500)),
    fx("twinkle4", "the step's stars twinkle in turn",
       L("chime", notes=notes("C6 G6 E6 C7 G6 E7"), step=0.32, decay=1.3, timbre="musicbox", t=3.3)),
    # --- the island ---
    fx("daytime", "the island by day: waves and gulls far off (looped)",
       L("hiss", t=12.5, bands=SEA, shape=steady(12.5), flutter=0.6, flutter_rate=0.16),
       *(L("swoop", at=a, gain=0.06, f0=f, f1=f * 0.7, t=0.35, shape="triangle", vibrato=0.05, vibrato_rate=18)
         for a, f in ((1.2, 1900), (1.7, 2100), (6.3, 1750), (9.8, 2000))), loop=1.5, loudness=-24),
    fx("night", "the island at night: soft waves and crickets (looped)",
       L("hiss", t=12.5, bands=SEA, shape=steady(12.5), flutter=0.7, flutter_rate=0.12),
       *(L("swoop", at=a, gain=0.05, f0=4200, f1=4300, t=0.12, vibrato=0.0, release=0.04)
         for a in [0.6 * k + 0.13 * (k % 3) for k in range(18)]), loop=1.5, loudness=-25),
    fx("ship1", "the boat comes in or leaves: water at the bow", L("hiss", t=2.5, bands=SPLASH,
                                                                   shape=swell(2.5, 0.3, 0.5), flutter=0.4),
       L("bubbles", gain=0.6, t=2.5, rate=16, low=300, high=700, size=0.05, shape=swell(2.5))),
    fx("ship2", "the boat is tapped: a cheerful horn", L("swoop", f0=N("G3"), f1=N("G3"), t=0.35, shape="square",
                                                         vibrato=0.004),
       L("swoop", at=0.42, f0=N("C4"), f1=N("C4"), t=0.6, shape="square", vibrato=0.006)),
    fx("decline", "the sun goes down", L("chime", notes=notes("G6 E6 C6 G5"), step=0.14, decay=0.8,
                                         timbre="musicbox")),
    fx("rise", "the sun or the moon comes up", L("chime", notes=notes("G5 C6 E6 G6"), step=0.14, decay=0.8,
                                                 timbre="musicbox"),
       L("swoop", gain=0.2, f0=N("C5"), f1=N("C6"), t=0.8, release=0.4)),
    fx("ray", "a bonus pops out and shines", L("chime", notes=notes("D6 F#6 A6 D7"), step=0.04, decay=0.7,
                                               timbre="glass"),
       L("swoop", gain=0.25, f0=1200, f1=3000, t=0.3, release=0.15)),
    *(fx(f"dropin{k}", f"the {k}th photo drops into the album",
         L("swoop", f0=f * 2.2, f1=f, t=0.12, release=0.05), L("thump", at=0.1, gain=0.6, freq=f / 2, t=0.1,
                                                              body=0.02, click=0.3),
         L("chime", at=0.12, gain=0.35, notes=[f * 2], decay=0.3, timbre="marimba"))
      for k, f in enumerate(notes("C5 D5 E5 G5 A5"), 1)),
    fx("ship", "the boat's engine putters", *(L("thump", at=0.16 * k, gain=0.7 + 0.3 * (k % 2), freq=95, drop=0.8,
                                                 t=0.16, body=0.05, click=0.2, click_tone=700)
                                               for k in range(18)),
       L("hiss", gain=0.4, t=2.9, bands=SPLASH, shape=swell(2.9, 0.2, 0.4))),
    fx("sit", "a guest sits down", L("thump", freq=150, drop=0.6, t=0.2, body=0.06, click=0.2, wood=0.4),
       L("swoop", at=0.03, gain=0.25, f0=500, f1=260, t=0.15, shape="triangle")),
    # --- kitchen and dressing room ---
    fx("cloth", "the wardrobe opens or closes: a rustle of clothes",
       L("hiss", t=0.6, bands=CLOTH, shape=swell(0.6, 0.2, 0.5), flutter=0.7, flutter_rate=14)),
    fx("cloth2", "a garment is put on", L("hiss", t=0.45, bands=CLOTH, shape=swell(0.45, 0.1, 0.5), sweep=0.7,
                                          flutter=0.5, flutter_rate=20),
       L("chime", at=0.3, gain=0.4, notes=notes("E6 A6"), step=0.07, decay=0.3, timbre="glass")),
    fx("shan1", "the chefs swap places", whoosh(0.35, 600, 1800), L("chime", at=0.2, gain=0.5,
                                                                    notes=notes("C6 F6"), step=0.08,
                                                                    decay=0.4, timbre="glass")),
    fx("shan2", "the kitchen opens out to the island", whoosh(0.5, 1800, 500),
       L("chime", at=0.1, gain=0.4, notes=notes("A6 E6 C6"), step=0.08, decay=0.45, timbre="glass")),
    # --- the steak ---
    fx("temp_hammer", "the hammer hits the meat", L("thump", freq=110, drop=0.6, t=0.22, body=0.05, click=0.3,
                                                     click_tone=900),
       L("hiss", gain=0.25, t=0.1, bands=[(700, 1, 1)], shape=burst(0.1, 0.002))),
    fx("temp_hammer_miss", "the hammer misses: a soft boing",
       L("swoop", f0=N("G4"), f1=N("D4"), t=0.35, shape="triangle", vibrato=0.04, vibrato_rate=14, release=0.2)),
    fx("temp_hammer_liquid", "the hammer hits wet meat", L("thump", freq=120, drop=0.6, t=0.2, body=0.05, click=0.2),
       L("bubbles", gain=0.8, t=0.25, rate=50, low=500, high=1400, size=0.025)),
    fx("brush", "the brush spreads sauce", L("hiss", t=0.5, bands=[(2500, 1, 1), (5500, 1.2, 0.4)],
                                             shape=swell(0.5, 0.3, 0.5), sweep=1.3, flutter=0.3, flutter_rate=8)),
    fx("fry_3", "the turner presses the meat onto the hot pan", L("hiss", t=5.3, bands=SIZZLE,
                                                                  shape=[(0, 0), (0.08, 1), (4.8, 0.9), (5.3, 0)],
                                                                  crackle=120, flutter=0.3, flutter_rate=2.1)),
    fx("pour", "sauce pumped onto the food (looped)", L("bubbles", t=3.2, rate=30, low=250, high=600, size=0.06,
                                                         rise=1.3),
       L("hiss", gain=0.6, t=3.2, bands=[(900, 1.5, 1)], shape=steady(3.2), flutter=0.5, flutter_rate=3),
       loop=0.3, loudness=-20),
    fx("cut1_1", "the pump pushes sauce out", L("swoop", f0=180, f1=120, t=0.3, shape="triangle"),
       L("bubbles", gain=0.7, t=0.35, rate=35, low=300, high=700, size=0.05)),
    fx("cut_2", "the pump pushes sauce out, again", L("swoop", f0=200, f1=140, t=0.25, shape="triangle"),
       L("bubbles", gain=0.7, t=0.3, rate=40, low=350, high=800, size=0.045)),
    fx("mayonnaise", "mayonnaise squeezed out", L("swoop", f0=160, f1=230, t=0.6, shape="triangle", vibrato=0.06,
                                                  vibrato_rate=11),
       L("bubbles", gain=0.5, t=0.6, rate=20, low=250, high=500, size=0.07, rise=1.2)),
    fx("bubble2", "an item pops onto the tray", L("swoop", f0=500, f1=1300, t=0.08, curve=0.5, release=0.03),
       L("thump", gain=0.3, freq=800, t=0.06, body=0.01)),
    fx("cut7", "the saw goes up", L("hiss", t=0.35, bands=[(1600, 2.5, 1), (3200, 2.5, 0.5)],
                                    shape=swell(0.35, 0.2, 0.3), sweep=1.4, flutter=0.4, flutter_rate=30)),
    fx("cut8", "the saw comes down", L("hiss", t=0.35, bands=[(2000, 2.5, 1), (4000, 2.5, 0.5)],
                                       shape=swell(0.35, 0.2, 0.3), sweep=0.7, flutter=0.4, flutter_rate=30)),
    fx("fish1", "the tongs grip the food", L("thump", freq=1500, drop=0.8, t=0.06, body=0.008, click=0.6),
       L("thump", at=0.05, gain=0.8, freq=1700, drop=0.8, t=0.06, body=0.008, click=0.6)),
    # --- the rice ---
    fx("click_3", "a rhythm icon tapped", L("chime", notes=[N("D6")], decay=0.25, timbre="wood"),
       L("thump", gain=0.4, freq=900, t=0.05, body=0.01)),
    fx("rice", "rice poured from the scoop (looped)", L("grains", t=3.0, rate=500, low=1800, high=5000,
                                                        size=0.006, shape=steady(3.0)),
       loop=0.3, loudness=-21),
    fx("water_5", "the topping poured over the rice (looped)",
       L("bubbles", t=3.0, rate=45, low=400, high=1100, size=0.04), L("hiss", gain=0.5, t=3.0,
                                                                     bands=[(1300, 1.2, 1)], shape=steady(3.0),
                                                                     flutter=0.4, flutter_rate=4),
       loop=0.3, loudness=-21),
    fx("leaf", "two leaves match", L("hiss", t=0.3, bands=CLOTH, shape=swell(0.3, 0.2, 0.5), sweep=1.5),
       L("chime", at=0.15, notes=notes("E6 G6"), step=0.07, decay=0.3, timbre="marimba")),
    fx("cover", "the steamer's lid goes on", L("thump", freq=300, drop=0.8, t=0.3, body=0.05, click=0.4, wood=0.6)),
    fx("steam", "steam rises from the steamer", L("hiss", t=2.2, bands=STEAM, shape=[(0, 0), (0.15, 1), (1.0, 0.6),
                                                                                     (2.2, 0)])),
    fx("down", "a piece drops into the wok", L("thump", freq=220, drop=0.5, t=0.18, body=0.04, click=0.2),
       L("hiss", at=0.03, gain=0.5, t=0.5, bands=SIZZLE, shape=burst(0.5))),
    fx("bubble", "a rhythm note enters its zone", L("swoop", f0=600, f1=1400, t=0.1, curve=0.6, release=0.04),
       L("swoop", at=0.09, gain=0.6, f0=900, f1=1800, t=0.08, release=0.04)),
    fx("brush3", "water or sauce poured into the wok", L("bubbles", t=0.9, rate=50, low=350, high=900, size=0.05),
       L("hiss", at=0.1, gain=0.6, t=0.9, bands=SIZZLE, shape=burst(0.9, 0.1), crackle=50)),
    fx("crash", "the turner knocks a piece in the wok", L("thump", freq=400, drop=0.7, t=0.15, body=0.03, click=0.6,
                                                          click_tone=3000),
       L("strike", gain=0.3, freq=1300, decay=0.3, timbre="coin")),
    fx("launch", "the vegetable is tossed up", L("swoop", f0=250, f1=900, t=0.4, curve=0.8, breath=0.5,
                                                 release=0.15), whoosh(0.4, 800, 2000, gain=0.5)),
    fx("time", "the first cut: time slows down", L("swoop", f0=900, f1=300, t=0.7, shape="triangle",
                                                   vibrato=0.02, vibrato_rate=5, release=0.3),
       L("chime", gain=0.3, notes=notes("B5 G5"), step=0.2, decay=0.6, timbre="glass")),
    fx("whoosh1", "the knife swishes through the air", whoosh(0.2, 1400, 3500)),
    fx("whoosh2", "the knife swishes back", whoosh(0.22, 3000, 1200)),
    fx("hit1", "a slice is cut in the air", L("crunch", t=0.15, bites=1, tone=2500, size=0.04),
       L("thump", gain=0.5, freq=260, t=0.1, body=0.02, click=0)),
    fx("hit2", "another slice is cut in the air", L("crunch", t=0.15, bites=1, tone=3000, size=0.035),
       L("thump", gain=0.5, freq=300, t=0.1, body=0.02, click=0)),
    fx("explode1", "the vegetable bursts into pieces", L("thump", freq=140, drop=0.5, t=0.3, body=0.08, click=0.4),
       L("crunch", t=0.5, bites=4, tone=2000, size=0.06),
       L("chime", at=0.2, gain=0.4, notes=notes("C6 E6 G6"), step=0.06, decay=0.5, timbre="marimba")),
    fx("explode2", "the vegetable bursts into pieces, bigger", L("thump", freq=120, drop=0.5, t=0.35, body=0.09,
                                                                 click=0.5),
       L("crunch", t=0.6, bites=5, tone=1700, size=0.06),
       L("chime", at=0.2, gain=0.4, notes=notes("D6 F#6 A6"), step=0.06, decay=0.5, timbre="marimba")),
    fx("cut6", "a spoon comes in", L("swoop", f0=700, f1=1100, t=0.18, release=0.06),
       L("strike", at=0.15, gain=0.5, freq=2200, decay=0.3, timbre="coin")),
    fx("dig", "the spoon scoops the pineapple", L("crunch", t=0.35, bites=2, tone=1400, size=0.1),
       L("bubbles", gain=0.5, t=0.35, rate=30, low=500, high=1000, size=0.03)),
    fx("ball", "a pineapple ball flies out", L("swoop", f0=300, f1=800, t=0.2, curve=0.7),
       L("thump", at=0.2, gain=0.6, freq=250, t=0.12, body=0.03)),
    fx("egg1", "the egg cracks", L("crunch", t=0.2, bites=2, tone=2800, size=0.03),
       L("thump", gain=0.5, freq=500, t=0.08, body=0.01)),
    fx("egg", "the egg slides into the pan", L("bubbles", t=0.5, rate=20, low=300, high=600, size=0.06),
       L("hiss", at=0.15, gain=0.8, t=1.0, bands=SIZZLE, shape=burst(1.0, 0.1), crackle=60)),
    # --- the pasta ---
    fx("water_1", "food drops into the boiling pot", L("thump", freq=200, drop=0.5, t=0.15, body=0.03, click=0.1),
       L("bubbles", t=0.6, rate=50, low=300, high=900, size=0.05), L("hiss", gain=0.4, t=0.4, bands=SPLASH,
                                                                       shape=burst(0.4))),
    fx("fire_4", "the gas flame under the pot (looped, louder with the flame)",
       L("hiss", t=3.5, bands=FLAME, shape=steady(3.5), crackle=12, crackle_tone=1800, flutter=0.25,
         flutter_rate=2.7), loop=0.4, loudness=-20),
    fx("noodles", "the noodles are stirred", L("hiss", t=0.6, bands=[(1800, 1.2, 1)], shape=swell(0.6), sweep=1.4),
       L("bubbles", gain=0.6, t=0.6, rate=40, low=400, high=900, size=0.04)),
    fx("place_2", "food is placed on the plate or in the wok", L("thump", freq=260, drop=0.6, t=0.14, body=0.03,
                                                                 click=0.2),
       L("chime", gain=0.3, notes=[N("G5")], decay=0.2, timbre="marimba")),
    fx("cheese", "cheese lands and melts", L("swoop", f0=330, f1=200, t=0.25, shape="triangle"),
       L("chime", at=0.2, gain=0.5, notes=notes("E6 G6 C7"), step=0.08, decay=0.4, timbre="glass", t=0.8)),
    fx("click_5", "the fire steps up or down", L("thump", freq=1100, drop=0.8, t=0.08, body=0.012, click=0.7),
       L("hiss", at=0.02, gain=0.5, t=0.3, bands=FLAME, shape=burst(0.3, 0.02))),
    fx("water_2", "the pot boils (looped)", L("bubbles", t=3.0, rate=70, low=200, high=700, size=0.06, rise=1.5),
       L("hiss", gain=0.3, t=3.0, bands=[(600, 0, 1)], shape=steady(3.0)), loop=0.3, loudness=-21),
    # --- the barbecue ---
    fx("fork", "a piece is speared on the skewer", L("thump", freq=500, drop=0.6, t=0.12, body=0.02, click=0.5,
                                                     click_tone=2000),
       L("crunch", gain=0.6, t=0.1, bites=1, tone=1200, size=0.04)),
    fx("throw", "a piece flies in", whoosh(0.3, 700, 1800)),
    fx("impale", "the piece slides down the skewer", L("swoop", f0=400, f1=250, t=0.2, shape="triangle"),
       L("thump", at=0.17, freq=300, t=0.1, body=0.02, click=0.3, wood=0.4)),
    fx("fire2", "the grill glows (looped)", L("hiss", t=4.0, bands=[(300, 0, 1), (1100, 0.8, 0.3)],
                                               shape=steady(4.0), crackle=22, crackle_tone=2200, flutter=0.2,
                                               flutter_rate=1.7),
       L("hiss", gain=0.25, t=4.0, bands=SIZZLE, shape=steady(4.0)), loop=0.4, loudness=-21),
    fx("wet", "a skewer dips into the sauce", L("bubbles", t=0.4, rate=40, low=250, high=600, size=0.06),
       L("swoop", gain=0.3, f0=250, f1=160, t=0.2, shape="triangle")),
    fx("take", "the skewer is lifted out", L("swoop", f0=300, f1=600, t=0.2), whoosh(0.25, 900, 1600, gain=0.5)),
    fx("shell", "the knife goes into the shell", L("crunch", t=0.25, bites=2, tone=3200, size=0.05),
       L("strike", gain=0.3, freq=1900, decay=0.2, timbre="coin")),
    fx("touch_3", "a sauce is chosen", L("thump", freq=800, drop=0.8, t=0.08, body=0.015, click=0.3),
       L("bubbles", at=0.03, gain=0.5, t=0.15, rate=20, low=600, high=1000)),
    fx("balloon2", "the shell pops open", L("swoop", f0=350, f1=1100, t=0.15, curve=0.5),
       L("chime", at=0.12, gain=0.5, notes=notes("G6 D7"), step=0.06, decay=0.4, timbre="glass")),
    fx("fish", "a fish scale flicks off", L("swoop", f0=1500, f1=2500, t=0.06, release=0.03),
       L("grains", gain=0.7, t=0.12, rate=80, low=4000, high=7000, size=0.005)),
    fx("put_down", "something is set down on the table", L("thump", freq=230, drop=0.7, t=0.16, body=0.04,
                                                           click=0.3, wood=0.4)),
    fx("brush4", "oil brushed over the grill", L("hiss", t=0.7, bands=[(2800, 1, 1), (6000, 1.2, 0.5)],
                                                 shape=swell(0.7, 0.3, 0.4), sweep=0.8, flutter=0.35,
                                                 flutter_rate=6)),
    fx("salting2", "spice shaken from the bottle", L("grains", t=0.7, rate=160, low=2500, high=6000, size=0.007,
                                                     shape=swell(0.7, 0.15, 0.4)),
       L("thump", gain=0.3, freq=400, t=0.06, body=0.01)),
    fx("fry_4", "the oiled grill flares up", L("hiss", t=1.2, bands=SIZZLE, shape=burst(1.2, 0.02), crackle=110),
       L("hiss", gain=0.5, t=1.0, bands=FLAME, shape=burst(1.0, 0.05))),
    # --- the salad ---
    fx("lettuce", "a lettuce leaf is torn", L("crunch", t=0.35, bites=3, tone=2400, size=0.08),
       L("hiss", gain=0.4, t=0.3, bands=CLOTH, shape=swell(0.3))),
    fx("fall", "a leaf drops into the bowl", L("swoop", f0=700, f1=350, t=0.25, shape="triangle"),
       L("hiss", at=0.15, gain=0.4, t=0.25, bands=CLOTH, shape=burst(0.25))),
    fx("salad1", "the salad is tossed", L("hiss", t=0.5, bands=CLOTH, shape=swell(0.5), flutter=0.6,
                                          flutter_rate=12), L("crunch", gain=0.4, t=0.5, bites=2, tone=2000)),
    fx("salad2", "the salad is tossed again", L("hiss", t=0.55, bands=[(2000, 0.8, 1), (5000, 1, 0.4)],
                                                shape=swell(0.55), flutter=0.6, flutter_rate=10),
       L("crunch", gain=0.4, t=0.55, bites=3, tone=1700)),
    fx("fruit", "a piece lands in the bowl", L("thump", freq=260, drop=0.6, t=0.2, body=0.04, click=0.2),
       L("chime", at=0.02, gain=0.3, notes=[N("A5")], decay=0.3, timbre="marimba", t=0.5)),
    fx("pull2", "a segment is pulled free", L("crunch", t=0.3, bites=2, tone=1500, size=0.1),
       L("swoop", gain=0.4, f0=300, f1=500, t=0.25, shape="triangle")),
    fx("cut2", "the papaya is grated", L("grains", t=0.5, rate=200, low=1500, high=4000, size=0.008,
                                         shape=swell(0.5, 0.2, 0.3)),
       L("hiss", gain=0.4, t=0.5, bands=[(2500, 2, 1)], shape=swell(0.5), flutter=0.5, flutter_rate=18)),
    fx("touch_2", "a salad ingredient is chosen", L("thump", freq=700, drop=0.8, t=0.1, body=0.02, click=0.3),
       L("chime", gain=0.4, notes=[N("C6")], decay=0.25, timbre="marimba")),
    fx("place_1", "an ingredient is placed in the bowl", L("thump", freq=300, drop=0.6, t=0.14, body=0.03,
                                                           click=0.2),
       L("chime", gain=0.3, notes=[N("E6")], decay=0.2, timbre="marimba")),
    # --- the soup ---
    fx("water_3", "food goes into the soup pot", L("thump", freq=180, drop=0.5, t=0.15, body=0.04, click=0.1),
       L("bubbles", t=0.7, rate=40, low=250, high=800, size=0.06)),
    fx("balloon", "a clam opens", L("swoop", f0=400, f1=900, t=0.12, curve=0.6),
       L("thump", at=0.1, gain=0.4, freq=700, t=0.06, body=0.01, click=0.3)),
    fx("soup", "the soup is stirred", L("bubbles", t=0.8, rate=35, low=300, high=700, size=0.06, rise=1.3),
       L("hiss", gain=0.4, t=0.8, bands=[(700, 1.5, 1)], shape=swell(0.8), sweep=1.3)),
    fx("click_2", "a tab or a kernel is picked", L("thump", freq=1000, drop=0.8, t=0.07, body=0.012, click=0.4),
       L("chime", gain=0.3, notes=[N("B5")], decay=0.15, timbre="wood")),
    fx("corn", "a corn kernel lands", L("thump", freq=900, drop=0.7, t=0.1, body=0.015, click=0.5,
                                        click_tone=4000, wood=0.3)),
    fx("twist", "the shrimp's head is twisted", L("crunch", t=0.3, bites=3, tone=1800, size=0.05),
       L("swoop", gain=0.3, f0=350, f1=250, t=0.3, shape="triangle")),
    fx("shrimp2", "the shrimp's head comes off", L("crunch", t=0.2, bites=1, tone=2200, size=0.06),
       L("swoop", at=0.05, gain=0.5, f0=400, f1=900, t=0.12, curve=0.6)),
    fx("shrimp", "the shrimp's shell is peeled", L("crunch", t=0.4, bites=4, tone=2600, size=0.05),
       L("hiss", gain=0.3, t=0.4, bands=CLOTH, shape=swell(0.4))),
    fx("sauce", "sauce is poured into the soup", L("bubbles", t=0.9, rate=30, low=200, high=500, size=0.07,
                                                   rise=1.2),
       L("hiss", gain=0.4, t=0.9, bands=[(800, 1.5, 1)], shape=swell(0.9, 0.1, 0.4))),
    # --- the drinks ---
    fx("cut3", "the peeler runs over the kiwi", L("grains", t=0.6, rate=150, low=1200, high=3000, size=0.01,
                                                  shape=swell(0.6, 0.2, 0.3)),
       L("hiss", gain=0.3, t=0.6, bands=[(1800, 2, 1)], shape=swell(0.6), flutter=0.5, flutter_rate=15)),
    fx("fruit2", "a fruit piece drops into the blender", L("thump", freq=350, drop=0.6, t=0.14, body=0.03,
                                                           click=0.3),
       L("strike", gain=0.4, freq=2400, decay=0.3, timbre="glass")),
    fx("lidclose", "the blender's lid closes", L("thump", freq=450, drop=0.8, t=0.18, body=0.04, click=0.5,
                                                 click_tone=2200),
       L("strike", gain=0.4, freq=1700, decay=0.3, timbre="glass")),
    fx("click_1", "the blender's button pressed", L("thump", freq=1200, drop=0.7, t=0.08, body=0.012, click=0.8)),
    fx("lid1", "the blender whirs too hard and the lid flies off",
       L("hum", t=0.6, freq=180, shape=[(0, 0.5), (0.4, 1), (0.6, 0)], buzz=0.8, air=0.4, wobble=0.05),
       L("swoop", at=0.4, f0=400, f1=1400, t=0.3, curve=0.6, breath=0.4)),
    fx("lid2", "the lid lands", L("thump", freq=350, drop=0.7, t=0.2, body=0.05, click=0.4),
       L("thump", at=0.15, gain=0.5, freq=380, drop=0.7, t=0.15, body=0.04, click=0.3)),
    fx("stir1", "the blender runs slowly", L("hum", t=1.5, freq=110, shape=swell(1.5, 0.1, 0.2), wobble=0.02,
                                             buzz=0.5, air=0.3),
       L("bubbles", gain=0.4, t=1.5, rate=20, low=300, high=700, size=0.05)),
    fx("stir2", "the blender runs faster", L("hum", t=1.5, freq=165, shape=swell(1.5, 0.1, 0.2), wobble=0.02,
                                             buzz=0.6, air=0.4),
       L("bubbles", gain=0.5, t=1.5, rate=35, low=400, high=900, size=0.04)),
    fx("stir3", "the blender runs fast", L("hum", t=1.5, freq=230, shape=swell(1.5, 0.1, 0.2), wobble=0.03,
                                           buzz=0.7, air=0.5),
       L("bubbles", gain=0.5, t=1.5, rate=55, low=500, high=1200, size=0.035)),
    fx("chocolate", "the chocolate is crushed", L("crunch", t=0.3, bites=2, tone=1600, size=0.08, body=0.6)),
    fx("cutfood", "the knife cuts the fruit", L("crunch", t=0.25, bites=2, tone=2000, size=0.06),
       L("thump", gain=0.6, freq=200, t=0.12, body=0.03, click=0)),
    fx("move2", "the cup belt rolls", L("grains", t=0.8, rate=40, low=600, high=1200, size=0.02,
                                        shape=swell(0.8, 0.2, 0.3), q=3),
       L("hum", gain=0.4, t=0.8, freq=75, shape=swell(0.8, 0.2, 0.3), buzz=0.2, air=0.1)),
    fx("cute_cup", "a cup is set in its place", L("thump", freq=500, drop=0.8, t=0.12, body=0.02, click=0.3),
       L("chime", gain=0.6, notes=notes("A5 E6"), step=0.07, decay=0.35, timbre="glass")),
    fx("water_4", "juice pours into the cup", L("bubbles", t=2.2, rate=55, low=500, high=1400, size=0.04),
       L("hiss", gain=0.5, t=2.2, bands=[(1500, 1.2, 1)], shape=steady(2.2), flutter=0.3, flutter_rate=5),
       loop=0.25, loudness=-20),
    fx("insert", "the pineapple's eye is hooked", L("crunch", t=0.15, bites=1, tone=2500, size=0.05),
       L("strike", gain=0.4, freq=2100, decay=0.2, timbre="coin")),
    fx("pineapple", "the hook shakes the eye loose", L("crunch", t=0.4, bites=3, tone=1900, size=0.07),
       L("swoop", gain=0.3, f0=500, f1=300, t=0.3, shape="triangle", vibrato=0.05, vibrato_rate=14)),
    fx("ice", "ice cubes rattle into the blender", *(L("strike", at=0.07 * k + 0.02 * (k % 2), gain=0.8 - 0.08 * k,
                                                       freq=f, decay=0.2, timbre="glass")
                                                     for k, f in enumerate((2600, 3100, 2300, 2900, 3400)))),
    fx("ice2", "ice tips into the cup", *(L("strike", at=0.05 * k, gain=0.9 - 0.08 * k, freq=f, decay=0.18,
                                            timbre="glass")
                                          for k, f in enumerate((3300, 2800, 3600, 2500, 3000, 3900, 2700)))),
    fx("icon1", "the first colour icon appears", L("chime", notes=notes("C6 G6"), step=0.08, decay=0.4,
                                                   timbre="musicbox")),
    fx("icon2", "the second colour icon appears", L("chime", notes=notes("E6 B6"), step=0.08, decay=0.4,
                                                    timbre="musicbox")),
    fx("icon3", "the third colour icon appears", L("chime", notes=notes("G6 D7"), step=0.08, decay=0.4,
                                                   timbre="musicbox")),
    fx("cast", "powder is shaken into the cup", L("grains", t=0.8, rate=260, low=2000, high=6000, size=0.006,
                                                  shape=swell(0.8, 0.1, 0.5)),
       L("swoop", gain=0.3, f0=600, f1=300, t=0.3, shape="triangle")),
    fx("water", "a bubble rises in the drink", L("swoop", f0=400, f1=1200, t=0.12, curve=0.6, release=0.04),
       L("bubbles", at=0.05, gain=0.5, t=0.3, rate=20, low=800, high=1600)),
    fx("glass", "the juicer cup is picked up", L("strike", freq=1900, decay=0.5, timbre="glass"),
       L("thump", gain=0.4, freq=600, t=0.06, body=0.01)),
    # --- the recipe book ---
    *(fx(f"phtot{k}", f"the {k}th photo of the page appears",
         L("thump", freq=1700, drop=0.8, t=0.05, body=0.008, click=0.5, click_tone=3500),
         L("chime", at=0.03, gain=0.5, notes=[f], decay=0.35, timbre="musicbox"))
      for k, f in enumerate(notes("G5 A5 C6 D6 E6"), 1)),
    fx("click_4", "a dish's photo is touched", L("thump", freq=900, drop=0.75, t=0.09, body=0.015, click=0.4),
       L("chime", gain=0.3, notes=[N("A5")], decay=0.2, timbre="wood")),
    fx("scroll", "the book's scroll unrolls", L("hiss", t=0.9, bands=[(1400, 0.9, 1), (3500, 1, 0.4)],
                                                shape=swell(0.9, 0.2, 0.4), sweep=1.5, flutter=0.3,
                                                flutter_rate=11),
       L("thump", at=0.8, gain=0.4, freq=200, t=0.1, body=0.03)),
    fx("move3", "the pictures slide in", whoosh(0.5, 500, 1600)),
    fx("nall", "the pin is pressed in", L("thump", freq=600, drop=0.6, t=0.14, body=0.02, click=0.7,
                                          click_tone=3000),
       L("strike", gain=0.3, freq=N("E6"), decay=0.3, timbre="coin")),
    # --- serving and the result ---
    fx("game", "the score lights run up (stopped when they end)",
       L("chime", notes=notes("C5 D5 E5 F5 G5 A5 B5 C6 D6 E6 F6 G6 A6 B6 C7"), step=0.18, decay=0.25,
         timbre="musicbox"), L("ticks", gain=0.3, t=2.9, interval=0.18, tick=3000, tock=2600)),
    fx("good", "the lights are done: the guest is pleased",
       L("chime", notes=notes("C6 E6 G6 C7 E7"), step=0.09, decay=1.0, timbre="bell", accent=1.3),
       L("grains", gain=0.3, t=1.4, rate=30, low=5000, high=9000, size=0.006, shape=burst(1.4))),
    fx("gift1", "the gift box comes in", L("swoop", f0=200, f1=500, t=0.3, curve=0.8),
       L("thump", at=0.28, freq=220, t=0.15, body=0.04, wood=0.5), L("chime", at=0.3, gain=0.4,
                                                                      notes=notes("G5 C6"), step=0.08, decay=0.4,
                                                                      timbre="bell")),
    fx("open", "the gift box opens", L("swoop", f0=300, f1=900, t=0.2, curve=0.7),
       L("chime", at=0.15, notes=notes("C6 E6 G6 B6 D7"), step=0.06, decay=0.8, timbre="glass")),
    fx("stamp", "the stamp thumps onto the photo", L("thump", freq=130, drop=0.6, t=0.25, body=0.06, click=0.6,
                                                     click_tone=1200, wood=0.3)),
    fx("open1", "the cloche is lifted from the dish", L("strike", freq=1050, decay=0.7, timbre="coin"),
       L("chime", at=0.1, gain=0.5, notes=notes("E6 A6"), step=0.1, decay=0.5, timbre="glass")),
    fx("open2", "the tray is put down before the guest", L("strike", freq=900, decay=0.4, timbre="coin"),
       L("thump", gain=0.8, freq=260, t=0.15, body=0.03, click=0.3)),
    fx("drink", "the guest drinks: gulp, gulp",
       *(L("swoop", at=0.3 * k, f0=220 + 20 * k, f1=120, t=0.14, release=0.06) for k in range(3)),
       L("bubbles", gain=0.4, t=1.0, rate=20, low=300, high=700, size=0.05)),
    # --- the piggy bank ---
    fx("coin3", "the piggy bank levels up", L("chime", notes=notes("C6 E6 G6 C7"), step=0.1, decay=0.7,
                                              timbre="coin", accent=1.2),
       L("grains", gain=0.3, t=1.0, rate=30, low=5000, high=9000, size=0.006, shape=burst(1.0))),
    fx("coin4", "the hammer taps the piggy bank", L("thump", freq=350, drop=0.7, t=0.15, body=0.03, click=0.4,
                                                    wood=0.3),
       L("strike", gain=0.3, freq=1500, decay=0.2, timbre="coin")),
    fx("glass1", "the piggy bank breaks open", L("crunch", t=0.5, bites=4, tone=3500, size=0.06),
       L("chime", gain=0.6, notes=notes("E7 C7 G6 E7"), step=0.05, decay=0.5, timbre="glass")),
    fx("light", "coins shower out", *(L("strike", at=0.06 * k + 0.02 * (k % 3), gain=0.9 - 0.05 * k, freq=f,
                                        decay=0.35, timbre="coin")
                                      for k, f in enumerate((2200, 2600, 1900, 2900, 2400, 2100, 3100, 2700)))),
    fx("coin1", "a coin flies into the piggy bank", L("strike", freq=N("E6"), decay=0.4, timbre="coin"),
       L("strike", at=0.08, gain=0.7, freq=N("B6"), decay=0.5, timbre="coin")),
    fx("coin2", "a pile of coins is collected", *(L("strike", at=0.05 * k, gain=1 - 0.1 * k, freq=f, decay=0.3,
                                                    timbre="coin")
                                                  for k, f in enumerate(notes("G6 E6 C7 A6")))),
    # --- the loading scene's bubbles ---
    *(fx(f"bubble2_{k}", f"loading bubble {k} pops", L("swoop", f0=f, f1=f * 2.3, t=0.09, curve=0.5,
                                                       release=0.03),
         L("bubbles", at=0.06, gain=0.4, t=0.15, rate=20, low=f * 1.5, high=f * 3))
      for k, f in enumerate((420, 500, 590, 700), 1)),
)

BY_NAME = {e.name: e for e in EFFECTS}


def origins(path: str, names) -> dict[str, str]:
    """"file:line" of the line that first names each row, for the baker's messages; rows made in a loop get the
    loop's line, and names that the file builds get its first line."""
    lines = Path(path).read_text().splitlines()
    found = {}
    for number, line in enumerate(lines, 1):
        for m in re.finditer(r'f?"([A-Za-z][\w]*)(?:\{|")', line):
            found.setdefault(m.group(1), f"{path}:{number}")
    return {n: found.get(n, found.get(re.sub(r"\d+$", "", n), f"{path}:1")) for n in names}


def jobs() -> list[Job]:
    where = origins(__file__, BY_NAME)
    return [Job((e.file,), functools.partial(bake, e.name), where[e.name]) for e in EFFECTS]
