"""The puppy and the mother, drawn from parts so that the parts line up in the game.

Puppy parts are drawn about their own centre in puppy units (y up); the layouts put the face
240..263 above the body centre and the expressions, nose and blink within a few units of the
face centre, so each overlay shares the face's canvas.  The mouth sits low on a long muzzle,
at the foot of the face's canvas: the levels hold the bottle, the bowl, the glass's straw and
the pacifier there (just below the face), and the layout test checks each one touches it.

The mother is drawn in layer coordinates (design space, y up): every part picture knows the
point the layouts put it at, and draws the same mother through that point.  Her body picture is
512 x 584 centred at (256, 292), so its own origin is the layer origin and children of the body
(eyelashes, closed eyes) sit where their positions say.
"""
import math

from drawkit import Canvas, col, darker, lighter

FUR, FURD, FURL = col("fur"), col("furdark"), col("furlight")
K, W = col("black"), col("white")
PUPPY_FACE_ABOVE_BODY = (1, 240)
PUPPY_TAIL_FROM_BODY = (88, 57)


class Frame:
    """Maps (x, y-up) units onto canvas pixels: origin at (ox, oy) pixels, s pixels per unit."""

    def __init__(self, cv, ox, oy, s=1.0):
        self.cv, self.ox, self.oy, self.s = cv, ox, oy, s

    def P(self, x, y):
        return self.ox + x * self.s, self.oy - y * self.s

    def ell(self, x, y, rx, ry, fill, outline="auto", width=None):
        px, py = self.P(x, y)
        self.cv.ellipse(px, py, rx * self.s, ry * self.s, fill, _o(fill, outline), width)

    def rect(self, x0, y0, x1, y1, fill, r=0, outline="auto"):
        a, b = self.P(x0, y0)
        c, d = self.P(x1, y1)
        self.cv.rect(a, b, c, d, fill, _o(fill, outline), radius=r * self.s)

    def poly(self, pts, fill, outline="auto"):
        self.cv.poly([self.P(x, y) for x, y in pts], fill, _o(fill, outline))

    def line(self, pts, fill, w=3):
        self.cv.line([self.P(x, y) for x, y in pts], fill, max(1, w * self.s))

    def arc(self, x, y, rx, ry, a0, a1, fill, w=3):
        px, py = self.P(x, y)
        self.cv.arc(px, py, rx * self.s, ry * self.s, a0, a1, fill, max(1, w * self.s))


def _o(fill, outline):
    # a soft outline of the fill's own colour, not a hard dark rim
    if outline == "auto":
        return None if fill is None else darker(fill, 0.7)
    return outline


def _rotated_ell(f, x, y, rx, ry, deg, fill, outline="auto"):
    """An ellipse turned by deg (counter-clockwise), as a polygon."""
    t = math.radians(deg)
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        px, py = rx * math.cos(a), ry * math.sin(a)
        pts.append((x + px * math.cos(t) - py * math.sin(t), y + px * math.sin(t) + py * math.cos(t)))
    f.poly(pts, fill, outline)


def _tapered(f, pts, w0, w1, fill, outline="auto"):
    """A stroke along pts that narrows from w0 to w1, as one polygon."""
    left, right = [], []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        ax, ay = pts[max(0, i - 1)]
        bx, by = pts[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x - dy / d * w, y + dx / d * w))
        right.append((x + dy / d * w, y - dx / d * w))
    f.poly(left + right[::-1], fill, outline)


# ------------------------------------------------------------------------------ the puppy
def puppy_tail(f):
    # a wagging tail that narrows and curls back at its tip (a straight stick with a round end
    # read as an arm with a hand, poking out beside the shirts)
    spine = []
    for i in range(13):
        t = i / 12
        spine.append((-44 + 110 * t - 40 * t ** 3, -44 + 60 * t + 50 * t ** 2 - 10 * t ** 3))
    _tapered(f, spine, 30, 5, FUR)
    _tapered(f, spine[8:], 14, 3, FURL, outline=None)      # a light tip


def puppy_body(f):
    # the haunches and back feet stop 4 units inside the 300-wide canvas, outline and all
    for sx in (-1, 1):
        f.ell(90 * sx, -92, 55, 50, FUR)
        f.ell(112 * sx, -138, 33, 17, FURL)
    f.ell(0, 5, 115, 150, FUR)
    f.ell(0, -25, 72, 100, FURL, outline=None)
    f.ell(-40, 40, 18, 14, FURD, outline=None)      # a dark patch so the body reads as fur


