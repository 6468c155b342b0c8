"""The page's app icons: the puppy's face on the loading screen's night sky, with a few stars.

"any" is a rounded square with clear corners, as a home screen shows it unmasked; "maskable"
fills the whole square and keeps the face inside the middle 80 %, where every mask shape
(circle, squircle, rounded square) leaves it whole.
"""
import characters
from drawkit import Box, col

SKY = (30, 27, 75, 255)      # the page's theme colour, #1e1b4b
SKY_LOW = (64, 44, 120, 255)


def draw(cv, purpose):
    w, h = cv.w, cv.h
    if purpose == "maskable":
        cv.gradient(SKY, SKY_LOW)
        face = 0.56  # of the side, inside the safe circle
    elif purpose == "any":
        layer = Box(cv, 0, 0, w, h)
        layer.rect(0.02, 0.02, 0.98, 0.98, SKY, r=0.22, outline=None)
        face = 0.72
    else:
        raise ValueError(purpose)
    b = Box(cv, 0, 0, w, h)
    for u, v, r in [(0.2, 0.2, 0.045), (0.8, 0.17, 0.035), (0.84, 0.74, 0.03), (0.16, 0.78, 0.025)]:
        b.star(u, v, r * (0.7 if purpose == "maskable" else 1), col("gold"), outline=None)
    # The face is about 290 x 250 puppy units (ears included) about its centre.
    s = face * w / 290
    f = characters.Frame(cv, w / 2, h / 2 + 0.02 * h, s)
    characters.puppy_face(f)
    characters.puppy_exp1(f)
    characters.puppy_nose(f)
