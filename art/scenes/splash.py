"""The title picture that the host shows while the game starts: the word "Marevo" in fat, bright letters over the
island's sea, a chef's hat on its first letter, and a steaming pot and fresh food around it."""
from kit.brush import (CARROT, LEAF, SAND, SEA, TOMATO, WHITE, YOLK, at, darker, flat, gleam, line, oval, puff, solid,
                       star, wash)
from kit.drawing import Drawing
from kit.picture import picture_job
from scenes.p_base import chef_hat
from scenes.p107_loading import pot

WIDTH, HEIGHT = 1363, 768
LETTERS = [("M", TOMATO), ("a", CARROT), ("r", YOLK), ("e", LEAF), ("v", SEA), ("o", "#9a6fd6")]


def word():
    """Each letter in its own colour with a thick dark rim, a white inner line and a drop shadow."""
    out, x = "", 0
    widths = {"M": 190, "a": 140, "r": 112, "e": 140, "v": 138, "o": 146}
    total = sum(widths.values())
    x = -total / 2
    for n, (letter, colour) in enumerate(LETTERS):
        cx = x + widths[letter] / 2
        lift = -14 if n % 2 else 8
        style = (f'font-family="WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="210" '
                 f'text-anchor="middle" x="{cx:g}" y="{70 + lift:g}"')
        out += f'<text {style} fill="#3a2440" opacity=".25" transform="translate(8 12)">{letter}</text>'
        out += (f'<text {style} fill="{darker(colour, 0.5)}" stroke="{darker(colour, 0.5)}" stroke-width="26" '
                f'stroke-linejoin="round">{letter}</text>')
        out += (f'<text {style} fill="{colour}" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round">'
                f'{letter}</text><text {style} fill="{colour}">{letter}</text>')
        x += widths[letter]
    return out


def tomato(r=40):
    return (solid(oval(0, 0, r, r * 0.9), TOMATO, gleam(f"M{-r * .55:g} {-r * .2:g}q{r * .2:g} {-r * .4:g} {r * .55:g} {-r * .45:g}", 7))
            + solid(star(r * 0.45, r * 0.18, 5), LEAF, depth=0, edge=3))


def carrot():
    body = "M-14 -50Q0 -56 14 -50L4 60Q0 66 -4 60Z"
    return (solid(body, CARROT, line("M-10 -20h8M-6 10h8M-4 36h6", darker(CARROT, 0.3), 3), depth=4)
            + solid("M0 -50q-20 -30 -8 -44q8 16 8 44q0 -30 14 -40q4 20 -14 40Z", LEAF, depth=2, edge=3))


def title():
    sky = wash(0, 0, WIDTH, 520, "#9fe6ff", "#fff1cf")
    sun = flat(oval(680, 330, 330), "#fff6c8", 0.55)
    rays = "".join(at(680, 330, line(f"M0 -360V-440", "#fff6c8", 26, 0.6), turn=a) for a in range(-80, 81, 20))
    clouds = "".join(at(x, y, flat(puff(rx, rx * 0.45, 7), WHITE, 0.9))
                     for x, y, rx in ((170, 120, 120), (1190, 150, 140), (420, 70, 70), (960, 60, 80)))
    sea = wash(0, 520, WIDTH, 248, "#5fd0e6", SEA)
    waves = "".join(line(f"M{x} {y}q20 -10 40 0t40 0", WHITE, 5, 0.55) for x, y in
                    ((80, 560), (330, 600), (1000, 570), (1180, 610)))
    beach = solid("M-20 790V700Q340 640 680 650Q1020 640 1390 700V790Z", SAND,
                  flat("M-20 790V730Q340 684 680 692Q1020 684 1390 730V790Z", "#ffd98a"), depth=6)
    board = at(680, 338, word())
    hat = at(352, 205, chef_hat(0.95), turn=-14)
    food = (at(440, 640, pot().svg.replace("translate(60 50)", "translate(0 0)"), scale=1.5)
            + at(930, 650, tomato(46)) + at(1010, 640, tomato(34)) + at(850, 630, carrot(), turn=-60))
    steam = "".join(line(f"M{x} 585q-12 -16 0 -34t0 -34", WHITE, 9, 0.85) for x in (410, 440, 470))
    sparkles = "".join(at(x, y, flat(star(s, s * 0.4, 4), WHITE, 0.9)) for x, y, s in
                       ((300, 250, 18), (1080, 240, 22), (1000, 430, 14), (330, 440, 12)))
    return Drawing(sky + sun + rays + clouds + sea + waves + beach + board + hat + steam + food + sparkles,
                   WIDTH, HEIGHT)


def jobs():
    return [picture_job("title.png", title(), crop=False)]
