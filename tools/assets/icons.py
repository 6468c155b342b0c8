"""Icons: one small function per thing the child sees, drawn in unit coordinates of a Box.

Each function takes the box and the extra arguments of its manifest recipe ("icon:towel:blue"
gives args ["blue"]).  Shapes are flat, outlined and each thing has its own colour and outline
so that a child (and a screenshot) tells a towel from a bottle at a glance.
"""
import math

from drawkit import col, darker, lighter

W = col("white")
K = col("black")


def _c(args, i, default):
    return col(args[i]) if len(args) > i and args[i] in __import__("drawkit").COLOURS else col(default)


# ---------------------------------------------------------------- bathroom and care tools
def towel(b, a):
    c = _c(a, 0, "yellow")
    b.rect(0.06, 0.12, 0.94, 0.88, c, r=0.12)
    for v in (0.3, 0.7):
        b.rect(0.06, v - 0.05, 0.94, v + 0.05, lighter(c, 0.5), outline=None)
    b.line([(0.12, 0.88), (0.12, 0.97)], darker(c), 0.04)
    b.line([(0.88, 0.88), (0.88, 0.97)], darker(c), 0.04)


def shampoo(b, a):
    c = col("pink")
    b.rect(0.22, 0.28, 0.78, 0.95, c, r=0.2)
    b.rect(0.38, 0.12, 0.62, 0.3, col("purple"), r=0.05)
    b.rect(0.44, 0.03, 0.68, 0.13, col("purple"), r=0.05)
    b.rect(0.3, 0.5, 0.7, 0.75, W, r=0.08)
    b.circ(0.42, 0.6, 0.06, col("cyan"))
    b.circ(0.56, 0.66, 0.05, col("cyan"))


def bigshower(b, a):
    # Picture is 534 x 1749; the head sits at the anchor (0.7, 0.85) = unit (0.7, 0.15).
    hose = col("silver")
    b.line([(0.7, 0.16), (0.62, 0.3), (0.45, 0.5), (0.35, 0.75), (0.3, 1.0)], darker(hose, 0.7), 0.09)
    b.line([(0.7, 0.16), (0.62, 0.3), (0.45, 0.5), (0.35, 0.75), (0.3, 1.0)], hose, 0.06)
    b.ell(0.7, 0.135, 0.2, 0.045, col("blue"))
    b.ell(0.7, 0.15, 0.16, 0.02, col("cyan"))
    for du in (-0.1, -0.03, 0.04, 0.11):
        b.circ(0.7 + du, 0.153, 0.012, W, outline=None)


def showerhead(b, a):
    b.line([(0.8, 0.95), (0.7, 0.6), (0.55, 0.4)], col("silver"), 0.08)
    b.ell(0.42, 0.32, 0.3, 0.18, col("blue"))
    b.ell(0.42, 0.38, 0.24, 0.08, col("cyan"))
    for u in (0.3, 0.42, 0.54):
        b.line([(u, 0.5), (u - 0.08, 0.7)], col("cyan"), 0.03)


def handshower(b, a):
    # 220 x 160; the head is at (7, 117) = unit (0.03, 0.27): the spray goes left
    b.line([(0.98, 0.95), (0.55, 0.6), (0.2, 0.35)], col((150, 160, 170)), 0.2)
    b.line([(0.98, 0.95), (0.55, 0.6), (0.2, 0.35)], col("silver"), 0.13)
    b.ell(0.12, 0.27, 0.1, 0.24, col("teal"))
    b.ell(0.05, 0.27, 0.04, 0.18, col("cyan"))
    for dv in (-0.12, 0.0, 0.12):
        b.circ(0.05, 0.27 + dv, 0.02, col("white"), outline=None)


def powder(b, a):
    c = col("white")
    b.rect(0.15, 0.22, 0.85, 0.97, c, r=0.2, outline=col("sky"))
    b.rect(0.2, 0.05, 0.5, 0.22, col("sky"), r=0.05)   # spout top left, where the dust comes out
    b.circ(0.32, 0.08, 0.05, col("navy"))
    b.rect(0.25, 0.45, 0.75, 0.7, col("sky"), r=0.06)
    b.text(0.5, 0.575, "baby", 0.16, W)


def comb(b, a):
    c = col("orange")
    b.rect(0.04, 0.15, 0.96, 0.45, c, r=0.3)
    for i in range(14):
        u = 0.09 + i * 0.063
        b.rect(u, 0.4, u + 0.035, 0.95, c, r=0.1)


def pacifier(b, a):
    # the shield high up: the levels hold the picture just below the puppy's face, and the
    # teat (hidden behind the shield) goes in the mouth there; the ring hangs below
    b.arc(0.5, 0.62, 0.2, 0.22, 0, 360, col("navy"), 0.07)
    b.rect(0.44, 0.3, 0.56, 0.45, col("navy"), r=0.03)
    b.ell(0.5, 0.24, 0.45, 0.18, col("sky"))
    b.circ(0.5, 0.24, 0.1, col("yellow"))


def diaper(b, a):
    dirty = a and a[0] == "dirty"
    c = col("white") if not dirty else col((240, 232, 200))
    b.poly([(0.02, 0.1), (0.98, 0.1), (0.85, 0.55), (0.62, 0.95), (0.38, 0.95), (0.15, 0.55)], c,
           outline=col("sky") if not dirty else col("brown"))
    b.rect(0.0, 0.08, 0.14, 0.32, col("sky"), r=0.05)
    b.rect(0.86, 0.08, 1.0, 0.32, col("sky"), r=0.05)
    if dirty:
        b.ell(0.5, 0.55, 0.16, 0.16, col((150, 110, 40), 230))
        b.ell(0.38, 0.38, 0.07, 0.08, col((150, 110, 40), 230))
    else:
        b.star(0.5, 0.45, 0.14, col("yellow"))


def toyrattle(b, a):
    b.line([(0.5, 0.55), (0.5, 0.95)], col("purple"), 0.1)
    b.circ(0.5, 0.35, 0.3, col("yellow"))
    b.circ(0.5, 0.35, 0.12, col("red"))


def toy(b, a):
    t = a[0] if a else "duck"
    if t == "duck":
        b.ell(0.5, 0.68, 0.4, 0.25, col("yellow"))
        b.circ(0.32, 0.35, 0.2, col("yellow"))
        b.poly([(0.1, 0.36), (0.0, 0.42), (0.12, 0.46)], col("orange"))
        b.circ(0.3, 0.3, 0.04, K)
    elif t == "ball":
        b.circ(0.5, 0.5, 0.44, col("red"))
        b.ell(0.5, 0.5, 0.44, 0.12, W, outline=None)
        b.ell(0.5, 0.5, 0.12, 0.44, col("blue"), outline=None)
    elif t == "bear":
        b.circ(0.25, 0.2, 0.12, col("brown"))
        b.circ(0.75, 0.2, 0.12, col("brown"))
        b.ell(0.5, 0.72, 0.32, 0.26, col("brown"))
        b.circ(0.5, 0.38, 0.27, col("brown"))
        b.ell(0.5, 0.45, 0.12, 0.09, col("furlight"))
        b.circ(0.4, 0.32, 0.04, K)
        b.circ(0.6, 0.32, 0.04, K)
        b.circ(0.5, 0.42, 0.04, K)
    elif t == "car":
        b.rect(0.05, 0.4, 0.95, 0.75, col("red"), r=0.12)
        b.rect(0.25, 0.2, 0.72, 0.45, col("red"), r=0.1)
        b.rect(0.32, 0.26, 0.47, 0.42, col("cyan"), r=0.03)
        b.rect(0.52, 0.26, 0.66, 0.42, col("cyan"), r=0.03)
        b.circ(0.27, 0.78, 0.12, K)
        b.circ(0.73, 0.78, 0.12, K)
    else:
        b.rect(0.05, 0.5, 0.45, 0.92, col("red"), r=0.05)
        b.rect(0.55, 0.5, 0.95, 0.92, col("blue"), r=0.05)
        b.rect(0.3, 0.08, 0.7, 0.5, col("green"), r=0.05)
        b.text(0.25, 0.71, "A", 0.28, W)
        b.text(0.75, 0.71, "B", 0.28, W)
        b.text(0.5, 0.29, "C", 0.28, W)


def soaphand(b, a):
    # a pink sponge mitten covered in foam; the foam child sits at (53, 109) = unit (0.23, 0.53)
    b.rect(0.12, 0.2, 0.88, 0.85, col("pink"), r=0.25)
    b.rect(0.7, 0.05, 0.9, 0.45, col("pink"), r=0.5)
    for u, v, r in [(0.25, 0.5, 0.12), (0.4, 0.3, 0.1), (0.6, 0.6, 0.13), (0.35, 0.72, 0.1), (0.72, 0.78, 0.08)]:
        b.circ(u, v, r, col("white", 235), outline=col("sky"))


def bubble(b, a):
    b.circ(0.5, 0.5, 0.45, col((200, 235, 255), 160), outline=col((90, 170, 230), 220), width=None)
    b.ell(0.36, 0.34, 0.1, 0.06, col("white", 230), outline=None)


