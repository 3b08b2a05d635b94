"""Every voice line of the game: who says it, in which mood, and the words it stands for.

The babble has as many syllables as the words, so a line lasts as long as it would take to say. The chefs' shared
voice ("Mc": the mini-games' openings, praise and the island's remarks) is Pella and Dorin speaking together.
Story lines of the player's chef exist twice, once for each chef, under the files that the sound table gives.
"""
import functools
import random
import zlib
from dataclasses import dataclass
from pathlib import Path

from kit.job import Job
from sounds import dsp
from sounds.babble import Voice, plan, speak
from sounds.effects import origins
from sounds.recipes import crunch

VOICE_PEAK_DB = -3.8
VOICE_LOUDNESS_DB = -17.0

CAST = {
    "pella": Voice(pitch=330, range=7, formants=1.32, rate=5.0, consonants="b d m n l t k p", bright=1.3),
    "dorin": Voice(pitch=250, range=6, formants=1.24, rate=4.8, consonants="b d g m n t k h", bright=1.1),
    "hunter": Voice(pitch=125, range=8, formants=0.96, rate=4.0, consonants="b m d g h w n", vowels="aoou",
                    breath=0.1, vibrato=0.2, bright=0.9),
    "gull": Voice(pitch=620, range=6, formants=1.55, rate=4.2, consonants="k k g h", vowels="aae", breath=0.15,
                  bright=1.8, jitter=0.9, squawk=4.0, vibrato=0.5, vibrato_rate=11),
    "boy": Voice(pitch=300, range=7, formants=1.3, rate=4.8, consonants="b m n g w d", vowels="aauoe", bright=1.0,
                 breath=0.06),
    "mermaid": Voice(pitch=300, range=10, formants=1.2, rate=4.0, consonants="l m n s sh w", vowels="aeiao",
                     breath=0.14, vibrato=0.35, vibrato_rate=5, legato=1.6, echo=0.3, bright=1.2),
    "grandpa": Voice(pitch=112, range=6, formants=0.92, rate=3.3, consonants="h m b w d n", vowels="oaue",
                     breath=0.22, vibrato=0.45, vibrato_rate=5.5, jitter=0.15, bright=0.8),
    "woman": Voice(pitch=235, range=6, formants=1.15, rate=4.5, consonants="l m n s d t f", vowels="aeiea",
                   breath=0.12, bright=1.15),
    "sprite": Voice(pitch=640, range=8, formants=1.6, rate=6.2, consonants="t p l d k", vowels="iieua",
                    bright=1.5, vibrato=0.3, vibrato_rate=8),
    "fish": Voice(pitch=470, range=8, formants=1.42, rate=4.6, consonants="b b p l w m", vowels="uoua",
                  breath=0.05, vibrato=0.6, vibrato_rate=9, bubbles=1.0, muffle=2600, bright=1.0),
}


@dataclass(frozen=True)
class Line:
    name: str  # the file, without "sound/" and ".mp3"
    who: str  # a name of CAST, or "chefs" for Pella and Dorin together
    mood: str  # tell, ask, praise, regret, greet, cheer, bite, yum
    says: str  # the words that the babble stands for

    @property
    def file(self) -> str:
        return f"sound/{self.name}.mp3"


def render(line: Line) -> list[float]:
    rng = random.Random(zlib.crc32(line.name.encode()))
    if line.who == "chefs":
        syllables = plan(line.says, CAST["pella"], line.mood, rng)
        out = speak(CAST["pella"], syllables, random.Random(rng.random()))
        dsp.mix(out, speak(CAST["dorin"], syllables, random.Random(rng.random())), 0.012, 0.9)
    else:
        voice = CAST[line.who]
        out = speak(voice, plan(line.says, voice, line.mood, rng), rng)
    if line.mood == "bite":
        t = dsp.seconds(len(out))
        dsp.mix(out, crunch(rng, min(t, 0.6), 3, 1500, 0.8, 0.05, 0.3), 0.02, 0.25)
    out = dsp.normalise(dsp.fade(out, 0.01, 0.04), VOICE_PEAK_DB)
    rms = (sum(v * v for v in out) / len(out)) ** 0.5
    ceiling = dsp.db(VOICE_LOUDNESS_DB)
    return dsp.scale(out, ceiling / rms) if rms > ceiling else out


def bake(name: str, pack: Path) -> None:
    line = BY_NAME[name]
    dsp.write_mp3(pack / line.file, render(line), 40)


