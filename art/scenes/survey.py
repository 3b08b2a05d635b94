"""The player survey: a card with a girl's and a boy's face to choose from, and two number pads for the age."""
from kit.brush import (
    BERRY,
    CREAM,
    INK,
    INK_RGB,
    LEAF,
    PINK,
    SEA,
    SKIN,
    SKY,
    TOMATO,
    WHITE,
    WOOD,
    YOLK,
    at,
    box,
    centred,
    darker,
    gleam,
    line,
    oval,
    shadow,
    solid,
)
from kit.font import FAMILY
from kit.layout import Button, Label, Layout, Sprite

CENTRE = (681.5, 384)
HAIR_GIRL, HAIR_BOY = "#8a4b2e", "#5a3a28"


def card(width, height, colour=CREAM):
    """The survey's panel: a cream card with a soft shadow."""
    return centred(
        at(6, 12, shadow(box(-width / 2, -height / 2, width, height, 48)))
        + solid(box(-width / 2, -height / 2, width, height, 48), colour, depth=6),
        width + 40,
        height + 40,
    )


def eyes(y, gap=30):
    return "".join(
        solid(oval(x, y, 10, 13), INK, depth=0, edge=2) + line(f"M{x - 3} {y - 5}h0.1", WHITE, 6) for x in (-gap, gap)
    )


def smile(y):
    return line(f"M-18 {y}q18 16 36 0", darker(TOMATO, 0.3), 6)


def cheeks(y, gap=44):
    return "".join(solid(oval(x, y, 11, 7), PINK, depth=0, edge=0) for x in (-gap, gap))


def girl_face():
    """A girl with two round buns and a flower in her hair."""
    hair = solid(oval(-72, -64, 34), HAIR_GIRL) + solid(oval(72, -64, 34), HAIR_GIRL)
    head = solid(oval(0, 0, 78, 74), SKIN, gleam("M-50 -30q10 -24 34 -30", 7))
    fringe = solid("M-74 -14q6 -66 74 -66q68 0 74 66q-34 -30 -74 -26q-40 -4 -74 26Z", HAIR_GIRL)
    flower = at(52, -58, "".join(at(0, 0, solid(oval(0, -12, 9), PINK, edge=3), turn=72 * i) for i in range(5)),
                solid(oval(0, 0, 7), YOLK, edge=2))
    return hair + head + fringe + flower + eyes(6) + cheeks(30) + smile(36)


def boy_face():
    """A boy in a cap."""
    head = solid(oval(0, 6, 76, 72), SKIN, gleam("M-48 -22q10 -24 34 -30", 7))
    hair = solid("M-76 0q0 -70 76 -70q76 0 76 70q-20 -22 -40 -24l-36 8l-36 -8q-20 2 -40 24Z", HAIR_BOY)
    cap = solid("M-72 -22q4 -60 72 -60q68 0 72 60Z", SEA, gleam("M-40 -52q16 -12 36 -14", 6))
    peak = solid("M-6 -26q52 -10 88 8q-26 14 -88 6Z", darker(SEA, 0.15))
    return head + hair + cap + peak + eyes(12) + cheeks(36) + smile(42)


def face_button(face, colour):
    """A big round button that shows a face; 240 px wide, for small hands."""
    return centred(
        at(4, 10, shadow(oval(0, 0, 110)))
        + solid(oval(0, 0, 110), WHITE, depth=4)
        + solid(oval(0, 0, 98), colour, edge=3)
        + at(0, 8, face, scale=1.05),
        250,
        250,
    )


def key(colour, digit=None, symbol=None):
    """A round key of the number pad: a digit, or a symbol for taking back and for done."""
    symbols = {
        "back": "M22 0h-40M-4 -16l-16 16l16 16",
        "ok": "M-20 2l14 14l26 -30",
    }
    face = ""
    if digit is not None:
        face = (
            f'<text x="0" y="17" text-anchor="middle" font-family="{FAMILY}" font-size="50" font-weight="bold" '
            f'fill="{WHITE}" stroke="{darker(colour, 0.48)}" stroke-width="3" paint-order="stroke">{digit}</text>'
        )
    if symbol:
        face = line(symbols[symbol], WHITE, 11)
    return centred(
        at(3, 8, shadow(oval(0, 0, 46)))
        + solid(oval(0, 0, 46), WHITE, depth=4)
        + solid(oval(0, 0, 38), colour, gleam("M-24 -12q6 -16 24 -17", 5), edge=3)
        + face,
        110,
        110,
    )


def display(colour):
    """The window that the typed age shows in."""
    return centred(solid(box(-110, -48, 220, 96, 30), WHITE, depth=4) + line(box(-98, -36, 196, 72, 22), colour, 3),
                   240, 116)


def gender():
    layout = Layout("survey_gender", folder="survey/gender")
    layout.file = "survey/GenderSurvey.json"
    layout.add(Sprite("panel", card(720, 420), at=CENTRE))
    layout.add(Button("girl_button", face_button(girl_face(), PINK), at=(CENTRE[0] - 170, CENTRE[1])))
    layout.add(Button("boy_button", face_button(boy_face(), SKY), at=(CENTRE[0] + 170, CENTRE[1])))
    return layout


def age(name, file, keys, accent):
    """Ten digits in two rows, the age's window above them, taking back and done beside it."""
    layout = Layout(name, folder=f"survey/{name}")
    layout.file = file
    layout.add(Sprite("panel", card(760, 480), at=CENTRE))
    top = CENTRE[1] - 130
    layout.add(Sprite("age_window", display(accent), at=(CENTRE[0], top)))
    layout.add(Label("age_input_label", "7", at=(CENTRE[0], top), size=40, colour=INK_RGB))
    layout.add(Button("delete_button", key(TOMATO, symbol="back"), at=(CENTRE[0] - 220, top)))
    layout.add(Button("ok_button", key(LEAF, symbol="ok"), at=(CENTRE[0] + 220, top)))
    for digit in range(10):
        row, column = divmod(digit, 5)
        where = (CENTRE[0] + (column - 2) * 128, CENTRE[1] + 20 + row * 124)
        layout.add(Button(f"number_{digit}", key(keys[digit % len(keys)], digit=digit), at=where))
    return layout


def jobs():
    girls = age("survey_age_girls", "survey/AgeSurveyGirls.json", (PINK, BERRY), BERRY)
    kids = age("survey_age_kids", "survey/AgeSurveyKids.json", (SEA, LEAF, YOLK, TOMATO, WOOD), SEA)
    return gender().jobs() + girls.jobs() + kids.jobs()
