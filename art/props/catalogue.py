"""Every prop in every state, by group: what the contact sheets show and the tests draw."""
from props import dishes, fruit, grains, grounds, interface, meats, particles, tools, vegetables, vessels

WINE, PEPPER_SAUCE = "#8a2a3a", "#6a3a2a"


def _states(label, function, *calls):
    """Entries for a prop called with each set of arguments in turn, labelled by the call."""
    entries = []
    for call in calls:
        kwargs = call if isinstance(call, dict) else {"state": call}
        text = ", ".join(f"{v}" if k == "state" else f"{k}={v}" for k, v in kwargs.items())
        entries.append((f"{label}({text})", function(**kwargs)))
    return entries


def _meats():
    m = meats
    return (
        _states(
            "steak",
            m.steak,
            *m.MEAT_STATES,
            {"state": "cooked", "sauce_colour": WINE},
            {"state": "cooked", "marks": False, "sauce_colour": PEPPER_SAUCE},
        )
        + _states("pork", m.pork, *m.MEAT_STATES, *m.COATED_STATES)
        + _states("fish_fillet", m.fish_fillet, "raw", *m.COATED_STATES)
        + _states("fish", m.fish, "raw", {"state": "raw", "scaled": True}, "cooked", "burnt")
        + _states("chicken", m.chicken, "raw", "cooked", "burnt")
        + _states("steak_slices", m.steak_slices, "cooked", "burnt")
        + _states(
            "meat_strips",
            m.meat_strips,
            *({"meat": k, "state": s} for k in ("beef", "chicken") for s in ("raw", "cooked")),
        )
        + _states(
            "meat_cube",
            m.meat_cube,
            *({"meat": k, "state": s} for k in ("beef", "pork", "chicken") for s in ("raw", "cooked", "burnt")),
        )
        + _states(
            "shrimp", m.shrimp, "raw", "cooked", {"state": "raw", "peeled": True}, {"state": "cooked", "peeled": True}
        )
        + _states(
            "squid", m.squid, "raw", "cooked", {"state": "raw", "cut": "rings"}, {"state": "cooked", "cut": "rings"}
        )
        + _states("scallop", m.scallop, {"opened": False}, "raw", "cooked")
        + _states("clam", m.clam, {"opened": False}, {"opened": True}, {"opened": True, "state": "cooked"})
        + _states("sausage", m.sausage, "raw", "cooked", "burnt", {"state": "cooked", "cut": "slices"})
        + _states("egg", m.egg, "shell", "raw", "fried", "burnt")
        + _states("anchovy", m.anchovy, "raw", "fried")
        + _states("chocolate", m.chocolate, {"cut": "bar"}, {"cut": "crumbs"})
        + [("meat_splash()", m.meat_splash())]
    )


def _vegetables():
    v = vegetables
    cuts = [{"cut": c} for c in v.CUTS]
    entries = []
    for label, function in (
        ("tomato", v.tomato),
        ("carrot", v.carrot),
        ("onion", v.onion),
        ("potato", v.potato),
        ("cucumber", v.cucumber),
    ):
        entries += _states(
            label, function, *cuts, {"cut": "pieces" if label != "tomato" else "diced", "state": "cooked"}
        )
    entries += _states("potato", v.potato, {"cut": "pieces", "state": "burnt"})
    for colour in v.PEPPERS:
        entries += _states("pepper", v.pepper, *({"colour": colour, **c} for c in cuts))
    entries += _states("pepper", v.pepper, {"colour": "green", "cut": "pieces", "state": "cooked"})
    entries += (
        _states("broccoli", v.broccoli, {"cut": "whole"}, {"cut": "pieces"}, {"cut": "pieces", "state": "cooked"})
        + _states(
            "corn",
            v.corn,
            {"cut": "cob"},
            {"cut": "cob", "state": "cooked"},
            {"cut": "cob", "state": "burnt"},
            {"cut": "kernels"},
            {"cut": "kernels", "state": "cooked"},
        )
        + _states("chili", v.chili, "raw")
        + _states("lettuce", v.lettuce, {"cut": "head"}, {"cut": "leaf"}, {"cut": "shredded"})
        + _states("mushroom", v.mushroom, {"cut": "whole"}, {"cut": "slices"}, {"cut": "slices", "state": "cooked"})
        + _states("peas", v.peas, {"cut": "pod"}, {"cut": "peas"})
        + _states("peanut", v.peanut, {"cut": "shell"}, {"cut": "nuts"})
        + _states("cashew", v.cashew, "raw", "cooked")
        + _states("lemongrass", v.lemongrass, {"cut": "stalk"}, {"cut": "slices"})
        + _states("kelp", v.kelp, {"cut": "sheet"}, {"cut": "pieces"})
        + _states("pumpkin", v.pumpkin, {"cut": "whole"}, {"cut": "pieces"}, {"cut": "pieces", "state": "cooked"})
        + _states("papaya", v.papaya, {"cut": "whole"}, {"cut": "half"}, {"cut": "shreds"})
    )
    return entries