# What each mini-game's opening says, by its step number. Steps 47 and 48 share one file.
OPENINGS = {
    1: "Tap the meat all over with the hammer!",
    2: "Shake on the salt and the pepper!",
    3: "Fry it, and take it off when it's just right!",
    4: "Dip it in the hot oil, then lift it out!",
    5: "Pump the sauce all over the food!",
    6: "Put everything nicely on the plate!",
    7: "Swipe to slice it in the air!",
    8: "Put the vegetables and the cheese on the plate!",
    9: "Chop, chop, chop on the board!",
    10: "Fill the leaf, then steam it!",
    11: "Add each thing to the wok in time!",
    12: "Drop the pasta into the boiling water!",
    13: "Turn the dial and bake it in the oven!",
    14: "Put the pieces on the skewer!",
    15: "Dip the skewers in the sauce!",
    16: "Brush oil over the grill!",
    17: "Open the shells with the knife!",
    18: "Decorate the shells and the fish!",
    19: "Tear the lettuce leaves!",
    20: "Catch the corn kernels!",
    21: "Stamp the sauce on the food!",
    22: "Grate the papaya!",
    23: "Cook the soup step by step!",
    29: "Peel the kiwi!",
    30: "Put the fruit in the juicer!",
    31: "Rub off the flour!",
    32: "Decorate the cup!",
    33: "Pull the pomelo apart!",
    34: "Choose what goes in the salad!",
    35: "Toss the salad!",
    37: "Put the clams in the pot!",
    38: "Peel the shrimp!",
    39: "Cut the steak along the lines!",
    41: "Pick a cup from the belt!",
    42: "Mix a colourful drink!",
    44: "Take out the pineapple's eyes!",
    45: "Fry the eggs!",
    46: "Scoop out the pineapple!",
    47: "Cut it into pieces!",
    49: "Scrape off the fish scales!",
    50: "Fry the noodles until they're crispy!",
}
OPENING_FILES = {**{s: f"Mc_{s:03d}" for s in range(1, 24)},
                 **dict(zip((29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 41, 42, 44, 45, 46, 47, 49, 50),
                            [f"Mc_{k:03d}" for k in (*range(24, 40), 41, 42)]))}

# The player's chef in the stories, by the story voice's number, with the files of the girl's and the boy's line.
CHEF_STORY = {
    100: ("tell", "Yes! Welcome to our restaurant!"),
    101: ("praise", "Thank you! Please come again!"),
    102: ("regret", "Yeah, we promise!"),
    103: ("greet", "Oh, a seagull! Hello, little friend!"),
    104: ("praise", "Thank you! See you soon!"),
    105: ("greet", "Nice to meet you! Please sit down."),
    106: ("praise", "We are so happy you liked it!"),
    108: ("tell", "Leave it to us!"),
    109: ("praise", "Yay! They loved it!"),
    110: ("ask", "Welcome back! Something special today?"),
    111: ("tell", "Here you are. Enjoy!"),
    112: ("praise", "Come back any time!"),
    113: ("ask", "A fish in a bubble? Welcome!"),
    114: ("praise", "Thank you so much!"),
    115: ("greet", "Goodbye! Swim safely!"),
    116: ("cheer", "Hooray! We did it!"),
}
STORY_FILE = {100: 100, 101: 101, 102: 102, 103: 103, 104: 104, 105: 105, 106: 106, 108: 107, 109: 108, 110: 109,
              111: 110, 112: 112, 113: 113, 114: 114, 115: 115, 116: 111}

# Each guest's eating bite (011), greeting (012) and the end of eating or drinking (013).
GUEST_SOUNDS = (("bite", "Nom nom nom!"), ("greet", "Hello!"), ("yum", "Mmm, ah!"))
GUESTS = {"Npc01": "hunter", "Npc02": "gull", "Npc03": "boy", "Npc04": "mermaid", "Npc05": "grandpa",
          "Npc06": "woman", "Npc07": "sprite"}