def puppy_leg(f):
    for sx in (-1, 1):
        f.rect(25 * sx, -132, 72 * sx, -15, FUR, r=20)
        f.ell(48 * sx, -136, 37, 20, FURL)
        for dx in (-12, 0, 12):
            f.line([(48 * sx + dx, -146), (48 * sx + dx, -134)], darker(FURL, 0.6), 2)


def puppy_face(f):
    # the ears flick out a little at their tips, and the eyes carry two bright lights
    for sx in (-1, 1):
        _rotated_ell(f, 122 * sx, 12, 40, 80, 14 * sx, FURD)
    f.ell(0, 0, 125, 120, FUR)
    f.ell(0, 78, 42, 26, FURL, outline=None)
    f.ell(0, -78, 74, 52, FURL)
    for sx in (-1, 1):
        f.ell(88 * sx, -40, 20, 12, col("pink", 90), outline=None)   # rosy cheeks
        f.ell(50 * sx, 15, 24, 28, W)
        f.ell(47 * sx, 10, 15, 16, K, outline=None)
        f.ell(41 * sx, 18, 6, 6, W, outline=None)
        f.ell(52 * sx, 4, 3, 3, W, outline=None)
        f.arc(52 * sx, 58, 18, 9, 205, 335, FURD, 4)


def puppy_nose(f):
    f.ell(0, -50, 26, 18, (35, 25, 25, 255))
    f.ell(-8, -45, 8, 4, col("white", 220), outline=None)


def puppy_exp1(f):
    c = (70, 40, 30, 255)
    f.line([(0, -64), (0, -110)], c, 4)
    f.arc(-16, -110, 16, 12, 0, 180, c, 4)
    f.arc(16, -110, 16, 12, 0, 180, c, 4)
    f.ell(0, -126, 9, 8, col("pink"))


def puppy_exp2(f):
    f.line([(0, -64), (0, -98)], (70, 40, 30, 255), 4)
    f.ell(0, -112, 34, 20, (150, 40, 40, 255))
    f.ell(0, -122, 20, 9, col("pink"), outline=None)
    for sx in (-1, 1):
        f.ell(88 * sx, -50, 20, 12, col("pink", 150), outline=None)


def puppy_blink(f, lift=0.0):
    # The lids cover the eye whites and their outline (50, 15, 24 x 28) and no more: any lower
    # and they cut into the top of the muzzle.  The levels put the blink 2 to 5 units below the
    # face (lift 3.5 centres it on that range); the title's blink sits on the eyes exactly.
    for sx in (-1, 1):
        f.ell(50 * sx, 15 + lift, 27, 30 + (1 if lift else 0), FUR, outline=None)
        f.arc(50 * sx, 18 + lift, 21, 12, 20, 160, (70, 40, 30, 255), 4)


def puppy_dirt(f):
    mud = (110, 75, 35, 210)
    for x, y, r in [(-62, 58, 22), (58, 80, 18), (78, -12, 15), (-88, -22, 14), (-20, 92, 12), (30, -100, 10)]:
        f.ell(x, y, r * 1.2, r, mud, outline=None)


def puppy_whole(f, with_face=True):
    """The whole puppy about its body centre."""
    tx, ty = PUPPY_TAIL_FROM_BODY
    puppy_tail(Frame(f.cv, *f.P(tx, ty), f.s))
    puppy_body(f)
    puppy_leg(Frame(f.cv, *f.P(-2, -4), f.s))
    fx, fy = PUPPY_FACE_ABOVE_BODY
    ff = Frame(f.cv, *f.P(fx, fy), f.s)
    puppy_face(ff)
    puppy_exp1(ff)
    puppy_nose(ff)


PUPPY_PARTS = {"tail": puppy_tail, "body": puppy_body, "leg": puppy_leg, "face": puppy_face,
               "nose": puppy_nose, "exp1": puppy_exp1, "exp2": puppy_exp2, "blink": lambda f: puppy_blink(f, 3.5),
               "dirt": puppy_dirt}


def draw_puppy(cv, part):
    w, h = cv.w, cv.h
    if part in PUPPY_PARTS:
        PUPPY_PARTS[part](Frame(cv, w / 2, h / 2, 1.0))
    elif part == "whole":
        # the puppy spans about 340 x 530 units about its body: body centre 160 up from the feet
        s = min(w / 345, h / 540)
        puppy_whole(Frame(cv, w / 2 - 5 * s, h - 165 * s, s))
    elif part == "whole1":
        # lying down for the title: eyes at (196, 221) of the 392 x 320 picture
        s = 0.8
        f = Frame(cv, 0, h, 1.0)
        f.ell(330, 110, 50, 25, FURD)
        f.ell(196, 95, 165, 72, FUR)
        f.ell(196, 70, 110, 40, FURL, outline=None)
        for x in (110, 280):
            f.ell(x, 28, 40, 20, FURL)
        ff = Frame(cv, 196, h - (221 - 15 * s), s)
        puppy_face(ff)
        puppy_exp1(ff)
        puppy_nose(ff)
    elif part == "blink1":
        s = 0.8
        ff = Frame(cv, w / 2, h / 2 + 15 * s, s)
        puppy_blink(ff)
    else:
        raise ValueError(part)


