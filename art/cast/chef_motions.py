"""The chefs' motions: standing, running, carrying the tray, greeting, joy and showing off new clothes.

Only bones and the face are keyed, never a dressed slot, so a garment put on in the dressing room stays on through
every motion. Angles are clockwise: a left arm lifts outwards with a positive angle, a right arm with a negative one.
"""
IDLE, RUN, RUN_IDLE, PUT, HELLO, HAPPY_1, HAPPY_2, CLOTH_1, CLOTH_2 = 2.4, 0.5, 0.4, 0.8, 1.2, 1.0, 1.2, 1.0, 1.0
SCALE = 1.8
# Holding the tray: the upper arms forward and in, the forearms bent up towards the middle.
TRAY_UPPER, TRAY_FORE = -18, -70


def _both(anim, bone, keys):
    """The same keys on the left bone and mirrored on the right one."""
    anim.rotate(f"{bone[:3]}L{bone[3:]}", keys)
    anim.rotate(f"{bone[:3]}R{bone[3:]}", [(k[0], -k[1], *k[2:]) for k in keys])


def _breathe(anim, length):
    anim.scale("body", [(0, (1, 1), "sine_in_out"), (length / 2, (1.02, 1.03), "sine_in_out"), (length, (1, 1))])


def _blink(anim, at, length):
    anim.show("eyes", [(0, "open"), (at, "shut"), (at + 0.12, "open"), (length, "open")])


def _run_legs(anim, length, lift=16):
    half = length / 2
    s = SCALE
    anim.move("legL", [(0, (0, 0), "sine_out"), (half / 2, (0, -lift * s), "sine_in"), (half, (0, 0)), (length, (0, 0))])
    anim.move("legR", [(0, (0, 0)), (half, (0, 0), "sine_out"), (half * 1.5, (0, -lift * s), "sine_in"),
                       (length, (0, 0))])
    anim.move("hip", [(0, (0, 0), "sine_out"), (half / 2, (0, -8 * s), "sine_in"), (half, (0, 0), "sine_out"),
                      (half * 1.5, (0, -8 * s), "sine_in"), (length, (0, 0))])
    anim.rotate("body", [(0, -3, "sine_in_out"), (half, 3, "sine_in_out"), (length, -3)])


def _tray_arms(anim, length):
    _both(anim, "arm1", [(0, TRAY_UPPER), (length, TRAY_UPPER)])
    _both(anim, "arm2", [(0, TRAY_FORE), (length, TRAY_FORE)])


