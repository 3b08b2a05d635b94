"""The guest menu: five polaroids of one family's dishes unfold one after another over a dimmed island; each wears its
grade, a "new" star, or a cloche (with a padlock while the dish is locked)."""
from kit.drawing import Drawing
from kit.layout import Group, Layout, SkeletonNode, Sprite
from kit.skeleton import Rig
from props import dishes
from scenes.p101_book import badge, new_star, padlock, polaroid, shine

PLACES = ((281, 510), (481, 490), (681, 520), (881, 490), (1081, 510))
TURNS = (-5, 3, -2, 4, -3)
# The polaroid hangs from its top edge: the bone "bone14" carries the photograph and swings.
HANG = -120


def veil():
    return Drawing('<rect x="0" y="0" width="1963" height="1368" fill="#1d3550" opacity="0.5"/>', 1963, 1368)


def polaroid_rig():
    """A polaroid that drops in folded up and opens out, sways while it waits and hops when tapped."""
    rig = Rig("p101_menu/polaroid")
    rig.bone("bone14", at=(0, HANG))
    rig.slot("frame", bone="bone14", drawing=polaroid(), at=(0, -HANG))
    unfold = rig.animation("aniIn")
    unfold.scale("bone14", [(0, (0.2, 0.05), "back_out"), (0.35, (1.08, 1.1), "sine_in_out"), (0.5, (1, 1))])
    unfold.move("bone14", [(0, (0, -260), "quad_out"), (0.35, (0, 0))])
    unfold.rotate("bone14", [(0, -30, "back_out"), (0.5, 0)])
    unfold.tint("frame", [(0, (255, 255, 255, 0)), (0.2, (255, 255, 255, 255))])
    idle = rig.animation("aniIdle")
    idle.rotate("bone14", [(0, 0, "sine_in_out"), (1.2, 2.5, "sine_in_out"), (2.4, -2.5, "sine_in_out"), (3.6, 0)])
    tap = rig.animation("aniTap")
    tap.scale("bone14", [(0, (1, 1), "quad_out"), (0.1, (1.12, 0.9), "sine_in_out"), (0.25, (0.95, 1.06)),
                         (0.4, (1, 1))])
    return rig


def screen():
    m = Layout("p101_menu")
    m.add(Sprite("bg", veil(), at=(681.5, 384), crop=False))
    for i, ((x, y), turn) in enumerate(zip(PLACES, TURNS), start=1):
        card = m.add(SkeletonNode(f"polaroid_{i}", "game/skeleton/p101_menu/polaroid.json", at=(x, y + HANG),
                                  rotation=turn, animation="aniIdle"))
        # What the game shows on the photograph; the game binds it to the bone "bone14".
        layer = card.add(Group("layer", at=(0, HANG)))
        number = 10 + i - 1
        layer.add(Sprite("test", dishes.dish(number), at=(0, -12 - HANG), scale=140 / dishes.SIZE,
                         picture=dishes.picture_path(number)))
        layer.add(Sprite("score", badge(3), at=(64, 70 - HANG), scale=0.55, visible=False,
                         picture="game/p101_book/score.png"))
        layer.add(SkeletonNode("cap", "game/skeleton/p101_book/cap.json", at=(0, 6 - HANG), animation="aniIdle",
                               scale=0.7, visible=False))
        layer.add(Sprite("none", padlock(), at=(0, 80 - HANG), visible=False, picture="game/p101_book/none.png"))
        layer.add(Sprite("shinyEffect", shine(), at=(0, -10 - HANG), visible=False,
                         picture="game/p101_book/shinyEffect.png"))
        layer.add(Sprite("new", new_star(), at=(78, -92 - HANG), visible=False, picture="game/p101_book/new.png"))
    for name, stars, crown in (("score_s", 3, True), ("score_a", 3, False), ("score_b", 2, False),
                               ("score_c", 1, False)):
        m.add(Sprite(name, badge(stars, crown), at=(-300, -300), visible=False, picture=f"game/p101_book/{name}.png"))
    return m


def jobs():
    return screen().jobs() + polaroid_rig().jobs()
