"""The island's pictures: the sky, the sea and the beach by day and by night, the beach restaurant at the left end, the
pier on the right where the boat lands, the long picnic table and the chef's counter. The scenery is 2800 wide and
centred on the screen's middle; x below runs from LEFT to RIGHT, y down, in the layout's own pixels."""
from kit.brush import (INK, LEAF, MINT, PINK, SAND, SEA, TOMATO, WHITE, WOOD, YOLK, at, blob, box, darker, flat, gleam,
                       lighter, limb, line, oval, puff, scatter, shadow, soft, solid, star, wash)
from kit.drawing import Drawing

LEFT, RIGHT = -718.5, 2081.5
WIDTH = RIGHT - LEFT  # 2800
HALF = WIDTH / 2
HORIZON = 300
# The pictures of the far scenery are drawn at half size and shown twice as large: skies and water are soft anyway.
FAR_SCALE = 2

# Where things stand (layout pixels): the restaurant's front, the counter, the table and the pier.
HOUSE_X = -420
COUNTER_X, COUNTER_Y = 450, 600
TABLE_LEFT, TABLE_RIGHT, TABLE_TOP = 590, 1300, 600
PIER_LEFT, PIER_Y = 1640, 470

# The colours of the night: everything cools and darkens, warm lights stay warm.
NIGHT_MATRIX = "0.42 0.06 0.08 0 0  0.05 0.42 0.12 0 0.02  0.10 0.12 0.68 0 0.10  0 0 0 1 0"


def night(svg, width, height):
    """The same drawing as it looks at night."""
    return (f'<filter id="night" filterUnits="userSpaceOnUse" x="0" y="0" width="{width:g}" height="{height:g}">'
            f'<feColorMatrix type="matrix" values="{NIGHT_MATRIX}"/></filter><g filter="url(#night)">{svg}</g>')


def _picture(svg, width, height, is_night, anchor=(0.5, 0.5)):
    return Drawing(night(svg, width, height) if is_night else svg, width, height, anchor)


# ---- far away, at half size ----

def sky(is_night):
    """The whole sky, 1400 x 400 at half size: a warm day with clouds, or a deep violet night full of stars."""
    w, h = HALF, 400
    if not is_night:
        clouds = "".join(at(x, y, flat(puff(r, r * 0.42, 7), WHITE, 0.9))
                         for x, y, r in ((120, 70, 60), (420, 40, 70), (690, 95, 45), (900, 55, 65), (1230, 80, 55)))
        return Drawing(wash(0, 0, w, h, "#a6e4fa", "#fff1d2") + clouds, w, h)
    stars = "".join(flat(oval(w / 2 + x, 150 + y, 1.6 + (i % 3) * 0.6), "#fff6c8", 0.9)
                    for i, (x, y, _) in enumerate(scatter(7, 140, w / 2, 150)))
    twinkles = "".join(at(x, y, flat(star(6, 2.2, 4), "#fff6c8")) for x, y in ((200, 40), (610, 70), (980, 30), (1300, 60)))
    return Drawing(wash(0, 0, w, h, "#24276e", "#7a5aa8") + stars + twinkles, w, h)


def sea(is_night):
    """The sea from the horizon down, with far green hills and a little lighthouse rock, 1400 x 240 at half size."""
    w, h = HALF, 240
    hills = (solid(blob((150, 28), (260, -6), (380, 20), (420, 34), (110, 34)), MINT, depth=2, edge=2)
             + solid(blob((980, 30), (1080, -2), (1150, 8), (1230, 30), (1000, 34)), "#7fd4b8", depth=2, edge=2))
    water = wash(0, 20, w, h - 20, "#6fd6ea", SEA)
    shine = "".join(line(f"M{x} {y}q8 -4 16 0t16 0", WHITE, 2.5, 0.6)
                    for x, y in ((60, 60), (300, 90), (520, 70), (760, 110), (980, 80), (1200, 120), (140, 160),
                                 (640, 180), (1100, 200), (880, 150), (400, 210)))
    rock = at(1300, 30, solid(blob((-30, 4), (-10, -10), (20, -8), (34, 6)), "#b59a86", depth=2, edge=2))
    return _picture(hills + water + shine + rock, w, h, is_night, anchor=(0.5, 0))