def watersheen(b, a):
    # At (397, 608) over the puppy in the tub: wet fur, not a balloon round it.  A light blue
    # sheen in the shape of the head and ears (head centre (392, 624), 125 x 110; ears at
    # +-122, 25), drops running down and a few shine streaks; nothing over the tub's front.
    def U(x):
        return (x - 207) / 380

    def V(y):
        return (828 - y) / 440
    wet = col((120, 200, 255), 60)
    for ex in (270, 514):
        b.ell(U(ex), V(639), 40 / 380, 74 / 440, wet, outline=None)
    b.ell(U(392), V(624), 123 / 380, 108 / 440, wet, outline=None)
    for x, y in [(300, 690), (470, 700), (345, 600), (448, 585), (262, 610), (520, 630), (392, 700)]:
        u, v = U(x), V(y)
        b.poly([(u, v - 0.035)] + [(u + 0.018 * math.cos(t), v + 0.012 * math.sin(t)) for t in
                                     [math.radians(d) for d in range(-30, 215, 15)]],
               col((150, 215, 255), 230), outline=col((60, 150, 230), 230))
        b.ell(u - 0.006, v - 0.002, 0.004, 0.006, col("white", 230), outline=None)
    for x0, y0, x1, y1 in [(330, 700, 318, 660), (440, 712, 455, 672), (392, 560, 392, 535)]:
        b.line([(U(x0), V(y0)), (U(x1), V(y1))], col("white", 190), 0.012)


def tubwater(b, a):
    # Grows from the tap (anchor 0.8, 0.9 at (565, 497)) and fills the tub of the background
    # (x 92..660, y 205..594, corners of 46) wall to wall: 590 x 330 spans 93..683, 200..530.
    # It is drawn behind the tub's front wall (rim at y 491), so only its surface shows: the
    # wave stands 13 to 29 above the rim when full, in front of the tub's inside wall.
    def U(x):
        return (x - 93) / 590

    def V(y):
        return (530 - y) / 330
    water, edge = col((90, 180, 240), 210), col((40, 120, 200), 230)
    left, right, bottom, top = 99, 654, 211, 512
    r = 40
    wave = [(x, top + 8 * math.sin(x / 35.0)) for x in range(left, right + 1, 15)]
    corners = [(right - r + r * math.cos(t), bottom + r - r * math.sin(t)) for t in
               [math.radians(d) for d in range(0, 91, 15)]]
    corners += [(left + r - r * math.sin(t), bottom + r - r * math.cos(t)) for t in
                [math.radians(d) for d in range(0, 91, 15)]]
    b.poly([(U(x), V(y)) for x, y in wave + corners], water, outline=None)
    b.line([(U(x), V(y)) for x, y in wave], edge, 0.012)
    for x in (220, 370, 520):
        b.ell(U(x), V(top - 3), 0.07, 0.015, col("white", 150), outline=None)


def watersurface(b, a):
    b.ell(0.5, 0.5, 0.49, 0.42, col((110, 195, 250), 190), outline=col((40, 120, 200), 220))
    for u in (0.2, 0.4, 0.6, 0.8):
        b.arc(u, 0.45, 0.08, 0.2, 200, 340, col("white", 220), 0.08)


def tap(b, a):
    # a gooseneck tap: its outlet at the top left, where the water stream starts (611, 557)
    steel, dark = col("silver"), col((120, 130, 140))
    b.rect(0.55, 0.8, 0.95, 0.98, steel, r=0.05)                                # base on the tub rim
    b.line([(0.72, 0.82), (0.72, 0.2), (0.6, 0.08), (0.3, 0.08), (0.21, 0.16)], dark, 0.16)
    b.line([(0.72, 0.82), (0.72, 0.2), (0.6, 0.08), (0.3, 0.08), (0.21, 0.16)], steel, 0.11)
    b.ell(0.21, 0.18, 0.09, 0.05, dark)                                          # outlet
    b.ell(0.88, 0.62, 0.11, 0.11, col("red"))                                    # handle
    b.rect(0.72, 0.58, 0.86, 0.66, col("red"), r=0.03)

def foamcap(b, a):
    for u, v, r in [(0.2, 0.6, 0.22), (0.4, 0.4, 0.28), (0.62, 0.42, 0.27), (0.8, 0.6, 0.2), (0.5, 0.7, 0.25)]:
        b.ell(u, v, r * 0.55, r, col("white", 240), outline=col((160, 200, 240)))


def bowl(b, a):
    b.poly([(0.02, 0.35), (0.98, 0.35), (0.85, 0.95), (0.15, 0.95)], col("red"))
    b.ell(0.5, 0.35, 0.48, 0.12, col((150, 40, 30)))
    b.text(0.5, 0.68, "DOG", 0.22, W)


def food(b, a):
    # heaped up to a top kibble: held at the puppy, the heap reaches the mouth
    for i, (u, v) in enumerate([(0.3, 0.3), (0.42, 0.24), (0.55, 0.27), (0.68, 0.31), (0.36, 0.36), (0.5, 0.34),
                                (0.62, 0.37), (0.48, 0.16)]):
        b.ell(u, v, 0.06, 0.08, col((170, 105, 50)) if i % 2 else col((200, 130, 60)))


def bowlfront(b, a):
    b.poly([(0.02, 0.45), (0.98, 0.45), (0.85, 0.95), (0.15, 0.95)], col("red"))
    b.text(0.5, 0.72, "DOG", 0.2, W)


def foodbag(b, a):
    # opening at the bottom-left corner, where the stream child sits (0.4, 9.9)
    b.poly([(0.1, 0.05), (0.95, 0.1), (0.9, 0.95), (0.02, 0.93)], col("orange"))
    b.rect(0.25, 0.3, 0.8, 0.65, col("cream"), r=0.08)
    b.circ(0.52, 0.47, 0.12, col("brown"))
    b.circ(0.05, 0.92, 0.07, col((170, 105, 50)))


def kibblestream(b, a):
    for v in (0.15, 0.4, 0.65, 0.88):
        b.ell(0.5 + (0.15 if v in (0.4, 0.88) else -0.1), v, 0.28, 0.1, col((170, 105, 50)), outline=None)


def milkbottle(b, a):
    level = int(a[0]) if a else 3
    b.rect(0.15, 0.25, 0.85, 0.98, col("white", 230), r=0.2, outline=col("sky"))
    if level:
        top = 0.95 - 0.22 * level
        b.rect(0.2, top, 0.8, 0.94, col("cream"), r=0.15, outline=None)
    b.rect(0.1, 0.18, 0.9, 0.28, col("sky"), r=0.1)
    b.ell(0.5, 0.1, 0.18, 0.1, col("peach"))


def glass(b, a):
    level = int(a[0]) if a else 3
    b.poly([(0.1, 0.12), (0.9, 0.12), (0.78, 0.97), (0.22, 0.97)], col("white", 170), outline=col("sky"))
    if level:
        top = 0.95 - 0.27 * level
        b.poly([(0.13 + (top - 0.12) * 0.14, top), (0.87 - (top - 0.12) * 0.14, top), (0.77, 0.94), (0.23, 0.94)],
               col("orange", 230), outline=None)
    # the straw leans out to the top-left corner: held beside the puppy, it reaches the mouth
    b.line([(0.55, 0.6), (0.4, 0.14), (0.05, 0.03)], col("red"), 0.07)


def fruit(b, a):
    f = a[0] if a else "apple"
    if f == "apple":
        b.circ(0.5, 0.56, 0.38, col("red"))
        b.line([(0.5, 0.22), (0.55, 0.08)], col("brown"), 0.06)
        b.ell(0.66, 0.14, 0.12, 0.06, col("green"))
    elif f == "banana":
        # its tip at the top left: held at (437, 537) it reaches her mouth
        b.poly([(0.1, 0.15), (0.3, 0.65), (0.7, 0.8), (0.95, 0.6), (0.65, 0.6), (0.35, 0.45), (0.22, 0.1)], col("yellow"))
    elif f == "orange":
        b.circ(0.5, 0.55, 0.4, col("orange"))
        b.ell(0.55, 0.14, 0.1, 0.06, col("green"))
    elif f == "strawberry":
        b.poly([(0.12, 0.3), (0.88, 0.3), (0.7, 0.75), (0.5, 0.95), (0.3, 0.75)], col("red"))
        b.poly([(0.25, 0.3), (0.5, 0.12), (0.75, 0.3)], col("green"))
        for u, v in [(0.35, 0.45), (0.5, 0.55), (0.65, 0.45), (0.5, 0.75), (0.4, 0.62), (0.6, 0.62)]:
            b.circ(u, v, 0.025, col("yellow"), outline=None)
    elif f == "grapes":
        for u, v in [(0.35, 0.3), (0.55, 0.3), (0.75, 0.3), (0.45, 0.5), (0.65, 0.5), (0.55, 0.7), (0.35, 0.5)]:
            b.circ(u, v, 0.13, col("purple"))
        b.line([(0.55, 0.18), (0.6, 0.04)], col("green"), 0.05)
    else:  # watermelon slice
        b.pieslice = None
        b.poly([(0.05, 0.3), (0.95, 0.3), (0.5, 0.95)], col("green"))
        b.poly([(0.12, 0.34), (0.88, 0.34), (0.5, 0.86)], col("red"), outline=None)
        for u, v in [(0.4, 0.45), (0.6, 0.45), (0.5, 0.6)]:
            b.ell(u, v, 0.025, 0.04, K, outline=None)


def mixerbase(b, a):
    b.rect(0.05, 0.15, 0.95, 0.95, col("silver"), r=0.15)
    b.rect(0.15, 0.3, 0.85, 0.6, col("grey"), r=0.1)


def mixerswitch(b, a):
    b.rect(0.05, 0.1, 0.95, 0.9, col("green"), r=0.3)
    b.text(0.5, 0.5, "ON", 0.5, W)


