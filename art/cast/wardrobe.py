"""The garments of the dressing room that the chefs put on besides their own outfit (garment 0).

`garments()` returns (part, index, gender, {slot: Drawing}) rows: part "hat", "cloth" or "shoe"; index 1 to 7;
gender "" for the garments both chefs share (1, 4 and 7) and "boy" or "girl" for the others; one drawing for every
slot of the part (cast.chefs.PART_SLOTS), anchored at the same place as the chef's own piece of that slot
(cast.chefs.place_of). The chefs' rig takes every row as the attachment
"cloth/<part>/<slot>/cloth<gender><NN>_<slot without a final C or D>". The dressing room's own art fills this list.
"""


def garments():
    return []
