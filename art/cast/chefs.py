"""The two child chefs, Dorin and Pella: one skeleton "game/skeleton/MC/MC" with the skins "boy" and "girl".

Nineteen slots are dressed by the dressing room: the hat, fourteen pieces of clothing and four of shoes. Each slot
has the attachment "cloth/<part>/<slot>/cloth0" and garment 0, the chef's own outfit (a white jacket and toque, a
neckerchief and shoes in the chef's colour: blue for the boy, red for the girl); no animation keys them, so what the
child puts on stays on. The head, hair and hands are the skin's.
"""
from cast import chef_motions, faces, wardrobe
from kit.brush import (IRON, SEA, SKIN, TOMATO, WHITE, WOOD, STEEL, at, blob, box, centred, darker, flat, gleam,
                       lighter, limb, line, oval, puff, solid)
from kit.picture import picture_job
from kit.skeleton import Rig

SCALE = 1.8  # the chefs are drawn twice the size of a guest's parts: the talk shows them at half size
TAN = "#e9b48a"
BOY_HAIR, GIRL_HAIR = "#7a4a32", "#3f3348"
COLOURS = {"boy": SEA, "girl": TOMATO}

HAT, CLOTH, SHOE = "hat", "cloth", "shoe"
PART_SLOTS = {
    HAT: ["hat"],
    CLOTH: ["armL1C", "armL1D", "armL2C", "armL2D", "armR1C", "armR1D", "armR2C", "armR2D", "body", "bodyX",
            "legLC", "legLD", "legRC", "legRD"],
    SHOE: ["shoeLC", "shoeLD", "shoeRC", "shoeRD"],
}

# Bones, y down, at guest scale (times SCALE in the file).
HIP = 50
NECK = 84
SHOULDER = (38, -72)
UPPER_ARM, FOREARM = 32, 26
LEG_X = 18

# Each dressed slot: its bone and where its picture's anchor lies on the bone.
SLOT_PLACES = {
    "hat": ("head", (0, -160)),
    "body": ("body", (0, 0)), "bodyX": ("body", (0, -84)),
    "armL1C": ("armL1", (0, 0)), "armL1D": ("armL1", (0, 0)), "armL2C": ("armL2", (0, 0)), "armL2D": ("armL2", (0, 0)),
    "armR1C": ("armR1", (0, 0)), "armR1D": ("armR1", (0, 0)), "armR2C": ("armR2", (0, 0)), "armR2D": ("armR2", (0, 0)),
    "legLC": ("legL", (0, 0)), "legLD": ("legL", (0, 0)), "legRC": ("legR", (0, 0)), "legRD": ("legR", (0, 0)),
    "shoeLC": ("legL", (0, 42)), "shoeLD": ("legL", (0, 42)), "shoeRC": ("legR", (0, 42)), "shoeRD": ("legR", (0, 42)),
}


def place_of(slot):
    """The bone of a dressed slot and where its pictures' anchors lie, in the file's pixels."""
    bone, (x, y) = SLOT_PLACES[slot]
    return bone, (x * SCALE, y * SCALE)


def _pic(art, width, height, anchor=(0.5, 0.5)):
    return centred(at(0, 0, art, scale=SCALE), width * SCALE, height * SCALE, anchor)


# Garment 0: the chef's own outfit.
def _toque():
    return _pic(at(0, -20, solid(puff(64, 30, 6), WHITE, gleam("M-40 -10q10 -14 30 -18"))) + solid(
        box(-54, 0, 108, 34, 12), WHITE, depth=5), 160, 120, (0.5, 0.75))


def _coat():
    buttons = flat("".join(oval(x, y, 4) for x in (-13, 13) for y in (-64, -40)), WOOD)
    return _pic(solid("M-36 -92h72q14 50 14 92q-50 14 -100 0q0 -42 14 -92Z", WHITE, buttons), 130, 140, (0.5, 0.82))


def _scarf(colour):
    return _pic(solid("M-30 0h60l-30 34Z", colour, gleam("M-18 6h14", 4), depth=4), 80, 60, (0.5, 0.2))