def jug(b, a):
    # The jug's canvas (200 x 260 at (274, 372)) is larger than the jug: the jug stands on the
    # blender base (its top at 303) above the ON switch (232..296), centred under where the
    # lid lands (259, 422; its band covers 390..426, so over the rim at 410), with room for the
    # fruit landing at (260, 353).
    front = a and a[0] == "front"
    edge = col((90, 150, 200))
    glassc = col((210, 240, 255), 90 if front else 150)
    b.poly([(0.12, 0.354), (0.74, 0.354), (0.69, 0.745), (0.17, 0.745)], glassc, outline=edge)
    if front:
        b.rect(0.73, 0.42, 0.88, 0.66, None, outline=edge, r=0.3, width=4)
        b.line([(0.22, 0.41), (0.24, 0.69)], col("white", 200), 0.04)
    else:
        b.rect(0.15, 0.735, 0.71, 0.77, col("grey"), r=0.01)


def juicefill(b, a):
    # Shown at scale 0.75 x 0.6 at (261, 346): this fills the jug from its bottom (308) to just
    # under its rim (398), inside the glass walls.
    b.poly([(0.148, 0.211), (0.839, 0.211), (0.785, 0.711), (0.203, 0.711)], col("orange", 220), outline=None)
    b.ell(0.493, 0.211, 0.345, 0.035, col("yellow", 220), outline=None)


def mixerlid(b, a):
    b.rect(0.05, 0.45, 0.95, 0.9, col("red"), r=0.2)
    b.rect(0.35, 0.08, 0.65, 0.5, col("red"), r=0.2)


def dirtspot(b, a):
    b.circ(0.5, 0.5, 0.4, col((140, 95, 40), 220), outline=None)
    b.circ(0.3, 0.35, 0.15, col((140, 95, 40), 220), outline=None)
    b.circ(0.72, 0.68, 0.14, col((140, 95, 40), 220), outline=None)


def smudge(b, a):
    c = _c(a, 0, "grey")
    for u, v, r in [(0.3, 0.5, 0.3), (0.55, 0.45, 0.35), (0.75, 0.55, 0.25)]:
        b.ell(u, v, r * 0.8, r * 1.2, (c[0], c[1], c[2], 170), outline=None)


# ---------------------------------------------------------------- doctor tools
def cottonbud(b, a):
    dirty = a and a[0] == "dirty"
    # tip at 33 left and 91 up of the centre: unit (0.5 - 33/140, 0.5 - 91/240)
    tu, tv = 0.5 - 33 / 140, 0.5 - 91 / 240
    b.line([(tu, tv), (0.85, 0.95)], col("sky"), 0.07)
    b.ell(tu, tv, 0.14, 0.08, col((180, 150, 80)) if dirty else W, outline=col("grey"))
    b.ell(0.8, 0.9, 0.14, 0.08, W, outline=col("grey"))


def magnifier(b, a):
    b.line([(0.62, 0.55), (0.92, 0.95)], col("brown"), 0.14)
    b.circ(0.42, 0.36, 0.33, col((200, 240, 255), 160), outline=col("navy"), width=6)
    b.ell(0.33, 0.26, 0.08, 0.05, col("white", 220), outline=None)


def dropper(b, a):
    squeezed = a and a[0] == "1"
    b.rect(0.15, 0.38, 0.85, 0.98, col("white"), r=0.2, outline=col("teal"))
    b.rect(0.25, 0.55, 0.75, 0.8, col("teal"), r=0.06)
    b.text(0.5, 0.675, "EYE", 0.22, W)
    top = 0.12 if not squeezed else 0.2
    b.ell(0.5, top + 0.05, 0.22 if squeezed else 0.18, 0.09, col("red"))
    b.rect(0.4, top + 0.1, 0.6, 0.4, col("red"), r=0.1)
    b.poly([(0.42, 0.02), (0.58, 0.02), (0.5, 0.12)], col("teal")) if squeezed else None


def drop(b, a):
    # the round of the drop sits low in its picture: a falling eye drop ends on the iris
    c = _c(a, 0, "blue")
    b.poly([(0.5, 0.04)] + [(0.5 + 0.42 * math.cos(t), 0.66 + 0.32 * math.sin(t)) for t in
                             [math.radians(x) for x in range(-30, 215, 15)]], lighter(c, 0.2))
    b.ell(0.38, 0.64, 0.07, 0.1, col("white", 220), outline=None)


def heart(b, a):
    b.heart(0.5, 0.48, 0.46, col("red"))
    if a and a[0] == "beat":
        b.line([(0.1, 0.5), (0.35, 0.5), (0.42, 0.3), (0.52, 0.7), (0.6, 0.45), (0.9, 0.45)], W, 0.05)


def stetho(b, a):
    if a and a[0] == "hand":
        # held by the chest piece: anchor (0.5, 0.9) is near the top, so the disc is drawn there
        b.circ(0.5, 0.12, 0.1, col("silver"))
        b.circ(0.5, 0.12, 0.055, col("grey"))
        b.line([(0.5, 0.2), (0.5, 0.5)], col("navy"), 0.06)
        b.line([(0.3, 0.95), (0.3, 0.7), (0.5, 0.5), (0.7, 0.7), (0.7, 0.95)], col("navy"), 0.06)
        b.circ(0.3, 0.95, 0.04, col("grey"))
        b.circ(0.7, 0.95, 0.04, col("grey"))
        return
    b.line([(0.3, 0.05), (0.3, 0.3), (0.5, 0.5), (0.7, 0.3), (0.7, 0.05)], col("navy"), 0.06)
    b.line([(0.5, 0.5), (0.5, 0.8)], col("navy"), 0.06)
    b.circ(0.5, 0.88, 0.11, col("silver"))
    b.circ(0.5, 0.88, 0.06, col("grey"))
    b.circ(0.3, 0.05, 0.04, col("grey"))
    b.circ(0.7, 0.05, 0.04, col("grey"))


def torch(b, a):
    b.rect(0.25, 0.25, 0.75, 0.98, col("blue"), r=0.25)
    b.rect(0.15, 0.05, 0.85, 0.28, col("silver"), r=0.1)
    b.ell(0.5, 0.08, 0.3, 0.04, col("yellow"))
    b.rect(0.38, 0.5, 0.62, 0.62, col("yellow"), r=0.1)


def tweezers(b, a):
    # tips at 100 left, 31 up of the centre: unit (0.5 - 100/240, 0.5 - 31/120) = (0.083, 0.24)
    tu, tv = 0.5 - 100 / 240, 0.5 - 31 / 120
    steel = col("silver")
    b.poly([(0.97, 0.42), (tu, tv - 0.06), (tu + 0.02, tv - 0.01), (0.97, 0.52)], steel)
    b.poly([(0.97, 0.56), (tu + 0.02, tv + 0.07), (tu, tv + 0.12), (0.97, 0.68)], steel)
    b.rect(0.8, 0.4, 0.98, 0.7, col("teal"), r=0.1)
    if a and a[0] != "0":
        b.circ(tu + 0.02, tv + 0.03, 0.17, col(a[0]))
        b.circ(tu - 0.0, tv - 0.01, 0.03, W, outline=None)


def trimmer(b, a):
    # blade at (50, 191) of 100 x 230: unit (0.5, 0.17)
    b.rect(0.2, 0.25, 0.8, 0.98, col("purple"), r=0.3)
    b.rect(0.32, 0.08, 0.68, 0.3, col("silver"), r=0.1)
    for u in (0.38, 0.46, 0.54, 0.62):
        b.line([(u, 0.06), (u, 0.14)], col("grey"), 0.04)
    b.circ(0.5, 0.55, 0.12, col("green"))


def syrup(b, a):
    # a spoon reaching out to the left edge half way down: the level holds the picture beside
    # the puppy's face with the spoon's bowl at the mouth
    full = a and a[0] == "1"
    b.rect(0.42, 0.3, 0.95, 0.98, col((150, 60, 30), 230), r=0.15)
    b.rect(0.52, 0.15, 0.85, 0.32, col("white"), r=0.05)
    b.rect(0.48, 0.55, 0.9, 0.78, col("yellow"), r=0.05)
    b.text(0.69, 0.665, "+", 0.3, col("red"))
    b.line([(0.16, 0.49), (0.55, 0.4)], col("silver"), 0.05)
    b.ell(0.14, 0.5, 0.13, 0.05, col("silver"))
    if full:
        b.ell(0.14, 0.49, 0.09, 0.03, col((180, 60, 40)), outline=None)


def weighscale(b, a):
    b.rect(0.08, 0.78, 0.92, 0.98, col("silver"), r=0.05)
    b.rect(0.4, 0.15, 0.6, 0.8, col("grey"), r=0.05)
    b.rect(0.2, 0.0, 0.95, 0.14, col("navy"), r=0.04)     # display window around (397, 809)
    b.rect(0.3, 0.02, 0.85, 0.12, col((180, 255, 180)), r=0.02)


def scale(b, a):
    b.rect(0.1, 0.55, 0.9, 0.95, col("silver"), r=0.1)
    b.rect(0.25, 0.1, 0.75, 0.5, col("navy"), r=0.08)
    b.rect(0.32, 0.18, 0.68, 0.4, col((180, 255, 180)), r=0.04)
    b.text(0.5, 0.29, "kg", 0.16, K)