# ------------------------------------------------------------------------------ the mother
SKIN = col("skin")
HAIR = (120, 66, 36, 255)
DRESS = (200, 90, 170, 255)
# She turns her face a little towards the tray on her left (the screen's right), where the
# child's food, drinks and tools come from: the eyes sit right of the head's middle, the nose and
# the mouth further right, where the levels hold the straws, the thermometer and the mask (the
# mouth rings at (428, 624) and (430, 601), the lipstick's point at (434, 590)).  The right eye
# stays inside the 380-wide eyelash pictures, lids and all.
EYES = {"left": (316, 700), "right": (434, 700)}
MOUTH = (412, 600)
NOSE = (394, 648)
BROW_SHIFT = 16


def mother_head(f):
    f.rect(335, 480, 385, 600, SKIN, outline=None)                     # neck (also in the body)
    f.ell(358, 770, 168, 182, HAIR)
    f.ell(222, 630, 42, 110, HAIR)
    f.ell(494, 630, 42, 110, HAIR)
    f.ell(232, 700, 17, 27, SKIN)
    f.ell(484, 700, 17, 27, SKIN)
    f.ell(358, 712, 128, 158, SKIN)
    f.poly([(225, 800), (260, 880), (358, 905), (456, 880), (492, 800), (430, 850), (358, 830), (300, 848)], HAIR)
    f.arc(330, 860, 70, 30, 200, 290, lighter(HAIR, 0.3), 6)          # a shine on the hair
    for x in (282, 470):
        f.ell(x, 640, 24, 13, col("pink", 55), outline=None)           # a touch of colour
    for x, y in EYES.values():
        f.ell(x, y, 34, 22, W)
    f.arc(NOSE[0], NOSE[1], 10, 14, 10, 120, darker(SKIN, 0.7), 3)


def mother_eyeballs(f, c):
    for x, y in EYES.values():
        f.ell(x + 2, y - 2, 15, 15, c)
        f.ell(x + 2, y - 2, 7, 7, K, outline=None)
        f.ell(x - 3, y + 3, 5, 5, W, outline=None)
        f.ell(x + 7, y - 7, 2, 2, W, outline=None)


def mother_body(f):
    f.rect(335, 470, 385, 545, SKIN, outline=None)
    # lap and lower legs: she sits with her knees to the right
    f.rect(380, 0, 432, 170, SKIN, r=20)
    f.rect(452, 0, 504, 170, SKIN, r=20)
    f.ell(406, 12, 34, 14, col("red"))
    f.ell(478, 12, 34, 14, col("red"))
    f.rect(240, 150, 510, 305, darker(DRESS, 0.85), r=60)
    f.poly([(240, 495), (300, 515), (420, 515), (480, 495), (500, 440), (478, 250), (242, 250), (218, 440)], DRESS)
    f.poly([(322, 515), (398, 515), (360, 462)], SKIN)
    f.rect(195, 270, 250, 480, SKIN, r=25)
    f.ell(222, 448, 36, 46, DRESS)                                      # soft puffed sleeves
    f.rect(462, 280, 510, 480, SKIN, r=22)
    f.ell(485, 448, 32, 46, DRESS)
    f.ell(222, 265, 24, 22, SKIN)
    f.ell(486, 275, 22, 20, SKIN)
    f.ell(360, 380, 20, 20, col("white"), outline=col("pink"))         # a flower brooch on the chest


def mother_mouth(f, mood):
    x, y = MOUTH
    brow = darker(HAIR, 0.8)
    bx = BROW_SHIFT
    if mood == "sad":
        f.arc(x, y - 14, 28, 16, 200, 340, (150, 60, 60, 255), 5)
        f.line([(270 + bx, 735), (322 + bx, 748)], brow, 5)
        f.line([(396 + bx, 748), (448 + bx, 735)], brow, 5)
    elif mood == "laugh":
        f.poly([(x - 36, y + 6), (x + 36, y + 6), (x + 22, y - 16), (x, y - 24), (x - 22, y - 16)], (150, 40, 40, 255))
        f.rect(x - 26, y + 6, x + 26, y - 2, W, outline=None)
        f.ell(x, y - 16, 14, 6, col("pink"), outline=None)
        f.arc(300 + bx, 742, 30, 12, 200, 340, brow, 5)
        f.arc(418 + bx, 742, 30, 12, 200, 340, brow, 5)
    else:
        f.arc(x, y + 6, 28, 14, 20, 160, (150, 60, 60, 255), 5)
        f.line([(272 + bx, 742), (326 + bx, 745)], brow, 5)
        f.line([(392 + bx, 745), (446 + bx, 742)], brow, 5)