def _sleeve(length, upper, colour_band=None):
    width = 20
    art = limb(f"M0 0v{length}", WHITE, width)
    if colour_band:
        art = solid(box(-width / 2 - 3, length - 12, width + 6, 10, 4), colour_band, depth=2, edge=3)
    return _pic(art, 60, 2 * length + 40)


def _trouser(length=34):
    return _pic(limb(f"M0 0v{length}", IRON, 20), 50, 2 * length + 40)


def _hem():
    return _pic(line("M-10 30h20", lighter(IRON, 0.3), 6), 50, 100)


def _shoe(colour):
    return _pic(solid(oval(0, 0, 22, 13), colour, depth=4), 60, 40)


def _shoe_gleam():
    return _pic(gleam("M-12 -4q8 -5 16 -4", 4), 60, 40)


def own_outfit(colour):
    """Garment 0 of every dressed slot, for a chef of that colour."""
    out = {"hat": _toque(), "body": _coat(), "bodyX": _scarf(colour)}
    for side in "LR":
        out[f"arm{side}1C"] = _sleeve(UPPER_ARM, True)
        out[f"arm{side}1D"] = _pic(line("M-9 6q9 6 18 0", darker(WHITE, 0.22), 3), 30, 30)  # the shoulder seam
        out[f"arm{side}2C"] = _sleeve(FOREARM, False)
        out[f"arm{side}2D"] = _sleeve(FOREARM, False, colour)
        out[f"leg{side}C"] = _trouser()
        out[f"leg{side}D"] = _hem()
        out[f"shoe{side}C"] = _shoe(colour)
        out[f"shoe{side}D"] = _shoe_gleam()
    return out


def attachment(part, slot, gender, index):
    name = f"cloth/{part}/{slot}/cloth{gender}{index:02d}_{slot}"
    return name[:-1] if name[-1] in "CD" else name


def base_attachment(part, slot):
    return f"cloth/{part}/{slot}/cloth0"


def _part_of(slot):
    return next(part for part, slots in PART_SLOTS.items() if slot in slots)


# The chefs' own heads, hair and hands.
def _head(skin, hair, girl):
    fringe = solid("M-78 4q-12 -78 78 -78t78 78q-16 -14 -22 -38q-22 16 -46 4q-4 -6 -4 -12q-24 24 -60 12q-8 22 -24 "
                   "34Z", hair, gleam("M-56 -36q8 -12 22 -16", 5))
    face = blob((-80, -60), (80, -60), (84, 30), (48, 68), (-48, 68), (-84, 30))
    ears = "".join(solid(oval(x, 12, 14), skin, depth=3) for x in (-74, 74))
    head = ears + solid(face, skin, depth=5) + at(0, 30, faces.cheeks(48))
    return _pic(at(0, -68, head), 220, 200, (0.5, 0.9)), _pic(at(0, -68, fringe), 220, 200, (0.5, 0.9))


def _pigtails(hair):
    tails = "".join(at(s * 90, 16, solid(blob((-26, -30), (26, -34), (32, 30), (0, 66), (-28, 26)), hair),
                       turn=-s * 16) for s in (-1, 1))
    return _pic(at(0, -68, tails), 260, 240, (0.5, 0.75))


def _hand(skin):
    return _pic(solid(oval(0, 0, 14), skin, depth=3), 40, 40)


def _tray():
    dome = solid("M-58 -4q0 -56 58 -56t58 56Z", STEEL, gleam("M-36 -20q6 -22 28 -28"), depth=5) + solid(
        oval(0, -64, 8), STEEL, depth=2, edge=3)
    return _pic(solid(box(-80, -6, 160, 14, 7), lighter(STEEL, 0.3), depth=3) + dome, 200, 110, (0.5, 0.6))


def _bones(rig):
    s = SCALE
    rig.bone("hip", at=(0, -HIP * s))
    rig.bone("body", parent="hip")
    rig.bone("head", parent="body", at=(0, -NECK * s))
    for side, sign in (("L", -1), ("R", 1)):
        rig.bone(f"arm{side}1", parent="body", at=(sign * SHOULDER[0] * s, SHOULDER[1] * s), rotation=-sign * 8)
        rig.bone(f"arm{side}2", parent=f"arm{side}1", at=(0, UPPER_ARM * s))
        rig.bone(f"leg{side}", parent="hip", at=(sign * LEG_X * s, 0))
    rig.bone("tray", parent="body", at=(0, -34 * s))