def ruler(b, a):
    b.rect(0.35, 0.02, 0.65, 0.98, col("yellow"), r=0.05)
    for i in range(12):
        v = 0.06 + i * 0.075
        b.line([(0.35, v), (0.5 if i % 2 else 0.58, v)], col("brown"), 0.025)


def heightboard(b, a):
    b.rect(0.15, 0.0, 0.85, 1.0, col("yellow"), r=0.05)
    for i in range(30):
        v = 0.02 + i * 0.033
        b.line([(0.15, v), (0.35 if i % 5 else 0.5, v)], col("brown"), 0.04)
        if i % 5 == 0:
            b.text(0.68, v, str((30 - i) * 5), 0.2, col("brown"))


def heightbar(b, a):
    b.rect(0.0, 0.1, 1.0, 0.9, col("red"), r=0.4)


def earcloseup(b, a):
    # the side of the head with the floppy ear lifted up and back: the flap (fur outside, pink
    # skin inside) above, the folded pink opening below it, and the canal at the centre where
    # the wax picture sits
    fur, dark, skin = col("fur"), col("furdark"), col((245, 185, 165))
    b.ell(0.5, 0.54, 0.47, 0.44, fur)
    for i in range(14):                                     # fur strokes round the head
        t = math.radians(200 + i * 11)
        u, v = 0.5 + 0.43 * math.cos(t), 0.56 + 0.4 * math.sin(t)
        b.line([(u, v), (u + 0.03 * math.cos(t), v + 0.03 * math.sin(t))], darker(fur, 0.75), 0.012)
    def leaf(cu, cv, rx, ry, narrow):
        # round at the tip, narrowing towards the head where the flap grows from
        pts = []
        for i in range(72):
            t = 2 * math.pi * i / 72
            r = rx * (1 - narrow * max(0.0, math.sin(t)))
            pts.append((cu + r * math.cos(t) + 0.02 * math.sin(2 * t), cv + ry * math.sin(t)))
        return pts
    b.poly(leaf(0.5, 0.28, 0.37, 0.26, 0.35), dark)
    b.poly(leaf(0.5, 0.3, 0.29, 0.2, 0.3), lighter(skin, 0.25), outline=darker(skin, 0.8))
    for u0, u1 in ((0.4, 0.44), (0.6, 0.56)):               # veins of the flap
        b.line([(u0, 0.15), ((u0 + u1) / 2 - 0.01, 0.26), (u1, 0.36)], col((230, 150, 140)), 0.01)
    b.ell(0.5, 0.56, 0.27, 0.23, skin)                      # the ear opening
    b.arc(0.5, 0.56, 0.22, 0.18, 200, 340, darker(skin, 0.75), 0.018)   # its folds
    b.arc(0.5, 0.6, 0.18, 0.13, 20, 160, darker(skin, 0.8), 0.016)
    b.arc(0.42, 0.56, 0.06, 0.1, 110, 250, darker(skin, 0.8), 0.014)
    b.ell(0.5, 0.55, 0.11, 0.12, col((150, 80, 75)))        # the canal, dark at its depth
    b.ell(0.51, 0.56, 0.06, 0.07, col((90, 40, 40)), outline=None)


def eardirt(b, a):
    for u, v, r in [(0.45, 0.5, 0.25), (0.6, 0.42, 0.18), (0.38, 0.62, 0.16), (0.62, 0.62, 0.15)]:
        b.ell(u, v, r, r * 1.1, col((190, 150, 40), 235), outline=None)


def eyecloseup(b, a):
    red = a and a[0] == "red"
    if red:
        # on the white only, clear of the iris (up and right of the middle)
        for pts in [[(0.2, 0.5), (0.32, 0.42), (0.38, 0.5)], [(0.86, 0.42), (0.8, 0.48), (0.84, 0.56)],
                    [(0.8, 0.64), (0.72, 0.68)], [(0.25, 0.62), (0.33, 0.58)]]:
            b.line(pts, col("red"), 0.02)
        return
    # the eye looks up and right, at the bottle over it: the falling drop lands on the iris
    b.ell(0.5, 0.5, 0.48, 0.46, col("fur"))
    b.ell(0.5, 0.5, 0.4, 0.32, W)
    b.circ(0.59, 0.415, 0.2, col("brown"))
    b.circ(0.59, 0.415, 0.14, lighter(col("brown"), 0.2), outline=None)
    b.circ(0.59, 0.415, 0.1, K)
    b.circ(0.55, 0.35, 0.045, W, outline=None)
    b.circ(0.63, 0.47, 0.02, W, outline=None)


def nosecloseup(b, a):
    # nostrils where the hairs, dirt and germs sit: design (315, 480) and (450, 475)
    # a shiny brown-grey nose (not black, so the nostrils stand out) with pink-rimmed nostrils
    nose = col((120, 92, 88))
    b.ell(0.5, 0.5, 0.48, 0.46, nose)
    for u, v in ((0.3, 0.3), (0.7, 0.3), (0.22, 0.5), (0.78, 0.5), (0.5, 0.8), (0.35, 0.78), (0.65, 0.78)):
        b.circ(u, v, 0.012, darker(nose, 0.8), outline=None)        # the nose's leathery dots
    for u, v in ((0.385, 0.57), (0.644, 0.58)):
        b.ell(u, v, 0.13, 0.17, col((190, 120, 115)), outline=None)
        b.ell(u, v, 0.11, 0.15, col((35, 20, 22)))
    b.ell(0.5, 0.25, 0.18, 0.07, col("white", 150), outline=None)
    b.ell(0.42, 0.22, 0.05, 0.025, col("white", 200), outline=None)


def nosehair(b, a):
    # pale hairs with a dark edge: they show on the dark nostril
    for du in (-0.25, 0, 0.25):
        pts = [(0.5 + du, 0.95), (0.5 + du * 1.6, 0.08)]
        b.line(pts, col((60, 40, 30)), 0.17)
        b.line(pts, col((250, 225, 170)), 0.1)


def nosedirt(b, a):
    b.ell(0.5, 0.5, 0.45, 0.4, col((120, 160, 60), 235), outline=None)
    b.circ(0.3, 0.35, 0.12, col((150, 190, 80), 235), outline=None)


def germ(b, a):
    c = _c(a, 0, "green")
    for i in range(8):
        t = i * math.pi / 4
        b.line([(0.5, 0.5), (0.5 + 0.46 * math.cos(t), 0.5 + 0.46 * math.sin(t))], darker(c), 0.07)
    b.circ(0.5, 0.5, 0.33, c)
    b.circ(0.4, 0.44, 0.08, W)
    b.circ(0.6, 0.44, 0.08, W)
    b.circ(0.41, 0.45, 0.04, K, outline=None)
    b.circ(0.61, 0.45, 0.04, K, outline=None)
    b.arc(0.5, 0.58, 0.12, 0.08, 20, 160, K, 0.04)


def plate(b, a):
    b.ell(0.5, 0.5, 0.48, 0.42, col("white"), outline=col("sky"))
    b.ell(0.5, 0.5, 0.34, 0.28, col((235, 245, 255)), outline=col("sky"))


# ---------------------------------------------------------------- spa tools
def creamjar(b, a):
    b.rect(0.12, 0.4, 0.88, 0.92, col("pink"), r=0.12)
    b.rect(0.08, 0.25, 0.92, 0.42, col("white"), r=0.08, outline=col("pink"))
    b.text(0.5, 0.66, "cream", 0.14, W)


def brush(b, a):
    b.rect(0.38, 0.35, 0.62, 0.98, col("brown"), r=0.4)
    b.rect(0.32, 0.28, 0.68, 0.4, col("silver"), r=0.05)
    b.poly([(0.3, 0.3), (0.7, 0.3), (0.62, 0.03), (0.38, 0.03)], col("white"), outline=col("pink"))


def steamer(b, a):
    # nozzle at (91, 172) of 180 x 200: unit (0.5, 0.14)
    b.rect(0.15, 0.4, 0.85, 0.95, col("teal"), r=0.15)
    b.rect(0.38, 0.12, 0.62, 0.42, col("silver"), r=0.1)
    b.ell(0.5, 0.12, 0.2, 0.06, col("silver"))
    b.circ(0.5, 0.68, 0.12, col("white"))
    b.text(0.5, 0.68, "~", 0.18, col("teal"))


def gelblob(b, a):
    c = _c(a, 0, "green")
    b.ell(0.5, 0.55, 0.46, 0.38, (c[0], c[1], c[2], 200))
    b.ell(0.38, 0.42, 0.12, 0.08, col("white", 200), outline=None)


def geltube(b, a):
    c = _c(a, 0, "green")
    up = len(a) > 1 and a[1] == "up"
    # the nozzle points where the gel goes: down for the spa tube; up for the check-up tube,
    # which is turned -80 so that the nozzle points left at the belly
    body = [(0.15, 0.02), (0.85, 0.02), (0.75, 0.75), (0.25, 0.75)]
    caps = [((0.35, 0.74, 0.65, 0.9), (0.42, 0.88, 0.58, 0.99))]
    if up:
        body = [(u, 1 - v) for u, v in body]
        caps = [((0.35, 0.1, 0.65, 0.26), (0.42, 0.01, 0.58, 0.12))]
    b.poly(body, c)
    (r1, r2), = caps
    b.rect(*r1, col("white"), r=0.05)
    b.rect(*r2, col("white"), r=0.03)
    b.rect(0.25, 0.55 if up else 0.25, 0.75, 0.75 if up else 0.45, col("white"), r=0.05)
    b.text(0.5, 0.65 if up else 0.35, "gel", 0.16, c)


