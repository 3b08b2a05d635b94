"""The swap button of the games whose tray has several boards: a round orange button with two arrows chasing each
other. It waits below the screen's edge, rises in, spins once when tapped and sinks away again."""
from kit.brush import CARROT, WHITE, at, centred, gleam, limb, oval, shadow, solid
from kit.layout import Group, Layout, Sprite

ORIGIN = (0, 768)
# Below its place by more than the screen's height, so that neither the button nor its touch area is reachable.
WAIT = 900
RADIUS = 54


def arrows():
    """Two curved arrows round the middle, each with its head."""
    arc = limb("M-26 -8a28 28 0 0 1 44 -16", WHITE, 9)
    head = solid("M26 -30l6 20l-20 -2Z", WHITE, depth=0, edge=0)
    return at(0, 0, arc, head) + at(0, 0, arc, head, turn=180)


def button():
    return centred(at(3, 8, shadow(oval(0, 0, RADIUS + 8))) + solid(oval(0, 0, RADIUS + 8), WHITE, depth=4)
                   + solid(oval(0, 0, RADIUS), CARROT, gleam("M-34 -20q8 -20 32 -24", 6), edge=3) + arrows(),
                   2 * RADIUS + 40, 2 * RADIUS + 40)


def layout():
    swap = Layout("exchange", folder="game/k01_ui/exchange")
    root = swap.add(Group("exchangeRoot", at=ORIGIN))
    layer = root.add(Group("exchangeLayer", at=(0, WAIT)))
    layer.add(Sprite("exchange", button()))
    layer.add(Group("touchTrigger", at=(-RADIUS - 10, -RADIUS - 10), size=(2 * RADIUS + 20, 2 * RADIUS + 20)))
    swap.animation("exchangeIn", 0, 30)
    swap.animation("exchangeOut", 31, 55)
    swap.animation("turnRound", 56, 104)
    layer.key(0, at=(0, WAIT), ease="back_out").key(30, at=(0, 0))
    layer.key(31, at=(0, 0), ease="back_in").key(55, at=(0, WAIT))
    # The button keeps its place while it spins; the spin ends well inside the time that the game allows it.
    layer.key(56, at=(0, 0)).key(104, at=(0, 0))
    swap.node("exchange").key(56, rotation=0, ease="back_in_out").key(104, rotation=360)
    return swap


def jobs():
    return layout().jobs()
