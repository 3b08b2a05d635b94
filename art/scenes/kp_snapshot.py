"""The snapshot panel built from a layout: a camera flash, then the photo frame pops in with the photograph, a close
button in its corner and three share buttons under the photograph; it shrinks away when closed.

The game fills "pic" with the photograph and scales "mainLayer" to the photograph's shape, so the timelines key the
"panel" point above it, and the flash is a white screen of its own that fades out first.
"""
from kit.drawing import Drawing
from kit.layout import Button, Group, Layout, Sprite
from props import interface

# The frame, and the photograph's place on it, in the frame's own pixels, y down.
FRAME = (1000, 640)
PHOTO = (120, 52, 760, 428)
FLASH_END, SHOW_END, CLOSE_END = 15, 45, 66


def _flash():
    return Drawing('<rect width="1363" height="768" fill="#ffffff"/>', 1363, 768)


def screen():
    m = Layout("kp_snapshot")
    flash = m.add(Sprite("flash", _flash(), at=(681.5, 384), crop=False))
    panel = m.add(Group("panel", at=(681.5, 384), visible=False, scale=0.3))
    # A point at the panel's middle, so that the game's change of its shape keeps the panel centred.
    main = panel.add(Group("mainLayer"))
    w, h = FRAME
    main.add(Sprite("bg", interface.snapshot_frame(*FRAME, photo=PHOTO), crop=False))
    left, top, width, height = PHOTO
    main.add(Group("pic", at=(left - w / 2, top - h / 2), size=(width, height)))
    main.add(Sprite("close", interface.button("close"), at=(w / 2 - 48, 50 - h / 2)))
    line = top + height + (h - top - height) / 2 - 6 - h / 2
    for i, kind in enumerate(("share", "email", "photos")):
        main.add(Button(f"button_{kind}", interface.button(kind), at=(left - w / 2 + width * (i + 1) / 4, line),
                        pressed=interface.button(kind, pressed=True), scale=0.8))

    m.animation("aniFlash", 0, FLASH_END)
    m.animation("aniShow", FLASH_END + 1, SHOW_END)
    m.animation("aniClose", SHOW_END + 1, CLOSE_END)
    flash.key(0, alpha=255).key(FLASH_END, alpha=0, ease="quad_out")
    # The photograph is drawn without blending, so the panel comes and goes by its size, never by fading.
    start = FLASH_END + 1
    panel.key(start, scale=0.3, visible=True)
    panel.key(start + 18, scale=1.08, ease="back_out")
    panel.key(SHOW_END, scale=1, ease="sine_in_out")
    flash.key(start, alpha=0)
    panel.key(SHOW_END + 1, scale=1, visible=True)
    panel.key(SHOW_END + 6, scale=1.06, ease="sine_out")
    panel.key(CLOSE_END - 1, scale=0.05, ease="back_in")
    panel.key(CLOSE_END, scale=0.05, visible=False)
    return m


def jobs():
    return screen().jobs()