def scrubber(b, a):
    b.rect(0.1, 0.3, 0.9, 0.9, col("orange"), r=0.3)
    for u in (0.25, 0.4, 0.55, 0.7):
        for v in (0.45, 0.6, 0.75):
            b.circ(u + 0.03, v, 0.03, darker(col("orange"), 0.8), outline=None)
    b.rect(0.35, 0.08, 0.65, 0.35, col("brown"), r=0.3)
    if a and a[0] == "foam":
        for u, v, r in [(0.2, 0.35, 0.14), (0.45, 0.28, 0.16), (0.7, 0.35, 0.13), (0.85, 0.6, 0.1), (0.15, 0.7, 0.1)]:
            b.circ(u, v, r, col("white", 235), outline=col("sky"))


def dryer(b, a):
    b.rect(0.05, 0.12, 0.75, 0.52, col("pink"), r=0.25)
    b.ell(0.08, 0.32, 0.06, 0.2, col("grey"))
    b.rect(0.45, 0.45, 0.7, 0.98, col("pink"), r=0.2)
    b.circ(0.62, 0.32, 0.1, col("white"))
    for v in (0.2, 0.32, 0.44):
        b.line([(0.0, v), (-0.05, v)], col("sky"), 0.02)


def facemask(b, a):
    b.ell(0.5, 0.5, 0.48, 0.48, col((255, 255, 255), 230), outline=col((220, 220, 230)))
    for u, v in [(0.3, 0.35), (0.65, 0.3), (0.5, 0.65), (0.25, 0.6), (0.75, 0.6)]:
        b.circ(u, v, 0.05, col((230, 240, 250)), outline=None)


# ---------------------------------------------------------------- mother care
def juice(b, a):
    level = int(a[0]) if a else 6
    b.poly([(0.12, 0.2), (0.88, 0.2), (0.78, 0.98), (0.22, 0.98)], col("white", 170), outline=col("sky"))
    if level:
        top = 0.95 - 0.12 * level
        b.poly([(0.13 + (top - 0.2) * 0.13, top), (0.87 - (top - 0.2) * 0.13, top), (0.77, 0.95), (0.23, 0.95)],
               col("orange", 230), outline=None)
    # held at (465, 495) her mouth is just above the top left corner: the straw leans there
    b.line([(0.08, 0.03), (0.52, 0.7)], col("red"), 0.07)
    b.circ(0.8, 0.22, 0.12, col("orange"))


def lemonade(b, a):
    level = int(a[0]) if a else 7
    b.poly([(0.12, 0.2), (0.88, 0.2), (0.8, 0.98), (0.2, 0.98)], col("white", 170), outline=col("sky"))
    if level:
        top = 0.95 - 0.105 * level
        b.poly([(0.13 + (top - 0.2) * 0.1, top), (0.87 - (top - 0.2) * 0.1, top), (0.79, 0.95), (0.21, 0.95)],
               col("yellow", 220), outline=None)
    b.circ(0.8, 0.2, 0.17, col("yellow"))
    b.circ(0.8, 0.2, 0.11, col((255, 240, 150)), outline=None)
    b.line([(0.5, 0.02), (0.45, 0.7)], col("green"), 0.07)


def fruitplate(b, a):
    b.ell(0.5, 0.62, 0.46, 0.28, W, outline=col("sky"))
    fruit(b.sub(0.1, 0.2, 0.45, 0.7), ["apple"])
    fruit(b.sub(0.4, 0.15, 0.8, 0.65), ["banana"])


def burger(b, a):
    b.ell(0.5, 0.35, 0.42, 0.22, col((230, 160, 60)))
    b.rect(0.06, 0.5, 0.94, 0.6, col("green"), r=0.05)
    b.rect(0.1, 0.57, 0.9, 0.7, col((120, 60, 30)), r=0.05)
    b.rect(0.08, 0.68, 0.92, 0.85, col((230, 160, 60)), r=0.08)
    for u in (0.35, 0.5, 0.65):
        b.ell(u, 0.28, 0.03, 0.02, col("white"), outline=None)


def fries(b, a):
    for u in (0.3, 0.4, 0.5, 0.6, 0.7):
        b.rect(u - 0.04, 0.08 + (u * 7 % 0.15), u + 0.04, 0.6, col("yellow"), r=0.02)
    b.poly([(0.18, 0.45), (0.82, 0.45), (0.72, 0.95), (0.28, 0.95)], col("red"))


def pizza(b, a):
    b.poly([(0.1, 0.15), (0.9, 0.15), (0.5, 0.95)], col("yellow"))
    b.rect(0.08, 0.08, 0.92, 0.2, col((210, 140, 60)), r=0.05)
    for u, v in [(0.35, 0.32), (0.62, 0.35), (0.5, 0.55)]:
        b.circ(u, v, 0.07, col("red"))


def hotdog(b, a):
    b.ell(0.5, 0.6, 0.46, 0.2, col((230, 160, 60)))
    b.ell(0.5, 0.48, 0.48, 0.1, col((200, 80, 50)))
    b.line([(0.15, 0.46), (0.3, 0.5), (0.45, 0.44), (0.6, 0.5), (0.75, 0.44), (0.85, 0.48)], col("yellow"), 0.04)


def burgerplate(b, a):
    b.ell(0.5, 0.7, 0.46, 0.22, W, outline=col("sky"))
    burger(b.sub(0.15, 0.1, 0.85, 0.75), [])


def radio(b, a):
    b.rect(0.05, 0.25, 0.95, 0.95, col("purple"), r=0.12)
    b.circ(0.3, 0.6, 0.2, col("navy"))
    b.circ(0.3, 0.6, 0.08, col("silver"))
    b.rect(0.58, 0.4, 0.88, 0.55, col("cyan"), r=0.03)
    b.circ(0.7, 0.75, 0.07, col("yellow"))
    b.line([(0.2, 0.25), (0.1, 0.02)], col("silver"), 0.04)
    b.text(0.73, 0.12, "\u266a", 0.25, col("purple"))


def oil(b, a):
    b.rect(0.2, 0.35, 0.8, 0.97, col("gold", 230), r=0.2)
    b.rect(0.38, 0.15, 0.62, 0.37, col("green"), r=0.05)
    b.circ(0.5, 0.12, 0.08, col("green"))
    b.ell(0.5, 0.65, 0.18, 0.12, col("white"))


def feather(b, a):
    b.poly([(0.15, 0.9), (0.25, 0.5), (0.55, 0.15), (0.9, 0.05), (0.75, 0.4), (0.45, 0.75)], col("violet"))
    b.line([(0.08, 0.97), (0.8, 0.12)], col("white"), 0.03)


def feet(b, a):
    kind = a[0] if a else "mud"
    c = {"mud": (130, 85, 40, 220), "sand": (230, 200, 120, 225), "leaves": (90, 160, 60, 225)}[kind]
    # round (385, 500), one patch on each sole's inner heel: the oil drop lands there (374, 429)
    for u0 in (0.3, 0.7):
        for du, dv, r in [(-0.08, -0.1, 0.09), (0.06, 0.05, 0.12), (-0.04, 0.2, 0.08), (0.02, -0.25, 0.07),
                          (0.14 if u0 < 0.5 else -0.14, 0.25, 0.06)]:
            b.ell(u0 + du, 0.5 + dv, r, r * 1.2, c, outline=None)


def footframe(b, a):
    b.rect(0.02, 0.02, 0.98, 0.98, col((255, 240, 250)), r=0.08, outline=col("purple"), width=6)
    # clean feet (soles) round (385, 500) of the screen: unit (0.5, 0.52), close enough together
    # that the oil, which lands at (374, 429), falls on the left heel
    for u in (0.38, 0.62):
        b.ell(u, 0.56, 0.12, 0.17, col("skin"))
        for i, du in enumerate((-0.09, -0.045, 0.0, 0.045, 0.09)):
            b.circ(u + du, 0.37 - (0.01 if i == 2 else 0), 0.025, col("skin"))
    # tickle meter track from the pointer start (257, 735) to the right: unit v = (952-735)/760
    v = 1 - (735 - 132) / 760
    b.rect(0.17, v - 0.015, 0.58, v + 0.015, col("pink"), r=0.01)
    b.text(0.5, 0.08, "tickle!", 0.08, col("purple"))


def meterpointer(b, a):
    b.poly([(0.5, 0.95), (0.1, 0.2), (0.9, 0.2)], col("red"))


# ---------------------------------------------------------------- check-up
def thermometer(b, a):
    # the bulb end goes into the mouth: held at (461, 512) the mouth's right corner is at the
    # top left, so the thermometer leans there from the bottom right
    b.line([(0.62, 0.92), (0.3, 0.12)], col("grey"), 0.42)
    b.line([(0.62, 0.92), (0.3, 0.12)], col("white"), 0.36)
    b.line([(0.55, 0.75), (0.33, 0.17)], col("red"), 0.12)
    b.circ(0.3, 0.1, 0.22, col("red"))
    for t in (0.35, 0.45, 0.55, 0.65, 0.75):
        u, v = 0.3 + 0.32 * t, 0.12 + 0.8 * t
        b.line([(u + 0.05, v - 0.01), (u + 0.17, v - 0.03)], col("grey"), 0.03)