def _dressed_slot(rig, slot, outfit, girl_outfit):
    part = _part_of(slot)
    bone, place = place_of(slot)
    own = attachment(part, slot, "", 0)
    pictures = {base_attachment(part, slot): outfit[slot], own: outfit[slot]}
    for row_part, index, gender, drawings in wardrobe.garments():
        if row_part == part and slot in drawings:
            pictures[attachment(part, slot, gender, index)] = drawings[slot]
    rig.slot(slot, bone=bone, pictures=pictures, show=own, at=place)
    if girl_outfit[slot] is not outfit[slot]:
        return {base_attachment(part, slot): girl_outfit[slot], own: girl_outfit[slot]}
    return None


def chef_rig():
    rig = Rig("MC/MC")
    _bones(rig)
    boy, girl = own_outfit(COLOURS["boy"]), own_outfit(COLOURS["girl"])
    # The girl's outfit differs from the boy's only where the chef's colour shows.
    for slot in ("hat", "body") + tuple(s for s in girl if s[:3] in ("arm", "leg") and s[-1] in "CD"
                                          and not s.endswith("2D")):
        girl[slot] = boy[slot]
    for slot in ("shoeLD", "shoeRD"):
        girl[slot] = boy[slot]
    girl_dress = {}
    boy_head, boy_hair = _head(SKIN, BOY_HAIR, False)
    girl_head, girl_hair = _head(TAN, GIRL_HAIR, True)
    # Only the girl has pigtails: the boy's skin leaves the slot empty.
    rig.slot("hairBack", bone="head", show="hairBack")
    order = ["legLC", "legLD", "shoeLC", "shoeLD", "legRC", "legRD", "shoeRC", "shoeRD", "body", "bodyX"]
    for slot in order:
        dressed = _dressed_slot(rig, slot, boy, girl)
        if dressed:
            girl_dress[slot] = dressed
    rig.slot("tray", bone="tray", pictures={"tray": _tray()})
    for side in "LR":
        for slot in (f"arm{side}1C", f"arm{side}1D", f"arm{side}2C"):
            dressed = _dressed_slot(rig, slot, boy, girl)
            if dressed:
                girl_dress[slot] = dressed
        rig.slot(f"hand{side}", bone=f"arm{side}2", drawing=_hand(SKIN), at=(0, (FOREARM + 4) * SCALE))
        dressed = _dressed_slot(rig, f"arm{side}2D", boy, girl)
        if dressed:
            girl_dress[f"arm{side}2D"] = dressed
    rig.slot("head", bone="head", drawing=boy_head)
    rig.slot("hair", bone="head", drawing=boy_hair)
    rig.slot("eyes", bone="head", at=(0, -58 * SCALE), show="open",
             pictures={s: faces.eyes(s, 30 * SCALE, SCALE) for s in ("open", "shut", "happy")})
    rig.slot("mouth", bone="head", at=(0, -34 * SCALE), show="open",
             pictures={s: faces.mouth(s, SCALE) for s in ("smile", "open", "chew")})
    _dressed_slot(rig, "hat", boy, girl)
    rig.skin("boy", {"head": boy_head, "hair": boy_hair, "handL": _hand(SKIN), "handR": _hand(SKIN)})
    rig.skin("girl", {"head": girl_head, "hair": girl_hair, "hairBack": {"hairBack": _pigtails(GIRL_HAIR)},
                      "handL": _hand(TAN), "handR": _hand(TAN), **girl_dress})
    chef_motions.add(rig)
    return rig


def _shadow():
    """The soft shadow the chef stands on."""
    return centred(flat(oval(0, 0, 66 * SCALE, 13 * SCALE), "#3a2440", 0.18), 150 * SCALE, 40 * SCALE)


def jobs():
    return chef_rig().jobs() + [picture_job("game/p000_island/mc_shadow.png", _shadow())]