def lines() -> list[Line]:
    out = [Line(OPENING_FILES[step], "chefs", "tell", text) for step, text in OPENINGS.items()]
    out += [Line(f"Mc_{k}", "chefs", m, t) for k, (m, t) in zip(range(116, 121), (
        ("praise", "Great job!"), ("praise", "Wonderful!"), ("praise", "Yummy, yummy!"), ("praise", "Well done!"),
        ("cheer", "Super!")))]
    out += [Line("Mc_poupu", "chefs", "cheer", "Poo-poo!"),
            Line("Mc_121", "chefs", "tell", "Look! New recipes are waiting in the book."),
            Line("Mc_122", "chefs", "regret", "We don't have this recipe yet! Let's cook more for our guests."),
            Line("Mc_123", "chefs", "ask", "Are you sure you want to give up on this guest?")]
    for number, (mood, text) in CHEF_STORY.items():
        out.append(Line(f"Mc_{STORY_FILE[number]}", "pella", mood, text))
        out.append(Line(f"Mc_0{STORY_FILE[number]}", "dorin", mood, text))
    out += [Line(n, "pella", m, t) for n, m, t in (
        ("Girl_001", "greet", "Hi there!"), ("Girl_002", "tell", "Let's cook!"), ("Girl_003", "praise", "Yummy!"),
        ("Girl_004", "regret", "Oh no!"), ("Girl_005", "ask", "What would you like to eat?"),
        ("Girl_006", "cheer", "Let's cook together!"), ("Girl_007", "greet", "Hello!"),
        ("Girl_008", "greet", "Hi, hello!"), ("Girl_011", "cheer", "Yay!"), ("Girl_012", "cheer", "Hooray!"))]
    out += [Line(n, "dorin", m, t) for n, m, t in (
        ("Boy_001", "greet", "Hey there!"), ("Boy_002", "tell", "Ready to cook!"), ("Boy_003", "praise", "Tasty!"),
        ("Boy_004", "regret", "Oops!"), ("Boy_005", "ask", "Are you hungry?"),
        ("Boy_006", "greet", "Wow, a mermaid! Welcome!"), ("Boy_007", "cheer", "Welcome to our island kitchen!"),
        ("Boy_008", "greet", "Hello!"), ("Boy_009", "greet", "Hi, hi!"), ("Boy_011", "cheer", "Yippee!"),
        ("Boy_012", "cheer", "Woo-hoo!"))]
    story = (
        ("Npc01_001", "hunter", "ask", "People call me the food hunter. My instincts told me something delicious "
                                       "could be found here. Am I right?"),
        ("Npc01_002", "hunter", "praise", "Mmm! Delicious! Just as I thought!"),
        ("Npc01_003", "hunter", "tell", "I will tell all my friends about this place."),
        ("Npc01_004", "hunter", "regret", "Maybe you will do better next time."),
        ("Npc01_005", "hunter", "tell", "This is my friend the seagull. He is very hungry!"),
        ("Npc01_006", "hunter", "praise", "He says thank you!"),
        ("Npc01_007", "hunter", "tell", "I brought a friend today. She loves good food."),
        ("Npc01_008", "hunter", "praise", "Wonderful, as always!"),
        ("Npc02_001", "gull", "greet", "Squawk! Squawk-squawk!"),
        ("Npc02_002", "gull", "ask", "Squawk, squawk?"),
        ("Npc02_003", "gull", "praise", "Squawk! Squawk! Squawk!"),
        ("Npc02_004", "gull", "regret", "Squawk..."),
        ("Npc03_001", "boy", "tell", "I'm so hungry!"),
        ("Npc03_002", "boy", "ask", "Can I have a really big plate?"),
        ("Npc03_003", "boy", "praise", "With extra, extra sauce!"),
        ("Npc03_004", "boy", "tell", "Please hurry, my tummy is rumbling!"),
        ("Npc03_005", "boy", "praise", "Yummy! That was the best ever!"),
        ("Npc03_006", "boy", "ask", "Can I have more tomorrow?"),
        ("Npc03_007", "boy", "regret", "Oh... my tummy is still hungry."),
        ("Npc04_001", "mermaid", "greet", "Hello from the sea! I swam all the way here."),
        ("Npc04_002", "mermaid", "ask", "I have never tasted food from the land. Will you cook for me?"),
        ("Npc04_003", "mermaid", "praise", "It tastes like sunshine!"),
        ("Npc04_004", "mermaid", "tell", "I will sing a song about your kitchen."),
        ("Npc04_005", "fish", "greet", "Blub! Hello! I'm her friend from the reef."),
        ("Npc04_006", "fish", "ask", "Can you cook something for a little fish?"),
        ("Npc04_007", "fish", "praise", "Blub, blub! So tasty!"),
        ("Npc04_008", "fish", "praise", "Bubbles of joy!"),
        ("Npc04_009", "fish", "tell", "We will come back with the tide."),
        ("Npc04_010", "mermaid", "regret", "Oh dear... maybe next time."),
        ("Npc06_001", "woman", "greet", "Hello! What a pretty restaurant."),
        ("Npc06_002", "woman", "praise", "Delicious! Thank you, chefs."),
        ("Npc06_003", "woman", "ask", "May I have something fresh and light, please?"),
        ("Npc06_004", "woman", "regret", "Hmm, it was not quite right."),
        ("Npc07_001", "sprite", "greet", "Hee hee! I'm the island sprite!"),
        ("Npc07_002", "sprite", "tell", "I live under the big palm tree."),
        ("Npc07_003", "sprite", "tell", "Everyone here loves your cooking."),
        ("Npc07_004", "sprite", "ask", "Shall we share a dish together?"),
        ("Npc07_005", "sprite", "cheer", "Yay! My sprout is so happy!"),
        ("Npc07_006", "sprite", "praise", "The whole island smiles!"),
        ("Npc07_007", "sprite", "regret", "Aww... my sprout droops."),
    )
    out += [Line(*row) for row in story]
    for group, who in GUESTS.items():
        out += [Line(f"{group}_{11 + k:03d}", who, mood, text) for k, (mood, text) in enumerate(GUEST_SOUNDS)]
    return out


LINES = tuple(lines())
BY_NAME = {line.name: line for line in LINES}


def jobs() -> list[Job]:
    where = origins(__file__, BY_NAME)
    return [Job((line.file,), functools.partial(bake, line.name), where[line.name]) for line in LINES]