# ---- the beach, at full size, in two halves ----

def _beach_full():
    """The whole beach in layout pixels, shifted so that LEFT is 0: sand, foam, palms, the pier."""
    x0 = -LEFT
    shore = (f"M0 {HORIZON + 150}Q{x0 + 300} {HORIZON + 110} {x0 + 900} {HORIZON + 150}"
             f"T{x0 + 1700} {HORIZON + 190}L{WIDTH} {HORIZON + 230}V768H0Z")
    foam = line(f"M0 {HORIZON + 146}Q{x0 + 300} {HORIZON + 106} {x0 + 900} {HORIZON + 146}"
                f"T{x0 + 1700} {HORIZON + 186}L{WIDTH} {HORIZON + 226}", WHITE, 9, 0.85)
    sand = solid(shore, SAND, flat(f"M0 640Q{x0 + 600} 600 {x0 + 1400} 650T{WIDTH} 660V768H0Z", "#ffd98a"), depth=6)
    dots = "".join(flat(oval(x + WIDTH / 2, y + 650, 2.2), darker(SAND, 0.25), 0.5)
                   for x, y, _ in scatter(11, 160, WIDTH / 2, 110, 0))
    shells = "".join(at(x + x0, y, solid(oval(0, 0, 10, 7), "#ffb8a8", flat("M-6 0h12", "#ff9e8c"), depth=1, edge=2))
                     for x, y in ((180, 700), (760, 735), (1480, 710), (-300, 720)))
    starfish = at(x0 + 1580, 740, solid(star(20, 9), CARROT_PINK, depth=2, edge=3), turn=12)
    return sand + foam + dots + shells + starfish + _pier(x0) + palm(x0 - 40, 560, 1.0) + palm(x0 + 1480, 520, 0.85)


CARROT_PINK = "#ff9c7a"


def palm(x, y, scale):
    """A leaning palm with coconuts, its foot at (x, y)."""
    trunk = limb("M0 0q-10 -120 40 -250", "#c0814c", 26) + "".join(
        line(f"M{-8 + i * 4} {-30 - i * 42}q14 -6 26 0", darker("#c0814c", 0.4), 4) for i in range(5))
    frond = "M0 0q60 -50 130 -10q-40 -2 -70 20q-30 -20 -60 -10Z"
    leaves = "".join(at(40, -250, solid(frond, LEAF, flat("M0 0q60 -40 120 -12", lighter(LEAF, 0.2)), depth=4),
                        turn=t, flip=f) for t, f in ((-10, False), (30, False), (-10, True), (30, True), (-60, False)))
    nuts = "".join(solid(oval(40 + dx, -244 + dy, 13), "#8a5a34", depth=2) for dx, dy in ((-12, 6), (10, 8), (0, -6)))
    return at(x, y, shadow(oval(60, 4, 90, 16)) + trunk + leaves + nuts, scale=scale)


def _pier(x0):
    """The wooden pier on the right, reaching out into the sea, where the boat lands."""
    left = x0 + PIER_LEFT
    posts = "".join(solid(box(left + 40 + i * 110, PIER_Y + 10, 22, 70, 8), darker(WOOD, 0.25), depth=3)
                    for i in range(5))
    deck = solid(box(left, PIER_Y - 24, WIDTH - left + 30, 40, 10), WOOD,
                 "".join(line(f"M{left + i * 44} {PIER_Y - 24}v40", darker(WOOD, 0.3), 3) for i in range(12)), depth=5)
    rail = (line(f"M{left + 20} {PIER_Y - 70}H{WIDTH + 20}", darker(WOOD, 0.35), 12)
            + line(f"M{left + 20} {PIER_Y - 70}H{WIDTH + 20}", WOOD, 6)
            + "".join(limb(f"M{left + 20 + i * 140} {PIER_Y - 72}v50", WOOD, 9) for i in range(4)))
    rope = line(f"M{left + 30} {PIER_Y - 60}q60 30 120 0", "#e9c88f", 5)
    return posts + deck + rail + rope