def add(rig):
    a = rig.animation("aniIdle")
    _breathe(a, IDLE)
    a.rotate("head", [(0, 0, "sine_in_out"), (IDLE / 2, -3, "sine_in_out"), (IDLE, 0)])
    _both(a, "arm1", [(0, 0, "sine_in_out"), (IDLE / 2, 4, "sine_in_out"), (IDLE, 0)])
    _blink(a, 1.7, IDLE)
    a.show("mouth", [(0, "smile")])
    a.show("tray", [(0, None)])

    a = rig.animation("aniRun")
    _run_legs(a, RUN)
    _both(a, "arm1", [(0, 24, "sine_in_out"), (RUN / 2, -20, "sine_in_out"), (RUN, 24)])
    _both(a, "arm2", [(0, -30), (RUN, -30)])
    a.show("mouth", [(0, "open")])
    a.show("tray", [(0, None)])

    a = rig.animation("aniRun_idle")
    a.move("hip", [(0, (0, 0), "quad_out"), (0.15, (0, 6 * SCALE), "back_out"), (RUN_IDLE, (0, 0))])
    a.rotate("body", [(0, 4, "back_out"), (RUN_IDLE, 0)])
    _both(a, "arm1", [(0, 20, "sine_in_out"), (RUN_IDLE, 0)])
    _both(a, "arm2", [(0, -30, "sine_in_out"), (RUN_IDLE, 0)])
    a.show("mouth", [(0, "smile")])

    a = rig.animation("aniIdle_tray")
    _breathe(a, IDLE)
    _tray_arms(a, IDLE)
    a.move("tray", [(0, (0, 0), "sine_in_out"), (IDLE / 2, (0, 3), "sine_in_out"), (IDLE, (0, 0))])
    a.show("tray", [(0, "tray")])
    _blink(a, 1.3, IDLE)
    a.show("mouth", [(0, "smile")])

    a = rig.animation("aniRun_tray")
    _run_legs(a, RUN, lift=12)
    _tray_arms(a, RUN)
    a.move("tray", [(0, (0, 0), "sine_in_out"), (RUN / 2, (0, 4), "sine_in_out"), (RUN, (0, 0))])
    a.show("tray", [(0, "tray")])
    a.show("mouth", [(0, "open")])

    a = rig.animation("aniPut_tray")
    a.move("tray", [(0, (0, 0), "sine_in_out"), (0.35, (0, 14 * SCALE), "quad_in"), (0.5, (0, 20 * SCALE)),
                    (PUT, (0, 20 * SCALE))])
    a.show("tray", [(0, "tray"), (0.5, None)])
    _both(a, "arm1", [(0, TRAY_UPPER, "sine_in_out"), (0.35, TRAY_UPPER - 6, "sine_in_out"), (PUT, 0)])
    _both(a, "arm2", [(0, TRAY_FORE, "sine_in_out"), (0.35, TRAY_FORE + 30, "sine_in_out"), (PUT, 0)])
    a.rotate("body", [(0, 0, "sine_in_out"), (0.35, 4, "sine_in_out"), (PUT, 0)])
    a.show("mouth", [(0, "smile")])

    a = rig.animation("aniHello")
    a.rotate("armR1", [(0, 0, "back_out"), (0.25, -150, "sine_in_out"), (HELLO - 0.2, -150, "quad_in"), (HELLO, 0)])
    a.rotate("armR2", [(0, 0), (0.25, -20, "sine_in_out"), (0.45, 25, "sine_in_out"), (0.65, -20, "sine_in_out"),
                       (0.85, 25, "sine_in_out"), (HELLO, 0)])
    a.rotate("head", [(0, 0, "sine_in_out"), (0.3, 6, "sine_in_out"), (HELLO - 0.2, 6, "sine_in_out"), (HELLO, 0)])
    a.show("eyes", [(0, "open"), (0.3, "happy"), (HELLO - 0.15, "open")])
    a.show("mouth", [(0, "open"), (HELLO - 0.15, "smile")])
    a.show("tray", [(0, None)])

    for name, length, spin in (("aniHappy_01", HAPPY_1, False), ("aniHappy_02", HAPPY_2, True)):
        a = rig.animation(name)
        a.move("hip", [(0, (0, 0), "quad_out"), (0.15, (0, 8 * SCALE), "quad_out"), (0.4, (0, -34 * SCALE), "quad_in"),
                       (0.65, (0, 0), "quad_out"), (0.75, (0, 5 * SCALE), "sine_in_out"), (length, (0, 0))])
        _both(a, "arm1", [(0, 0, "back_out"), (0.3, 150, "sine_in_out"), (0.55, 130, "sine_in_out"), (0.8, 150, "quad_in"),
                          (length, 0)])
        if spin:
            a.scale("body", [(0, (1, 1), "sine_in"), (0.45, (-1, 1), "sine_out"), (0.9, (1, 1)), (length, (1, 1))])
        else:
            a.scale("body", [(0, (1, 1)), (0.15, (1.08, 0.92), "back_out"), (0.4, (0.96, 1.05)), (length, (1, 1))])
        a.show("eyes", [(0, "happy"), (length - 0.1, "open")])
        a.show("mouth", [(0, "open"), (length - 0.1, "smile")])
        a.show("tray", [(0, None)])

    a = rig.animation("aniCoth_01")
    _both(a, "arm1", [(0, 0, "back_out"), (0.25, 50, "sine_in_out"), (0.75, 50, "sine_in_out"), (CLOTH_1, 0)])
    _both(a, "arm2", [(0, 0, "back_out"), (0.25, 20), (0.75, 20, "sine_in_out"), (CLOTH_1, 0)])
    a.rotate("head", [(0, 0, "sine_in_out"), (0.3, -10, "sine_in_out"), (0.6, 10, "sine_in_out"), (CLOTH_1, 0)])
    a.move("hip", [(0, (0, 0), "quad_out"), (0.5, (0, -10 * SCALE), "quad_in"), (CLOTH_1, (0, 0))])
    a.show("eyes", [(0, "open"), (0.3, "happy"), (0.9, "open")])
    a.show("mouth", [(0, "open"), (0.9, "smile")])

    a = rig.animation("aniCoth_02")
    a.scale("hip", [(0, (1, 1), "sine_in"), (0.3, (-1, 1), "sine_out"), (0.6, (1, 1)), (CLOTH_2, (1, 1))])
    _both(a, "arm1", [(0, 0, "back_out"), (0.3, 70, "sine_in_out"), (0.7, 70, "quad_in"), (CLOTH_2, 0)])
    a.move("hip", [(0, (0, 0)), (0.6, (0, 0), "quad_out"), (0.8, (0, -14 * SCALE), "quad_in"), (CLOTH_2, (0, 0))])
    a.show("eyes", [(0, "happy"), (0.9, "open")])
    a.show("mouth", [(0, "open"), (0.9, "smile")])
