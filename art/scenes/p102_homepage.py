"""The title page, "game/json/p102_homepage.json": the restaurant's island behind, the word "Marevo" in fat bright
letters with a chef's hat on the M, and a big round play button that breathes. The letters drop in one after the
other, bob in a wave while waiting, and jump away when the button is tapped; the button pops in and shrinks away."""
from kit import motion
from kit.brush import LEAF, WHITE, at, darker, gleam, solid
from kit.drawing import Drawing
from kit.layout import Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props.interface import _disc
from scenes import p080_begin
from scenes import story_art
from scenes.p_base import chef_hat
from scenes.splash import LETTERS

TITLE_AT = (681.5, 200)
TITLE_SCALE = 0.8
BUTTON_AT = (681.5, 560)
WIDTHS = {"M": 190, "a": 140, "r": 112, "e": 140, "v": 138, "o": 146}
DROP = 0.35      # seconds each letter takes to fall in
STAGGER = 0.09   # between one letter and the next
IDLE = 2.4
OUT = 0.6


def letter(char, colour):
    """One letter round its middle, with a thick dark rim, a white inner line and a soft drop shadow."""
    style = ('font-family="WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="210" text-anchor="middle" '
             'x="0" y="70"')
    svg = (f'<text {style} fill="#3a2440" opacity=".25" transform="translate(8 12)">{char}</text>'
           f'<text {style} fill="{darker(colour, 0.5)}" stroke="{darker(colour, 0.5)}" stroke-width="26" '
           f'stroke-linejoin="round">{char}</text>'
           f'<text {style} fill="{colour}" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round">{char}</text>'
           f'<text {style} fill="{colour}">{char}</text>')
    return Drawing(at(120, 150, svg), 240, 260, anchor=(0.5, 150 / 260))


def title_rig():
    rig = Rig("p102/title")
    total = sum(WIDTHS.values())
    x = -total / 2
    names = []
    for n, (char, colour) in enumerate(LETTERS):
        middle = x + WIDTHS[char] / 2
        lift = -14 if n % 2 else 8
        bone = rig.bone(f"letter{n}", at=(middle, lift))
        rig.slot(f"letter{n}", bone=bone, drawing=letter(char, colour))
        names.append(bone)
        x += WIDTHS[char]
    hat = rig.bone("hat", parent=names[0], at=(-10, -120), rotation=-14)
    rig.slot("hat", bone=hat, drawing=Drawing(at(80, 110, chef_hat(0.95)), 160, 150, anchor=(0.5, 110 / 150)))

    show = rig.animation("aniIn")
    for n, bone in enumerate(names):
        start = n * STAGGER
        fall = [(start, (0, -700), "quad_in"), (start + DROP, (0, 0), "linear")]
        show.move(bone, ([(0, (0, -700), "stepped")] if start > 0 else []) + fall)
        show.scale(bone, [(0, (1, 1), "stepped"), (start + DROP, (1.25, 0.7), "sine_in_out"),
                          (start + DROP + 0.12, (0.9, 1.12), "sine_in_out"), (start + DROP + 0.25, (1, 1))])
    end_in = (len(names) - 1) * STAGGER + DROP + 0.25
    show.scale("hat", [(0, (0, 0), "stepped"), (end_in, (0, 0), "back_out"), (end_in + 0.3, (1, 1))])

    idle = rig.animation("aniIdle")
    for n, bone in enumerate(names):
        phase = n * IDLE / 12
        idle.move(bone, [(0, (0, 0), "sine_in_out"), (phase + 0.3, (0, -14), "sine_in_out"),
                         (phase + 0.6, (0, 0), "sine_in_out"), (IDLE, (0, 0))])
    motion.sway(idle.on("hat"), 0, IDLE, angle=6)

    out = rig.animation("aniOut")
    for n, bone in enumerate(names):
        start = n * 0.05
        jump = [(start, (0, 0), "quad_out"), (start + 0.15, (0, 30), "quad_in"), (start + OUT - 0.25, (0, -600))]
        out.move(bone, ([(0, (0, 0), "stepped")] if start > 0 else []) + jump)
    out.move("hat", [(0, (0, 0), "quad_in"), (OUT, (0, -700))])
    return rig


def play_symbol():
    return solid("M-16 -26q0 -8 8 -4l36 22q8 4 0 8l-36 22q-8 4 -8 -4Z", WHITE, depth=0, edge=3)


def button_rig():
    """The begin button: a big green disc with a white play arrow, 260 px across."""
    rig = Rig("p102/button")
    rig.bone("disc", at=(0, 0))
    picture = _disc(LEAF, play_symbol(), scale=2)
    rig.slot("disc", bone="disc", drawing=picture)
    rig.slot("shine", bone="disc", drawing=Drawing(at(60, 60, gleam("M-40 -10q10 -26 40 -30", 10)), 120, 120),
             at=(-30, -40))
    motion.pop(rig.animation("aniIn").on("disc"), 0, 0.5, fade=False)
    idle = rig.animation("aniIdle")
    idle.scale("disc", [(0, (1, 1), "sine_in_out"), (0.5, (1.08, 1.08), "sine_in_out"), (1.0, (1, 1), "sine_in_out"),
                        (1.3, (1.04, 1.04), "sine_in_out"), (1.6, (1, 1))])
    out = rig.animation("aniOut")
    out.scale("disc", [(0, (1, 1), "sine_in_out"), (0.12, (1.15, 1.15), "quad_in"), (0.4, (0, 0))])
    return rig


def background():
    """The restaurant's island at the size that the page's scale of 1.8 makes a whole screen."""
    return p080_begin.story_picture()


def sharp_background():
    """The same island at the screen's own size. Laid over the background at 1 / 1.8, the page's scale of 1.8 shows
    it pixel for pixel, where the small picture alone would look soft."""
    return story_art.restaurant()


def screen():
    layout = Layout("p102_homepage")
    bg = layout.add(Sprite("bg", background(), at=(681.5, 384)))
    shrink = 1 / p080_begin.FULL_SCALE
    bg.add(Sprite("bg_sharp", sharp_background(), at=(story_art.WIDTH * shrink / 2, story_art.HEIGHT * shrink / 2),
                  scale=shrink, crop=False))
    # The word fits inside a 4:3 screen, hat and all.
    layout.add(SkeletonNode("title", title_rig().file, at=TITLE_AT, animation="", loop=False, scale=TITLE_SCALE))
    layout.add(SkeletonNode("button", button_rig().file, at=BUTTON_AT, animation="", loop=False))
    return layout


def jobs():
    return screen().jobs() + title_rig().jobs() + button_rig().jobs()
