"""The shared props: one function for each ingredient, tool and vessel, its states as arguments.

Every function returns a `Drawing` at the size it is used in a layout, its anchor at the middle of what it shows
(a hint finger's anchor is its fingertip). A state or cut that a prop does not have raises ValueError naming the prop.

meats       steak, pork, fish, fish_fillet, chicken, meat_cube, meat_strips, steak_slices, shrimp, squid, scallop,
            clam, sausage, egg, anchovy, chocolate, meat_splash, and the poured `sauce`
vegetables  tomato, carrot, onion, potato, broccoli, cucumber, pepper, chili, corn, lettuce, mushroom, peas,
            peanut, cashew, lemongrass, kelp, pumpkin, papaya
fruit       orange, lemon, grapefruit, apple, strawberry, banana, kiwi, pineapple, pineapple_eye, watermelon, mango,
            grape, cherry, mint_leaf, coconut
grains      rice, spaghetti, macaroni, noodles, flour, cream, cheese, ice, sauce_pool, curry_sauce
vessels     board, tray, plate, oval_plate, bowl, pan, wok, pot, pot_lid, fryer, cup, straw, grill, steamer,
            banana_leaf, skewer, baking_dish, kitchen_paper, blender (also the juicer), oven
tools       stove, flames, stove_button, round_button, knife, hammer, turner, spoon, tongs, grater, peeler,
            fish_scaler, shaker, oil_brush, squeeze_bottle, hint_finger, arrow, hint_circle, sparkle_star
grounds     ground(family) for the seven dish families
dishes      dish(number), the 35 finished dishes 10 to 74; its jobs() bakes them under the dish table's names
particles   dot, star_shape, sparkle, smoke_puff, water_drop, salt_grain, pepper_grain, steam_wisp

`catalogue.groups()` lists every prop in every state; `sheet.py` draws them onto contact sheets.
"""