def bpcuff(b, a):
    # gauge centre at the needle child (80, 530) of 180 x 620: unit (0.44, 0.145). Put on at
    # (160, 371), the band is at the right edge, round her upper arm (x 195..250, ring at 374)
    b.line([(0.7, 0.5), (0.5, 0.38), (0.44, 0.25)], col("grey"), 0.06)    # tube to the gauge
    b.line([(0.68, 0.55), (0.45, 0.72), (0.3, 0.9)], col("grey"), 0.08)   # tube to the bulb
    b.ell(0.3, 0.92, 0.2, 0.06, col("black"))
    b.rect(0.62, 0.45, 0.99, 0.57, col("blue"), r=0.08)                   # the band
    b.rect(0.65, 0.47, 0.96, 0.55, col("sky"), r=0.05, outline=None)
    b.circ(0.44, 0.145, 0.42, col("white"), outline=col("navy"))
    for i in range(9):
        t = math.radians(200 + i * 17.5)
        b.line([(0.44 + 0.33 * math.cos(t) * 0.9 * 180 / 180, 0.145 + 0.33 * math.sin(t) * 180 / 620),
                (0.44 + 0.4 * math.cos(t) * 0.9, 0.145 + 0.4 * math.sin(t) * 180 / 620)], col("navy"), 0.04)


def needle(b, a):
    b.poly([(0.5, 0.0), (0.8, 0.7), (0.2, 0.7)], col("red"))
    b.circ(0.5, 0.7, 0.3, col("navy"))


def scanner(b, a):
    # held at anchor (0.35, 0.9): the probe head is drawn there, at the top, the handle below
    b.ell(0.35, 0.12, 0.3, 0.1, col("teal"))
    b.ell(0.35, 0.07, 0.22, 0.04, col("cyan"), outline=None)
    b.rect(0.2, 0.18, 0.5, 0.75, col("white"), r=0.2, outline=col("teal"))
    b.circ(0.35, 0.4, 0.08, col("cyan"))
    b.line([(0.35, 0.75), (0.5, 0.9), (0.9, 0.98)], col("grey"), 0.05)


def monitor(b, a):
    k = int(a[0]) if a else 1
    b.rect(0.02, 0.02, 0.98, 0.85, col("navy"), r=0.06)
    b.rect(0.08, 0.08, 0.92, 0.78, col((20, 40, 60)), r=0.03, outline=None)
    b.rect(0.4, 0.85, 0.6, 0.98, col("grey"), r=0.02)
    # the picture grows clearer as the scan goes on
    b.ell(0.5, 0.45, 0.08 + 0.05 * k, 0.07 + 0.045 * k, col((120, 220, 255), 60 + 35 * k), outline=None)
    if k >= 3:
        b.heart(0.5, 0.45, 0.06 + 0.02 * k, col("pink"))
    if k == 5:
        b.text(0.5, 0.7, "OK!", 0.14, col("green"))


def medbox(b, a):
    b.rect(0.1, 0.25, 0.9, 0.9, col("white"), r=0.1, outline=col("red"))
    b.rect(0.42, 0.38, 0.58, 0.78, col("red"), outline=None)
    b.rect(0.3, 0.5, 0.7, 0.66, col("red"), outline=None)
    b.rect(0.35, 0.12, 0.65, 0.27, col("red"), r=0.05)


def pill(b, a):
    if a and a[0] == "blue":
        b.circ(0.5, 0.5, 0.42, col("blue"))
        b.line([(0.2, 0.5), (0.8, 0.5)], W, 0.05)
    else:
        b.rect(0.05, 0.28, 0.55, 0.72, col("red"), r=0.3)
        b.rect(0.45, 0.28, 0.95, 0.72, col("white"), r=0.3)


def mask(b, a):
    # anchor (0.99, 0.9) at (466, 629) is near the top right corner: the cup is drawn where the
    # mouth then is, (412, 600), the strap round the head and the tube down to the right
    b.line([(0.33, 0.28), (0.03, 0.1)], col("grey"), 0.03)
    b.line([(0.91, 0.28), (0.98, 0.1)], col("grey"), 0.03)
    b.ell(0.66, 0.3, 0.29, 0.27, col((180, 240, 200), 220), outline=col("green"))
    b.ell(0.66, 0.3, 0.13, 0.12, col((220, 255, 230), 220), outline=None)
    b.line([(0.66, 0.57), (0.8, 0.78), (0.95, 0.97)], col("green"), 0.08)


def clockface(b, a):
    b.circ(0.5, 0.5, 0.47, col("white"), outline=col("orange"), width=5)
    for i in range(12):
        t = math.radians(i * 30)
        b.circ(0.5 + 0.38 * math.cos(t), 0.5 + 0.38 * math.sin(t), 0.025, col("navy"), outline=None)


def clockhand(b, a):
    b.rect(0.0, 0.25, 1.0, 0.75, col("navy"), r=0.2, outline=None)


def clockcover(b, a):
    b.circ(0.5, 0.5, 0.47, None, outline=col("red"), width=6)
    b.circ(0.5, 0.5, 0.06, col("red"))
    b.circ(0.18, 0.1, 0.1, col("red"))
    b.circ(0.82, 0.1, 0.1, col("red"))


def finalpopup(b, a):
    b.rect(0.02, 0.02, 0.98, 0.98, col((255, 250, 235)), r=0.08, outline=col("orange"), width=8)
    b.text_fit(0.5, 0.14, "All better!", 0.8, 0.12, col("orange"), 0.004, col("white"))
    b.heart(0.5, 0.55, 0.25, col("pink"))
    b.star(0.2, 0.8, 0.08, col("yellow"))
    b.star(0.8, 0.8, 0.08, col("yellow"))


# ---------------------------------------------------------------- dress-up
def tshirt(b, a):
    c = _c(a, 0, "red")
    b.poly([(0.3, 0.05), (0.42, 0.12), (0.58, 0.12), (0.7, 0.05), (0.98, 0.25), (0.88, 0.45), (0.78, 0.38),
            (0.78, 0.97), (0.22, 0.97), (0.22, 0.38), (0.12, 0.45), (0.02, 0.25)], c)
    b.star(0.5, 0.55, 0.12, col("white"))


def cap(b, a):
    c = _c(a, 0, "blue")
    b.pieslice_cap = None
    b.poly([(0.1, 0.75)] + [(0.5 - 0.4 * math.cos(math.radians(t)), 0.75 - 0.65 * math.sin(math.radians(t)))
                            for t in range(0, 181, 15)], c)
    b.ell(0.62, 0.8, 0.38, 0.12, darker(c, 0.8))
    b.circ(0.5, 0.1, 0.06, W)


def goggles(b, a):
    c = _c(a, 0, "green")
    b.line([(0.02, 0.5), (0.98, 0.5)], darker(c), 0.12)
    for u in (0.28, 0.72):
        b.ell(u, 0.5, 0.2, 0.38, col((200, 240, 255), 150), outline=c, width=6)
        b.ell(u - 0.05, 0.4, 0.05, 0.1, col("white", 200), outline=None)
    b.line([(0.46, 0.5), (0.54, 0.5)], c, 0.12)


def belt(b, a):
    c = _c(a, 0, "brown")
    b.rect(0.02, 0.25, 0.98, 0.75, c, r=0.3)
    b.rect(0.4, 0.1, 0.6, 0.9, col("gold"), r=0.15)
    b.rect(0.45, 0.3, 0.55, 0.7, c, r=0.05, outline=None)


# ---------------------------------------------------------------- shapes and painting
def _shape(b, kind, fill, outline, width=None):
    if kind == "circle":
        b.circ(0.5, 0.5, 0.44, fill, outline=outline, width=width)
    elif kind == "square":
        b.rect(0.08, 0.08, 0.92, 0.92, fill, r=0.06, outline=outline, width=width)
    elif kind == "triangle":
        b.poly([(0.5, 0.06), (0.95, 0.92), (0.05, 0.92)], fill, outline=outline, width=width)
    elif kind == "star":
        b.star(0.5, 0.54, 0.47, fill, outline=outline)
    else:
        b.heart(0.5, 0.5, 0.45, fill, outline=outline)


def shape(b, a):
    _shape(b, a[0], col(a[1]), "auto")
    b.ell(0.35, 0.3, 0.08, 0.05, col("white", 180), outline=None)


def shapeoutline(b, a):
    _shape(b, a[0], col((230, 230, 240), 160), col((90, 90, 120)), width=5)


PAINTS = {
    "house": lambda b, f, o: (b.rect(0.15, 0.45, 0.85, 0.92, f, outline=o, width=6),
                              b.poly([(0.08, 0.47), (0.5, 0.1), (0.92, 0.47)], f, outline=o, width=6),
                              b.rect(0.42, 0.65, 0.58, 0.92, f, outline=o, width=6)),
    "fish": lambda b, f, o: (b.ell(0.45, 0.5, 0.35, 0.25, f, outline=o, width=6),
                             b.poly([(0.75, 0.5), (0.97, 0.3), (0.97, 0.7)], f, outline=o, width=6),
                             b.circ(0.3, 0.45, 0.04, f, outline=o, width=6)),
    "flower": lambda b, f, o: ([b.circ(0.5 + 0.2 * math.cos(t), 0.35 + 0.16 * math.sin(t), 0.13, f, outline=o, width=6)
                                for t in [i * math.pi / 3 for i in range(6)]],
                               b.circ(0.5, 0.35, 0.1, f, outline=o, width=6),
                               b.rect(0.48, 0.55, 0.52, 0.95, f, outline=o, width=6)),
    "cat": lambda b, f, o: (b.ell(0.5, 0.7, 0.3, 0.25, f, outline=o, width=6),
                            b.circ(0.5, 0.35, 0.22, f, outline=o, width=6),
                            b.poly([(0.3, 0.28), (0.33, 0.08), (0.45, 0.18)], f, outline=o, width=6),
                            b.poly([(0.7, 0.28), (0.67, 0.08), (0.55, 0.18)], f, outline=o, width=6)),
    "car": lambda b, f, o: (b.rect(0.05, 0.45, 0.95, 0.72, f, r=0.05, outline=o, width=6),
                            b.rect(0.25, 0.25, 0.72, 0.47, f, r=0.05, outline=o, width=6),
                            b.circ(0.27, 0.75, 0.1, f, outline=o, width=6),
                            b.circ(0.73, 0.75, 0.1, f, outline=o, width=6)),
}