def mother_lips(f, c):
    x, y = MOUTH
    f.ell(x, y, 34, 13, c)
    f.line([(x - 30, y + 1), (x + 30, y + 1)], darker(c, 0.6), 2)
    f.ell(x - 10, y + 6, 8, 3, col("white", 160), outline=None)


def mother_blush(f, c):
    for x in (296, 458):
        f.ell(x, 632, 30, 17, (c[0], c[1], c[2], 140), outline=None)


def mother_shadow(f, c):
    for x, y in EYES.values():
        f.ell(x, y + 17, 37, 13, (c[0], c[1], c[2], 150), outline=None)


def mother_lash(f, c, long=True):
    for x, y in EYES.values():
        f.arc(x, y, 36, 24, 190, 350, c, 5 if long else 3)
        n = 5 if long else 3
        for i in range(n):
            t = -0.8 + 1.6 * i / max(1, n - 1)
            bx, by = x + 30 * t, y + 22 * (1 - 0.35 * t * t)
            # they end at most 27 above the eye, under the closed lids' reach (their picture
            # stops 29 above the eyes)
            f.line([(bx, by), (bx + 8 * t, by + 5)], c, 3)


def mother_closed(f):
    # round lids, the eye's own shape (square patches showed as faint squares on the face): they
    # reach over the tips of the open eyes' lashes (drawn under them, out to 30 beside and 27
    # above each eye; the picture stops 29 above) and below the eye whites; the closed lashes
    # hang from the lid line.  42 beside is as far as the right eye's canvas goes.
    lash = darker(HAIR, 0.7)
    for x, y in EYES.values():
        f.ell(x, y + 2, 42, 34, SKIN, outline=None)
        f.arc(x, y + 2, 32, 12, 20, 160, lash, 5)
        for t in (-0.6, 0.0, 0.6):
            bx = x + 30 * t
            by = y + 2 - 12 * math.sqrt(1 - (30 * t / 32) ** 2)
            f.line([(bx, by), (bx + 5 * t, by - 7)], lash, 3)


def mother_whole(f):
    mother_head(f)
    mother_eyeballs(f, col("brown"))
    mother_body(f)
    mother_lash(f, K, long=False)
    mother_mouth(f, "normal")


LASH_COLOURS = {"black": (30, 30, 40), "brown": (110, 60, 30), "navy": (30, 40, 110), "purple": (110, 40, 140),
                "green": (30, 120, 60), "pink": (220, 70, 140)}


def draw_mother(cv, what, centre):
    """Draw the mother's part `what` on a canvas whose centre is at layer point `centre`."""
    kind, *args = what.split(":")
    if kind == "whole":
        # layer region x 150..560, y 0..960 fitted into the canvas
        s = min(cv.w / 410, cv.h / 965)
        f = Frame(cv, cv.w / 2 - 355 * s, cv.h, s)
        mother_whole(f)
        return
    cx, cy = centre
    f = Frame(cv, cv.w / 2 - cx, cv.h / 2 + cy, 1.0)
    if kind == "head":
        mother_head(f)
    elif kind == "body":
        mother_body(f)
    elif kind == "eyeballs":
        mother_eyeballs(f, col(args[0]))
    elif kind == "mouth":
        mother_mouth(f, args[0])
    elif kind == "lips":
        mother_lips(f, col(args[0]))
    elif kind == "blush":
        mother_blush(f, col(args[0]))
    elif kind == "shadow":
        mother_shadow(f, col(args[0]))
    elif kind == "lash":
        if args[0] == "closed":
            mother_closed(f)
        elif args[0] == "default":
            mother_lash(f, K, long=False)
        else:
            mother_lash(f, LASH_COLOURS[args[0]] + (255,), long=True)
    else:
        raise ValueError(what)


# where each mother picture is put by the layouts (the layer point of its centre)
MOTHER_POINTS = {
    "eye.png": (253, 293), "1_eyBall.png": (251, 289), "body.png": (256, 292),
    "default_eyeLash.png": (284.190186, 652.12146), "eyeclose.png": (286.595642, 639.466553),
}


def mother_point(name):
    if name in MOTHER_POINTS:
        return MOTHER_POINTS[name]
    if name.endswith("_eyeballUse.png"):
        return (251, 289)
    if name.endswith("_eyeLash.png"):
        return (286.596985, 640.369629)
    return (256, 292)
