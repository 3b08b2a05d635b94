"""The white stove with its round switch, as the stove games lay it out: "Button_on" (shown while the stove burns,
carrying the ring of flames under the vessel) and "Button_off", told apart by their user data."""
from kit.layout import Button, Sprite
from props.tools import flames, stove, stove_button

# The switch's middle in its own picture, where its children are placed from.
SWITCH_MIDDLE = (70, 70)


def add_stove(layout, stove_at, size, burner, switch_at, fire_at):
    """Adds the hob of `size` with a burner ring of `burner` at `stove_at`, and the switch at `switch_at` whose lit
    half burns a ring of flames round `fire_at`."""
    layout.add(Sprite("stove", stove(size[0], size[1], burner), at=stove_at))
    lit = layout.add(Button("Button_on", stove_button(on=True), at=switch_at, user_data="on", visible=False))
    lit.add(Sprite("flames", flames(burner, on=True), at=(SWITCH_MIDDLE[0] + fire_at[0] - switch_at[0],
                                                          SWITCH_MIDDLE[1] + fire_at[1] - switch_at[1])))
    layout.add(Button("Button_off", stove_button(on=False), at=switch_at, user_data="off"))