def _fruit():
    f = fruit
    three = ({"cut": "whole"}, {"cut": "slices"}, {"cut": "pieces"})
    return (
        _states("orange", f.orange, *three)
        + _states("lemon", f.lemon, *three)
        + _states("grapefruit", f.grapefruit, *three, {"cut": "segments"})
        + _states("apple", f.apple, {"cut": "whole"}, {"cut": "slices"}, {"cut": "diced"})
        + _states("strawberry", f.strawberry, {"cut": "whole"}, {"cut": "pieces"})
        + _states("banana", f.banana, {"cut": "whole"}, {"cut": "peeled"}, {"cut": "slices"})
        + _states("kiwi", f.kiwi, {"cut": "whole"}, {"cut": "peeled"}, {"cut": "slices"})
        + _states(
            "pineapple",
            f.pineapple,
            {"cut": "whole"},
            {"cut": "peeled"},
            {"cut": "peeled", "eyes": False},
            {"cut": "slices"},
            {"cut": "pieces"},
            {"cut": "half"},
            {"cut": "scooped"},
        )
        + [("pineapple_eye()", f.pineapple_eye())]
        + _states("watermelon", f.watermelon, {"cut": "whole"}, {"cut": "slices"}, {"cut": "pieces"})
        + _states("mango", f.mango, {"cut": "whole"}, {"cut": "half"}, {"cut": "pieces"})
        + _states("grape", f.grape, {"cut": "bunch"}, {"cut": "pieces"})
        + _states("coconut", f.coconut, {"cut": "whole"}, {"cut": "half"})
        + [("cherry()", f.cherry()), ("mint_leaf()", f.mint_leaf())]
    )


def _grains():
    g = grains
    return (
        _states(
            "rice", g.rice, *g.RICE_COLOURS, {"state": "cooked", "shape": "dome"}, {"state": "yellow", "shape": "dome"}
        )
        + _states(
            "spaghetti",
            g.spaghetti,
            "raw",
            "cooked",
            *({"state": "cooked", "sauce": s} for s in ("tomato", "pepper", "cream")),
        )
        + _states("macaroni", g.macaroni, "raw", "cooked", {"state": "cooked", "sauce": "tomato"})
        + _states("noodles", g.noodles, "raw", "fried", "burnt")
        + _states("flour", g.flour, {"shape": "pile"}, {"shape": "dusting"})
        + _states("cream", g.cream, {"shape": "swirl"}, {"shape": "dollop"})
        + _states("cheese", g.cheese, {"cut": "wedge"}, {"cut": "grated"})
        + _states("ice", g.ice, {"shape": "cube"}, {"shape": "crushed"})
        + _states("sauce_pool", g.sauce_pool, *({"kind": k} for k in g.SAUCES))
        + [("curry_sauce()", g.curry_sauce())]
    )


def _vessels():
    v = vessels
    return (
        _states("board", v.board, {})
        + _states("tray", v.tray, {})
        + _states("plate", v.plate, *({"rim": r} for r in v.PLATE_RIMS))
        + _states("oval_plate", v.oval_plate, {})
        + _states("bowl", v.bowl, {}, {"colour": "#ffb3c6", "filling": "#f2c46a"})
        + _states("pan", v.pan, {}, {"liquid": "oil"})
        + _states("wok", v.wok, {})
        + _states("pot", v.pot, *({"liquid": k} for k in v.LIQUIDS))
        + _states("pot_lid", v.pot_lid, {})
        + _states("fryer", v.fryer, {})
        + _states("cup", v.cup, {}, {"fill": 0}, {"fill": 1, "colour": "#a8d84f"}, {"kind": "paper"})
        + _states("straw", v.straw, {})
        + _states("grill", v.grill, {}, {"hot": False})
        + _states("steamer", v.steamer, {}, {"opened": False})
        + _states("banana_leaf", v.banana_leaf, {})
        + _states("skewer", v.skewer, {})
        + _states("baking_dish", v.baking_dish, {})
        + _states("kitchen_paper", v.kitchen_paper, {})
        + _states("blender", v.blender, {}, {"fill": 0.6}, {"fill": 0.9, "colour": "#8a4a32", "lid": False})
        + _states("oven", v.oven, {}, {"on": True}, {"opened": True})
    )