def lineart(b, a):
    PAINTS[a[0]](b, None, col("black"))


def stencil(b, a):
    PAINTS[a[0]](b, col("white"), col("white"))


def paintpot(b, a):
    c = col(a[0]) if a else col("red")
    b.rect(0.15, 0.35, 0.85, 0.92, col("white"), r=0.12, outline=col("grey"))
    b.ell(0.5, 0.35, 0.35, 0.12, c, outline=darker(c))
    b.poly([(0.3, 0.35), (0.45, 0.35), (0.42, 0.65), (0.32, 0.6)], c, outline=None)


def eraser(b, a):
    b.poly([(0.1, 0.55), (0.55, 0.1), (0.9, 0.45), (0.45, 0.9)], col("pink"))
    b.poly([(0.1, 0.55), (0.32, 0.33), (0.67, 0.68), (0.45, 0.9)], col("sky"))


def paintpanel(b, a):
    b.rect(0.0, 0.08, 1.0, 1.0, col((190, 140, 90)), r=0.0)
    b.rect(0.0, 0.0, 1.0, 0.12, col((150, 100, 60)), r=0.0)


def popupframe(b, a):
    c = _c(a, 0, "orange")
    b.rect(0.02, 0.02, 0.98, 0.98, None, r=0.06, outline=c, width=14)
    b.rect(0.035, 0.035, 0.965, 0.965, None, r=0.05, outline=lighter(c), width=4)


# ---------------------------------------------------------------- sleeping
def teddy(b, a):
    # face at (180, 397) of 280 x 460: unit (0.643, 0.137)
    fu, fv = 180 / 280, 1 - 397 / 460
    c = col("brown")
    b.ell(0.5, 0.62, 0.4, 0.3, c)
    b.ell(0.25, 0.9, 0.16, 0.08, c)
    b.ell(0.72, 0.9, 0.16, 0.08, c)
    b.ell(0.5, 0.62, 0.22, 0.18, col("furlight"))
    b.circ(fu - 0.2, fv - 0.08, 0.11, c)
    b.circ(fu + 0.2, fv - 0.08, 0.11, c)
    b.circ(fu, fv + 0.04, 0.3, c)
    b.ell(fu, fv + 0.1, 0.12, 0.06, col("furlight"))
    b.circ(fu - 0.1, fv + 0.0, 0.03, K)
    b.circ(fu + 0.1, fv + 0.0, 0.03, K)
    b.ell(fu, fv + 0.08, 0.04, 0.02, K)


def teddyface(b, a):
    what = a[0]
    if what == "eyes":
        for u in (0.25, 0.75):
            b.ell(u, 0.35, 0.16, 0.12, col("brown"), outline=None)
            b.arc(u, 0.32, 0.12, 0.09, 20, 160, K, 0.05)
    elif what == "laugh":
        b.ell(0.5, 0.7, 0.16, 0.14, col((150, 40, 40)))
        b.ell(0.5, 0.78, 0.09, 0.05, col("pink"), outline=None)
    else:
        b.arc(0.5, 0.62, 0.13, 0.09, 20, 160, K, 0.05)


def blanket(b, a):
    k = int(a[0]) if a else 1
    top = {1: 0.7, 2: 0.4, 3: 0.05}[k]
    c = col("sky")
    b.rect(0.02, top, 0.98, 0.98, c, r=0.08)
    for i in range(4):
        u = 0.12 + i * 0.25
        b.star(u, (top + 0.98) / 2, 0.04, col("yellow"))
    b.rect(0.02, top, 0.98, top + 0.08, lighter(c), r=0.05)


def moon(b, a):
    outer = [(0.5 + 0.42 * math.cos(math.radians(t)), 0.5 + 0.42 * math.sin(math.radians(t))) for t in range(60, 301, 10)]
    inner = [(0.62 + 0.3 * math.cos(math.radians(t)), 0.5 + 0.36 * math.sin(math.radians(t))) for t in range(270, 89, -10)]
    b.poly(outer + inner, col("yellow"))
    b.circ(0.3, 0.55, 0.05, col("gold"), outline=None)


def zzz(b, a):
    b.text(0.25, 0.65, "Z", 0.55, col("white"), 0.03, col("navy"))
    b.text(0.55, 0.45, "z", 0.42, col("white"), 0.03, col("navy"))
    b.text(0.8, 0.25, "z", 0.3, col("white"), 0.03, col("navy"))


def star(b, a):
    b.star(0.5, 0.53, 0.47, _c(a, 0, "gold"))


def cloud(b, a):
    for u, v, r in [(0.28, 0.6, 0.25), (0.5, 0.42, 0.32), (0.72, 0.6, 0.24)]:
        b.ell(u, v, r * 0.9, r * 1.3, col("white", 240), outline=col((200, 210, 240)))
    b.rect(0.1, 0.6, 0.9, 0.9, col("white", 240), r=0.2, outline=None)


# ---------------------------------------------------------------- navigation
def shootingstar(b, a):
    # The loading screen puts one at (550, 294), just right of where the two title words end
    # (579 and 576): the star falls down the picture's right edge, between the words' ends,
    # and leaves the words themselves uncovered.
    b.poly([(0.99, 0.0), (0.76, 0.5), (0.9, 0.56)], col("yellow", 150), outline=None)
    b.star(0.85, 0.56, 0.15, col("yellow"))


def planet(b, a):
    k = int(a[0]) if a else 1
    c = col(["orange", "blue", "green", "purple", "red"][k - 1])
    b.circ(0.5, 0.5, 0.36 if k == 1 else 0.45, c)
    b.ell(0.35, 0.35, 0.1, 0.06, col("white", 160), outline=None)
    if k == 1:
        b.ell(0.5, 0.55, 0.49, 0.12, None, outline=col("yellow"), width=4)
    if k in (2, 5):
        b.arc(0.5, 0.5, 0.4, 0.2, 10, 170, lighter(c), 0.05)


def rocket(b, a):
    b.poly([(0.5, 0.0), (0.82, 0.3), (0.82, 0.8), (0.18, 0.8), (0.18, 0.3)], col("white"), outline=col("grey"))
    b.circ(0.5, 0.38, 0.15, col("cyan"))
    b.poly([(0.18, 0.55), (0.0, 0.85), (0.18, 0.8)], col("red"))
    b.poly([(0.82, 0.55), (1.0, 0.85), (0.82, 0.8)], col("red"))
    b.poly([(0.3, 0.8), (0.5, 1.0), (0.7, 0.8)], col("orange"))


def dragon(b, a):
    kind, frame = (a + ["1", "0"])[:2]
    c = col("green") if kind == "1" else col("pink")
    wing = [0.25, 0.05, 0.4, 0.15, 0.3][int(frame) % 5]
    b.poly([(0.45, 0.45), (0.25, wing), (0.6, 0.4)], lighter(c))
    b.ell(0.45, 0.62, 0.28, 0.22, c)
    b.circ(0.75, 0.4, 0.18, c)
    b.circ(0.8, 0.35, 0.04, K)
    b.poly([(0.2, 0.65), (0.0, 0.5), (0.15, 0.75)], c)
    b.ell(0.45, 0.68, 0.14, 0.1, col("yellow"), outline=None)


def lamp(b, a):
    b.poly([(0.2, 0.45), (0.8, 0.45), (0.65, 0.05), (0.35, 0.05)], col("yellow"))
    b.rect(0.45, 0.45, 0.55, 0.88, col("brown"))
    b.ell(0.5, 0.9, 0.3, 0.07, col("brown"))


def glow(b, a):
    b.circ(0.5, 0.5, 0.48, col((255, 240, 150), 90), outline=None)
    b.circ(0.5, 0.5, 0.3, col((255, 240, 150), 140), outline=None)


def rope(b, a):
    b.rect(0.3, 0.0, 0.7, 1.0, col((230, 230, 240)), r=0.0, outline=col("grey"), width=2)


def moregames(b, a):
    b.circ(0.5, 0.5, 0.46, col("purple"))
    for u, v in [(0.35, 0.38), (0.65, 0.38), (0.35, 0.62), (0.65, 0.62)]:
        b.rect(u - 0.1, v - 0.1, u + 0.1, v + 0.1, col("yellow"), r=0.03)
    b.text(0.5, 0.88, "MORE", 0.12, W)


def playbtn(b, a):
    b.circ(0.5, 0.5, 0.46, col("green"))
    b.poly([(0.38, 0.28), (0.75, 0.5), (0.38, 0.72)], W)


def home(b, a):
    b.circ(0.5, 0.5, 0.46, col("orange"))
    b.poly([(0.22, 0.52), (0.5, 0.24), (0.78, 0.52)], W)
    b.rect(0.3, 0.5, 0.7, 0.76, W, outline=None)
    b.rect(0.45, 0.6, 0.55, 0.76, col("orange"), outline=None)