def beach(half, is_night):
    """One half (0 left, 1 right) of the beach, 1400 x 500, the top at y 268."""
    w, h, top = HALF, 500, 268
    svg = at(-half * HALF, -top, _beach_full())
    return _picture(svg, w, h, is_night, anchor=(0.5, 0))


def house(is_night):
    """The beach restaurant at the left end, whose door leads to the kitchen: striped awning, round window, a
    chef's hat on its sign and a flower pot at the door. 640 x 460, anchored at its foot."""
    w, h = 640, 460
    wall = solid(box(60, 130, 520, 320, 22), "#ffe9c4",
                 "".join(line(f"M60 {y}H580", darker("#ffe9c4", 0.12), 4) for y in range(180, 450, 46)), depth=8)
    roof = solid("M30 150L320 20L610 150Z", "#7cc6f2", flat("M60 140L320 34L580 140Z", lighter("#7cc6f2", 0.15)),
                 depth=6)
    stripes = "".join(solid(f"M{60 + i * 65} 150h65v46q-32 22 -65 0Z", TOMATO if i % 2 == 0 else WHITE, depth=3)
                      for i in range(8))
    door = solid(box(380, 250, 140, 200, 60), "#c47a45", flat(oval(500, 350, 8), YOLK) + gleam("M398 280v60", 5),
                 depth=6)
    window = solid(oval(210, 300, 80), "#b9ecff", line("M130 300h160M210 220v160", WHITE, 8)
                   + gleam("M160 270q20 -30 50 -34", 7), depth=4)
    # Right of the peak, where the menu buttons at the screen's left edge leave it in sight at the island's end.
    sign = solid(box(330, 86, 124, 54, 16), "#fff6e0", depth=3) + at(392, 116, _hat(0.48))
    pot = at(560, 440, solid("M-34 -40h68l-10 40h-48Z", "#e8774d", depth=3)
             + solid(puff(40, 26, 6), LEAF, depth=3, edge=3) + flat(oval(-14, -60, 9), PINK) + flat(oval(16, -66, 9), YOLK))
    svg = shadow(oval(320, 452, 300, 16)) + wall + roof + stripes + door + window + sign + pot
    return _picture(svg, w, h, is_night, anchor=(0.5, 1))


def _hat(scale):
    puffy = solid(puff(60, 40, 5), WHITE, depth=4) + solid(box(-42, 20, 84, 34, 10), WHITE, depth=3)
    return at(0, -10, puffy, scale=scale)


def table(is_night):
    """The long picnic table with its pink scalloped cloth, seen from the front; 780 x 150, the top edge at the
    anchor's height."""
    w, h = TABLE_RIGHT - TABLE_LEFT + 50, 150
    top = solid(box(10, 10, w - 20, 36, 14), "#fff0f4", depth=3)
    cloth = solid(f"M10 30H{w - 10}V96" + "".join(f"q-26 26 -52 0" for _ in range(int((w - 20) / 52)))
                  + "Z", "#ff9eb5", flat(f"M10 40H{w - 10}", WHITE, 0.4), depth=6)
    legs = "".join(solid(box(x, 100, 30, 46, 8), darker(WOOD, 0.15), depth=3) for x in (70, w - 100))
    dots = "".join(flat(oval(x, 66, 7), WHITE, 0.55) for x in range(40, w - 30, 60))
    svg = shadow(oval(w / 2, 142, w / 2, 10)) + legs + cloth + top + dots + line("M30 22H" + str(w - 40), WHITE, 4, 0.5)
    return _picture(svg, w, h, is_night, anchor=(0.5, 10 / h))


