#!/usr/bin/python3
"""Puts the characters together from their parts at the points the levels use, so a person can
check at a glance that every part lines up and the tools read as what they are.

    /usr/bin/python3 tools/assets/parts_sheet.py [OUT.png]   (default /tmp/corvalis-parts-sheet.png)
"""
import os
import sys

from PIL import Image

import pictures

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")

# (picture, x, y[, anchor x, anchor y[, scale]]) in design points, drawn in this order
SCENES = {
    "bath": [("1_bath_view.png", 384, 512), ("water_bath_view.png", 565, 497, 0.8, 0.9), ("tap_bath_view.png", 649, 493),
             ("tail_puppyChar.png", 478, 429), ("body_puppyChar.png", 391, 374), ("leg_puppyChar.png", 389, 370),
             ("waterpart_bath_view.png", 401, 545), ("2_bath_view.png", 384, 512), ("face_puppyChar.png", 392, 614),
             ("exp1_puppyChar.png", 398, 605), ("nose_puppyChar.png", 397, 608), ("3_shampooForPuppy.png", 394, 731),
             ("2_shampooForPuppy.png", 499, 734), ("1_towelForPuppCare.png", 629, 89)],
    "care": [("bgForBabyCare.png", 384, 512), ("tail_puppyChar.png", 478, 289), ("body_puppyChar.png", 391, 234),
             ("face_puppyChar.png", 392, 474), ("diaper_clean.png", 391, 194), ("leg_puppyChar.png", 389, 230),
             ("exp2_puppyChar.png", 398, 465), ("nose_puppyChar.png", 397, 468), ("2_pacifier.png", 393, 325),
             ("2_Comb.png", 418, 600), ("1_powder.png", 629, 89)],
    "eating": [("bg_for_eating.png", 384, 512), ("tail_puppyChar.png", 485, 387), ("body_puppyChar.png", 394, 329),
               ("leg_puppyChar.png", 393, 327), ("face_puppyChar.png", 398, 576), ("exp1_puppyChar.png", 401, 568),
               ("nose_puppyChar.png", 400, 575), ("2_Mossvale_Quor_Mossvale_Quor_2.png", 379, 480, 0.5, 0.8),
               ("1_milkBottle.png", 401, 348), ("3_EatingView_Quor.png", 135, 82), ("food_EatingView_Quor.png", 135, 82)],
    "spa": [("bg.png", 384, 512), ("eye.png", 253, 293), ("1_eyBall.png", 251, 289), ("body.png", 256, 292),
            ("default_eyeLash.png", 284.190186, 652.12146), ("laugh.png", 256, 292), ("3_creamOnFace.png", 344, 673, 0.5, 0.5),
            ("2steam_quor.png", 433, 661), ("3_gel.png", 460, 227), ("2_dryer.png", 600, 820), ("1_cream.png", 629, 89)],
    "make-up": [("bg_makeup.png", 384, 512), ("eye.png", 253, 293), ("3_eyeballUse.png", 251, 289), ("body.png", 256, 292),
                ("2_eyeLash.png", 286.596985, 640.369629), ("8_lipsStick.png", 256, 292), ("1_blushUse.png", 256, 292),
                ("2_eyeShadowUse.png", 256, 292), ("2_lipsStick.png", 256, 292)],
    "check-up": [("bg_checkUp.png", 384, 512), ("eye.png", 253, 293), ("1_eyeballUse.png", 251, 289), ("body.png", 256, 292),
                 ("1_eyeLash.png", 286.596985, 640.369629), ("sad.png", 256, 292), ("2_tube.png", 479, 238),
                 ("1_moniter.png", 616, 475), ("2_beat.png", 411, 345, 0.5, 0.9), ("1_oxygen.png", 466, 629, 0.99, 0.9)],
}


def place(canvas, name, x, y, ax=0.5, ay=0.5, scale=1.0):
    im = pictures.open_whole(os.path.join(ASSETS, name))
    if scale != 1.0:
        im = im.resize((max(1, round(im.width * scale)), max(1, round(im.height * scale))))
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(im, (round(x - ax * im.width), round(1024 - y - (1 - ay) * im.height)), im)
    canvas.alpha_composite(layer)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/corvalis-parts-sheet.png"
    sheet = Image.new("RGB", (384 * len(SCENES), 512), "white")
    for i, items in enumerate(SCENES.values()):
        c = Image.new("RGBA", (768, 1024), (255, 255, 255, 255))
        for it in items:
            place(c, *it)
        sheet.paste(c.convert("RGB").resize((384, 512), Image.LANCZOS), (384 * i, 0))
    sheet.save(out)
    print(out)


if __name__ == "__main__":
    main()