def _tools():
    t = tools
    return (
        _states("stove", t.stove, {})
        + _states("flames", t.flames, {}, {"on": False})
        + _states("stove_button", t.stove_button, {"on": False}, {"on": True})
        + _states("round_button", t.round_button, *({"symbol": s} for s in ("next", "back", "menu", "home")))
        + _states("knife", t.knife, {"pose": "flat"}, {"pose": "stand"}, {"kind": "cleaver"}, {"kind": "saw"})
        + _states("hammer", t.hammer, {})
        + _states("turner", t.turner, {})
        + _states("spoon", t.spoon, *({"kind": k} for k in ("spoon", "ladle", "stirrer")))
        + _states("tongs", t.tongs, {})
        + _states("grater", t.grater, {})
        + _states("peeler", t.peeler, {})
        + _states("fish_scaler", t.fish_scaler, {})
        + _states("shaker", t.shaker, {"kind": "salt"}, {"kind": "pepper"}, {"kind": "cumin"})
        + _states("oil_brush", t.oil_brush, {})
        + _states("squeeze_bottle", t.squeeze_bottle, {}, {"colour": "#7a4a32"})
        + _states("hint_finger", t.hint_finger, {})
        + _states("arrow", t.arrow, {"kind": "small"}, {"kind": "bend"})
        + _states("hint_circle", t.hint_circle, {})
        + _states("sparkle_star", t.sparkle_star, {})
    )


def _particles():
    p = particles
    return [
        (f"{f.__name__}()", f())
        for f in (
            p.dot,
            p.star_shape,
            p.sparkle,
            p.smoke_puff,
            p.water_drop,
            p.salt_grain,
            p.pepper_grain,
            p.steam_wisp,
        )
    ]


def _grounds():
    return [(f"ground({family})", grounds.ground(family)) for family in grounds.FAMILIES]


def _dishes():
    return [(f"dish({number})", dishes.dish(number)) for number in dishes.NUMBERS]


def _kitchen():
    """The stove picture of the house style, rebuilt from the props, to hold beside it."""
    from kit.brush import put
    from kit.drawing import Drawing

    t, v, m, veg, f = tools, vessels, meats, vegetables, fruit
    items = (
        (veg.tomato("slices"), -48, -178),
        (veg.broccoli(), 66, -178),
        (m.shrimp("cooked"), -48, -8),
        (f.kiwi("slices"), 66, -8),
        (m.egg("fried"), -48, 168),
        (f.mint_leaf(), 66, 168),
    )
    return [
        (
            "kitchen",
            Drawing(
                put(grounds.ground("steak"), 681, 384)
                + put(t.stove(), 595, 431)
                + put(t.flames(), 596, 424)
                + put(v.pan(liquid="oil"), 596, 424)
                + put(m.steak("cooked"), 592, 418, 1, -10)
                + put(t.stove_button(True), 322, 672, 0.9)
                + put(v.tray(), 1220, 330)
                + "".join(put(d, 1205 + x, 330 + y, 0.92) for d, x, y in items)
                + put(t.round_button(symbol="menu", colour="#ff9a3c"), 84, 84, 0.9)
                + put(t.round_button(), 1262, 690),
                1363,
                768,
            ),
        )
    ]


def _interface():
    i = interface
    return (
        _states("button", i.button, *({"kind": k} for k in i.BUTTONS))
        + _states("button", i.button, *({"kind": k, "pressed": True} for k in ("share", "email", "photos")))
        + _states("button", i.button, {"kind": "close", "scale": i.SNAPSHOT_CLOSE_SCALE})
        + [("snapshot_frame()", i.snapshot_frame()), ("snapshot_flash()", i.snapshot_flash())]
    )


def groups():
    return [
        ("meats", _meats()),
        ("vegetables", _vegetables()),
        ("fruit", _fruit()),
        ("grains", _grains()),
        ("vessels", _vessels()),
        ("tools", _tools()),
        ("particles", _particles()),
        ("grounds", _grounds()),
        ("dishes", _dishes()),
        ("kitchen", _kitchen()),
        ("interface", _interface()),
    ]
