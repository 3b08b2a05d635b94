"""What a picture is before it is baked."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Drawing:
    """An SVG fragment in pixels, y pointing down, inside the box from (0, 0) to (width, height).

    `anchor` is the point, in the same box, that the game places at the node's position when a layout or a skeleton
    uses the picture; (0.5, 0.5) is the middle. The fragment may use <defs> of its own; ids must be unique in it.
    """

    svg: str
    width: float
    height: float
    anchor: tuple[float, float] = (0.5, 0.5)

    def document(self) -> str:
        """The whole SVG document that rsvg-convert rasterises."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width:g}" height="{self.height:g}" '
                f'viewBox="0 0 {self.width:g} {self.height:g}">{self.svg}</svg>')