def counter(is_night):
    """The chef's serving counter: a wooden stand with a striped front and a little bell; 260 x 170, anchored at the
    middle of its top."""
    w, h = 260, 170
    body = solid(box(20, 30, 220, 136, 16), WOOD,
                 "".join(flat(f"M{20 + i * 44} 30h22v136h-22Z", lighter(WOOD, 0.12)) for i in range(5)), depth=6)
    top = solid(box(6, 10, 248, 30, 12), "#8fd8c4", gleam("M24 18h120", 4), depth=3)
    bell = solid("M190 10q0 -26 24 -26t24 26Z", YOLK, gleam("M200 -2q4 -10 12 -12", 4), depth=2) + flat(oval(214, -20, 5), YOLK)
    svg = shadow(oval(130, 166, 120, 8)) + body + top + at(0, 0, bell)
    return _picture(at(0, 24, svg), w, h + 24, is_night, anchor=(0.5, 34 / (h + 24)))


# ---- small things of the table and the sky ----

def moon():
    """A sleepy crescent moon with a nightcap star."""
    face = solid("M30 -70a72 72 0 1 0 0 140a56 56 0 1 1 0 -140Z", "#fff2a8",
                 line("M-12 -6q8 6 16 0", INK, 4) + flat(oval(-16, 18, 9, 5), PINK, 0.6), depth=4)
    glow = soft(oval(0, 0, 110), "#fff6c8", 0.35, 0.6)
    return Drawing(at(120, 120, glow + face + at(48, -60, solid(star(14, 6), YOLK, depth=1, edge=2))), 240, 240)


def sun_face():
    face = solid(oval(0, 0, 62), YOLK, flat(oval(-22, 14, 10, 6), PINK, 0.7) + flat(oval(24, 14, 10, 6), PINK, 0.7)
                 + gleam("M-40 -24q10 -22 34 -26", 7), depth=5)
    eyes = "".join(solid(oval(x, -6, 7, 9), INK, flat(oval(x - 2, -9, 2.5), WHITE), depth=0, edge=1) for x in (-18, 18))
    smile = line("M-14 14q14 14 28 0", darker(YOLK, 0.6), 5)
    return Drawing(at(80, 80, face + eyes + smile), 160, 160)


def sun_rays():
    ray = solid("M0 -102l12 24h-24Z", "#ffc23a", depth=1, edge=2)
    return Drawing(at(110, 110, soft(oval(0, 0, 108), "#fff2a8", 0.55, 0.5)
                      + "".join(at(0, 0, ray, turn=i * 30) for i in range(12))), 220, 220)


def lamp_post():
    """A little lamp on a post: by night its lantern glows. 60 x 220, the foot at the anchor."""
    post = limb("M30 214V60", "#6b7d8f", 8) + solid(box(14, 22, 32, 44, 10), "#ffe9a8", depth=2) \
        + solid("M8 26h44l-22 -18Z", "#6b7d8f", depth=2, edge=3) + solid(box(18, 206, 24, 14, 5), "#6b7d8f", depth=1)
    return Drawing(post, 60, 222, anchor=(0.5, 1))


def lamp_glow(radius=70):
    return Drawing(at(radius, radius, soft(oval(0, 0, radius), "#ffd96a", 0.8, 0.9)), 2 * radius, 2 * radius)


def lighthouse():
    """The far lighthouse on its rock, with a red and white tower; 70 x 130, the foot at the anchor."""
    tower = solid("M20 124L26 30h18l6 94Z", WHITE,
                  flat("M22 96h26l1 14h-28ZM24 60h22l1 14h-24Z", TOMATO), depth=2, edge=3)
    cap = solid("M22 30q13 -24 26 0Z", TOMATO, depth=1, edge=3) + solid(box(24, 16, 22, 14, 4), "#ffe9a8", depth=1, edge=2)
    return Drawing(tower + cap, 70, 130, anchor=(0.5, 1))
