"""The wardrobe's lists: every garment sits on its card, as a child sees it between the cupboard's shelves."""
import pathlib
import sys
import unittest

ART = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ART))

from kit.picture import render  # noqa: E402
from scenes import p001_kitchen as kitchen  # noqa: E402


class GarmentCardTest(unittest.TestCase):
    def test_no_garment_spills_over_its_card(self):
        card = None
        for (who, part), rows in sorted(kitchen.garment_table().items()):
            for index, drawings in rows:
                with self.subTest(garment=f"{who}_{part}{index:02d}"):
                    _, box = render(kitchen.garment_icon(part, drawings))
                    # The card is the same for all: the first picture gives its size, and no garment may widen it.
                    card = card or (box.width, box.height)
                    self.assertEqual((box.width, box.height), card)


if __name__ == "__main__":
    unittest.main()
