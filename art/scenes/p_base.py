"""What every page scene adds to the toolbar's buttons: the next button, the app's icon stamped on a snapshot, the
information dialog, and the sparkles of a step, a dish, the next button and the end of a recipe."""
from kit.brush import (CREAM, LEAF, PINK, SEA, TOMATO, WHITE, YOLK, at, box, centred, flat, gleam, line, oval, shadow,
                       solid)
from kit.layout import Layout, Sprite
from kit.particles import Emitter
from kit.picture import picture_job
from props import particles
from props.ui import PARTY, card, confetti_piece, icon_button, ribbon

# The menu's, back and snapshot buttons are the toolbar's own (props/interface.py); the page adds its next button.
BUTTONS = [("button/next.png", "next", LEAF, 130)]


def chef_hat(scale=1):
    """A tall white chef's hat with three puffs and a band."""
    puffs = "M-38 10C-62 6 -60 -30 -34 -28C-30 -52 0 -60 10 -40C30 -58 62 -38 42 -14C58 0 44 14 36 12Z"
    return at(0, 0, solid(puffs, WHITE, gleam("M-36 -16q4 -18 20 -20", 6), depth=6)
              + solid(box(-34, 6, 70, 30, 6), WHITE, flat(box(-34, 14, 70, 8, 0), "#ffe1a8"), depth=4), scale=scale)


def app_icon(scale=0.7, side=170):
    """The app's icon: a sea-blue tile with a steaming plate of food under a chef's hat."""
    tile = box(-110, -110, 220, 220, 48)
    plate = solid(oval(0, 40, 78, 34), WHITE, flat(oval(0, 38, 56, 22), "#f3ead6"), depth=4)
    steak = solid("M-40 30Q-44 6 -10 8Q20 -2 40 18Q46 40 14 44Q-30 50 -40 30Z", "#c86a45",
                  line("M-24 16l12 20M-4 12l12 22M16 14l10 18", "#8a3a2a", 5) + gleam("M-28 16q6 -6 16 -6", 4))
    steam = "".join(line(f"M{x} -40q-8 -12 0 -24t0 -24", WHITE, 6, 0.8) for x in (-26, 0, 26))
    art = (at(4, 10, shadow(tile)) + solid(tile, SEA, gleam("M-80 -96h80", 9), depth=10) + plate + steak
           + at(0, -10, steam) + at(0, -70, chef_hat(0.8)))
    return centred(at(0, 0, art, scale=scale), side, side)


def info_card():
    return card(640, 440)


def info_symbol(kind):
    """The three answers of the information dialog, each a round button: a heart, a letter and stars."""
    return {"likeUs": icon_button("share", PINK, 140), "contactUs": icon_button("email", SEA, 140),
            "rateUs": icon_button("rate", YOLK, 140)}[kind]


def chef_badge():
    """The dialog's picture: the chef's hat on a round plate."""
    return centred(solid(oval(0, 0, 60), CREAM, depth=5) + at(0, 8, chef_hat(0.75)), 140, 140)


def info_dialog():
    """"infoDialog/infoDialog.json": a card with a close button and the like, contact and rate buttons."""
    layout = Layout("infoDialog", folder="infoDialog")
    layout.file = "infoDialog/infoDialog.json"
    layout.add(Sprite("card", info_card(), at=(681, 400)))
    layout.add(Sprite("banner", ribbon(420), at=(681, 190)))
    layout.add(Sprite("badge", chef_badge(), at=(681, 300)))
    layout.add(Sprite("close", icon_button("close", TOMATO, 90), at=(975, 205)))
    layout.add(Sprite("likeUs", info_symbol("likeUs"), at=(576, 480)))
    layout.add(Sprite("contactUs", info_symbol("contactUs"), at=(576, 480)))
    layout.add(Sprite("rateUs", info_symbol("rateUs"), at=(786, 480)))
    return layout


def particle_jobs():
    twinkle, starry, dot = particles.sparkle(), particles.star_shape(), particles.dot()
    gold = ((255, 225, 90, 255), (0, 30, 40, 0))
    fade = ((255, 255, 255, 0), (0, 0, 0, 0))
    out = [
        # Twinkles round the next button for as long as it waits.
        Emitter("particles/next.plist", twinkle, count=14, life=(0.9, 0.3), speed=(30, 15), angle=(90, 180),
                area=(70, 70), size=(26, 10), end_size=(6, 2), colour=gold, end_colour=fade, additive=True),
        # A short burst where the next button was tapped.
        Emitter("particles/click.plist", starry, count=16, life=(0.5, 0.15), duration=0.15, speed=(260, 60),
                angle=(90, 180), size=(30, 8), end_size=(8, 2), spin=(0, 180), colour=gold, end_colour=fade),
        # A step done: a ring of stars.
        Emitter("particles/step01.plist", starry, count=40, life=(0.8, 0.2), duration=0.5, speed=(320, 80),
                angle=(90, 180), gravity=(0, -300), size=(36, 10), end_size=(10, 4), spin=(0, 240),
                colour=((255, 220, 80, 255), (0, 35, 60, 0)), end_colour=fade),
        # A dish done: a big soft burst of light.
        Emitter("particles/end01.plist", dot, count=60, life=(1.2, 0.3), duration=0.6, speed=(380, 120),
                angle=(90, 180), gravity=(0, -200), size=(48, 16), end_size=(12, 4),
                colour=((255, 240, 160, 255), (0, 15, 60, 0)), end_colour=fade, additive=True),
    ]
    # Party poppers from both bottom corners of the screen, each its own colour and angle.
    for n in range(1, 7):
        left = n <= 3
        angle = (60 - (n - 1) * 10) if left else (120 + (n - 4) * 10)
        colour = PARTY[n - 1]
        rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
        out.append(Emitter(f"particles/finish_{n:02d}.plist", confetti_piece(WHITE), count=45, life=(2.2, 0.4),
                           duration=0.7, speed=(720, 140), angle=(angle, 8), gravity=(0, -500), size=(28, 8),
                           end_size=(22, 6), spin=(0, 360), end_spin=(720, 360),
                           colour=((*rgb, 255), (20, 20, 20, 0)), end_colour=((*rgb, 0), (0, 0, 0, 0))))
    return [job for emitter in out for job in emitter.jobs()]


def jobs():
    out = [picture_job("appIcon.png", app_icon())]
    out += [picture_job(file, icon_button(symbol, colour, size)) for file, symbol, colour, size in BUTTONS]
    return out + info_dialog().jobs() + particle_jobs()