def menu(b, a):
    b.circ(0.5, 0.5, 0.46, col("blue"))
    for v in (0.35, 0.5, 0.65):
        b.rect(0.28, v - 0.04, 0.72, v + 0.04, W, r=0.04, outline=None)


def next(b, a):
    b.circ(0.5, 0.5, 0.46, col("green"))
    b.poly([(0.3, 0.4), (0.55, 0.4), (0.55, 0.25), (0.8, 0.5), (0.55, 0.75), (0.55, 0.6), (0.3, 0.6)], W)


def adframe(b, a):
    b.rect(0.02, 0.02, 0.98, 0.98, col((255, 255, 255), 200), r=0.15, outline=col("grey"))
    b.text(0.5, 0.5, "AD", 0.3, col("grey"))


def done(b, a):
    b.rect(0.03, 0.1, 0.97, 0.9, col("green"), r=0.3)
    b.text(0.5, 0.5, "DONE", 0.26, W)


def yes(b, a):
    b.rect(0.03, 0.05, 0.97, 0.95, col("green"), r=0.3)
    b.text(0.5, 0.5, "YES", 0.45, W)


def no(b, a):
    b.rect(0.03, 0.05, 0.97, 0.95, col("red"), r=0.3)
    b.text(0.5, 0.5, "NO", 0.45, W)


def exitmsg(b, a):
    b.rect(0.02, 0.02, 0.98, 0.98, col((255, 250, 235)), r=0.1, outline=col("orange"), width=8)
    b.text_fit(0.5, 0.4, "Leave this game?", 0.85, 0.25, col("purple"))
    b.text_fit(0.5, 0.72, "(come back soon!)", 0.8, 0.12, col("grey"))


def pointer(b, a):
    # a white cartoon glove whose fingertip is at the centre: the hand's position is the spot it
    # points at, so the hand itself sits above and to the right of it, pointing down (the tray's
    # arrows point at the bottom edge of the screen, where a hand below the point is cut off)
    glove, line = col("white"), col((60, 60, 90))
    b.rect(0.41, 0.16, 0.6, 0.52, glove, r=0.35, outline=line, width=4)         # index finger
    b.rect(0.34, 0.01, 0.97, 0.36, glove, r=0.25, outline=line, width=4)        # fist
    b.ell(0.33, 0.21, 0.1, 0.1, glove, outline=line, width=4)                   # thumb
    for u in (0.66, 0.81):
        b.line([(u, 0.2), (u, 0.31)], line, 0.03)
    b.rect(0.43, 0.465, 0.58, 0.5, col((255, 200, 60)), r=0.3, outline=None)   # a bright tip


def hitring(b, a):
    b.circ(0.5, 0.5, 0.45, col((255, 255, 255), 40), outline=col((255, 200, 60), 200), width=5)


def spinring(b, a):
    for i in range(8):
        t0 = i * 45
        b.arc(0.5, 0.5, 0.44, 0.44, t0, t0 + 30, col("yellow"), 0.09)


def hbarframe(b, a):
    b.rect(0.0, 0.0, 1.0, 1.0, col("white"), r=0.45, outline=col("purple"), width=4)


def hbar(b, a):
    b.rect(0.0, 0.0, 1.0, 1.0, col("orange"), r=0.45, outline=None)
    b.rect(0.02, 0.15, 0.98, 0.35, col("yellow"), r=0.4, outline=None)


def vbarframe(b, a):
    b.rect(0.0, 0.0, 1.0, 1.0, col("white"), r=0.45, outline=col("navy"), width=4)


def vbar(b, a):
    b.rect(0.0, 0.0, 1.0, 1.0, col("green"), r=0.45, outline=None)
    b.rect(0.15, 0.02, 0.4, 0.98, lighter(col("green")), r=0.4, outline=None)


# ---------------------------------------------------------------- particle textures
def fx(b, a):
    k = a[0]
    if k == "star":
        b.star(0.5, 0.54, 0.48, col("white"), outline=None)
    elif k == "dot":
        b.circ(0.5, 0.5, 0.46, col("white", 120), outline=None)
        b.circ(0.5, 0.5, 0.3, col("white"), outline=None)
    elif k == "bubble":
        b.circ(0.5, 0.5, 0.44, col("white", 70), outline=col("white", 240), width=2)
        b.circ(0.36, 0.34, 0.1, col("white"), outline=None)
    elif k == "drop":
        drop(b, ["white"])
    elif k == "note":
        b.ell(0.35, 0.78, 0.2, 0.15, col("white"), outline=None)
        b.rect(0.5, 0.1, 0.58, 0.8, col("white"), outline=None)
        b.poly([(0.55, 0.1), (0.9, 0.25), (0.9, 0.4), (0.55, 0.25)], col("white"), outline=None)
    elif k == "hair":
        b.line([(0.2, 0.85), (0.5, 0.5), (0.8, 0.15)], col("white"), 0.12)
    elif k == "puff":
        b.circ(0.5, 0.5, 0.48, col("white", 60), outline=None)
        b.circ(0.45, 0.5, 0.32, col("white", 120), outline=None)
    else:
        b.rect(0.2, 0.3, 0.8, 0.7, col("white"), r=0.05, outline=None)


# ---------------------------------------------------------------- make-up swatches and buttons
def eyeswatch(b, a):
    b.circ(0.5, 0.5, 0.42, W, outline=col("grey"))
    b.circ(0.5, 0.5, 0.26, col(a[0]))
    b.circ(0.5, 0.5, 0.11, K, outline=None)
    b.circ(0.44, 0.42, 0.05, W, outline=None)


def lashswatch(b, a):
    c = col(a[0])
    b.arc(0.5, 0.62, 0.32, 0.2, 180, 360, c, 0.07)
    for t in range(200, 341, 35):
        r = math.radians(t)
        b.line([(0.5 + 0.32 * math.cos(r), 0.62 + 0.2 * math.sin(r)),
                (0.5 + 0.45 * math.cos(r), 0.62 + 0.38 * math.sin(r))], c, 0.05)


def lipswatch(b, a):
    c = col(a[0])
    b.rect(0.3, 0.5, 0.7, 0.95, col("gold"), r=0.08)
    b.poly([(0.33, 0.52), (0.33, 0.2), (0.67, 0.05), (0.67, 0.52)], c)


def shadowswatch(b, a):
    b.circ(0.5, 0.5, 0.42, col("white"), outline=col("grey"))
    b.circ(0.5, 0.5, 0.3, col(a[0]))
    b.ell(0.42, 0.4, 0.08, 0.05, col("white", 150), outline=None)


def blushswatch(b, a):
    b.rect(0.1, 0.2, 0.9, 0.85, col("black"), r=0.15)
    b.ell(0.5, 0.52, 0.3, 0.22, col(a[0]))
    b.ell(0.42, 0.45, 0.08, 0.04, col("white", 150), outline=None)


def mkeyeball(b, a):
    eyeswatch(b, ["blue"])


def mkblush(b, a):
    blushswatch(b, ["pink"])


def mkshadow(b, a):
    shadowswatch(b, ["purple"])


def mklash(b, a):
    lashswatch(b, ["black"])


def mklipstick(b, a):
    lipswatch(b, ["red"])


def lipstick(b, a):
    lipswatch(b, ["red"])


def spa(b, a):
    # a face at the spa, so a child who cannot read the caption still knows it: a towel round
    # the hair, cucumber slices on the eyes and a smile
    b.circ(0.5, 0.58, 0.34, col("skin"))
    b.ell(0.5, 0.15, 0.13, 0.08, col("white"), outline=col("teal"))
    b.ell(0.5, 0.34, 0.38, 0.2, col("white"), outline=col("teal"))
    for v in (0.27, 0.37):
        b.line([(0.17, v), (0.83, v)], col("teal", 160), 0.02)
    for u in (0.37, 0.63):
        b.circ(u, 0.55, 0.09, col("green"))
        b.circ(u, 0.55, 0.055, col((200, 240, 170)), outline=None)
    b.arc(0.5, 0.7, 0.1, 0.06, 20, 160, col((150, 60, 60)), 0.03)
    b.ell(0.3, 0.7, 0.05, 0.03, col("pink", 150), outline=None)
    b.ell(0.7, 0.7, 0.05, 0.03, col("pink", 150), outline=None)


def stetho_tile(b, a):
    stetho(b, a)


def tub(b, a):
    b.rect(0.05, 0.45, 0.95, 0.85, col("white"), r=0.2, outline=col("sky"))
    for u, v in [(0.3, 0.42), (0.45, 0.35), (0.62, 0.4)]:
        b.circ(u, v, 0.1, col((200, 235, 255)), outline=col("sky"))
    b.rect(0.15, 0.85, 0.25, 0.95, col("grey"))
    b.rect(0.75, 0.85, 0.85, 0.95, col("grey"))


def shapes(b, a):
    b.circ(0.3, 0.3, 0.2, col("red"))
    b.rect(0.55, 0.1, 0.92, 0.47, col("blue"), r=0.04)
    b.poly([(0.3, 0.55), (0.52, 0.92), (0.08, 0.92)], col("green"))
    b.star(0.73, 0.73, 0.22, col("yellow"))


ICONS = {k: v for k, v in globals().items() if callable(v) and not k.startswith("_") and k not in ("col", "darker", "lighter")}
ICONS["stetho"] = stetho
ICONS["tshirt"] = tshirt
