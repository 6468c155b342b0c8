"""Backgrounds and full-screen layers (768 x 1024 design space, drawn with y down)."""
import random

from drawkit import Box, col, darker, lighter

THEMES = {
    # wall top, wall bottom, floor, accent
    "spa": ((200, 240, 235), (150, 215, 210), (230, 210, 180), "teal"),
    "nursery": ((255, 230, 240), (250, 205, 225), (220, 190, 150), "pink"),
    "clinic": ((225, 240, 255), (190, 220, 245), (210, 225, 230), "blue"),
    "school": ((255, 245, 200), (250, 230, 160), (200, 160, 110), "orange"),
    "wardrobe": ((240, 225, 255), (215, 195, 245), (205, 170, 130), "purple"),
    "doctor": ((215, 250, 230), (180, 235, 205), (215, 225, 225), "green"),
    "kitchen": ((255, 240, 215), (250, 220, 180), (200, 150, 110), "orange"),
    "juicebar": ((255, 250, 210), (255, 225, 150), (240, 190, 120), "yellow"),
    "livingroom": ((255, 228, 215), (245, 200, 185), (190, 140, 100), "coral"),
    "bedroom": ((200, 215, 255), (160, 180, 240), (150, 120, 100), "navy"),
    "space": ((20, 20, 70), (60, 40, 120), None, "purple"),
    "meadow": ((160, 215, 255), (200, 235, 255), (130, 210, 110), "green"),
    "title": ((255, 200, 230), (180, 220, 255), (150, 215, 130), "pink"),
    "makeup": ((255, 225, 240), (245, 190, 220), (230, 200, 200), "rose"),
    "loading": ((120, 200, 255), (200, 240, 255), (140, 210, 120), "blue"),
    "bathroom": ((210, 240, 255), (175, 220, 245), (230, 235, 240), "sky"),
    "closeup_ear": ((250, 230, 200), (240, 210, 170), None, "brown"),
    "closeup_eye": ((230, 245, 255), (200, 230, 250), None, "sky"),
    "massage": ((255, 235, 245), (250, 215, 235), None, "violet"),
}


def background(cv, theme):
    top, bottom, floor, accent = THEMES[theme]
    b = Box(cv, 0, 0, cv.w, cv.h)
    floor_y = 0.72
    cv.gradient(top, bottom, 0, cv.h * (floor_y if floor else 1.0), bands=10)
    if floor:
        b.rect(0, floor_y, 1, 1, floor + (255,), outline=None)
        b.rect(0, floor_y, 1, floor_y + 0.012, darker(floor + (255,), 0.8), outline=None)
    a = col(accent)
    rnd = random.Random(theme)
    if theme == "space":
        # the dream cloud in the lower half, where the planets, rocket and dragons fly
        for u, v, r in [(0.2, 0.72, 0.2), (0.45, 0.66, 0.26), (0.72, 0.7, 0.22), (0.5, 0.8, 0.3)]:
            b.ell(u, v, r, r * 0.62, col((110, 90, 190), 120), outline=None)
        for _ in range(90):
            b.circ(rnd.random(), rnd.random(), 0.002 + rnd.random() * 0.004, col("white", 220), outline=None)
        b.circ(0.82, 0.12, 0.07, col((255, 250, 210)), outline=None)
        return
    if theme in ("bathroom", "spa", "clinic", "doctor"):
        for i in range(1, 12):          # wall tiles
            b.line([(i / 12, 0), (i / 12, floor_y)], col("white", 150), 0.003)
        for j in range(1, 14):
            b.line([(0, j * floor_y / 14), (1, j * floor_y / 14)], col("white", 150), 0.003)
    if theme in ("nursery", "bedroom", "livingroom", "kitchen", "makeup", "wardrobe", "school"):
        b.rect(0.62, 0.1, 0.9, 0.34, col("white"), r=0.02, outline=darker(a))           # a window
        b.rect(0.64, 0.12, 0.88, 0.32, col((170, 220, 255)) if theme != "bedroom" else col((40, 50, 110)), outline=None)
        b.line([(0.76, 0.12), (0.76, 0.32)], col("white"), 0.008)
        b.line([(0.64, 0.22), (0.88, 0.22)], col("white"), 0.008)
    if theme in ("meadow", "title", "loading"):
        b.circ(0.15, 0.1, 0.08, col("yellow"), outline=None)
        for u, v in [(0.35, 0.12), (0.7, 0.2)]:
            b.ell(u, v, 0.12, 0.035, col("white", 230), outline=None)
        for i in range(12):
            u = rnd.random()
            b.circ(u, floor_y + 0.05 + rnd.random() * 0.2, 0.012, col(rnd.choice(["red", "yellow", "pink", "white"])), outline=None)
    if theme == "bathroom":
        b.rect(0.12, 0.42, 0.86, 0.8, col("white"), r=0.06, outline=col("sky"))          # the empty tub
        b.rect(0.14, 0.44, 0.84, 0.52, col((235, 245, 255)), r=0.03, outline=None)
    if theme == "school":
        b.rect(0.08, 0.06, 0.55, 0.3, col((40, 90, 60)), r=0.01, outline=col("brown"))
        b.text(0.31, 0.18, "A B C", 0.05, col("white"))
    if theme == "kitchen":
        b.rect(0.0, 0.55, 1.0, 0.72, col((240, 240, 245)), outline=darker(a))
    if theme == "spa":
        b.rect(0.05, 0.58, 0.75, 0.74, col((250, 250, 250)), r=0.04, outline=col("teal"))   # spa chair
    if theme in ("clinic", "doctor"):
        b.rect(0.7, 0.08, 0.95, 0.25, col("white"), r=0.03, outline=col("red"))
        b.rect(0.81, 0.11, 0.84, 0.22, col("red"), outline=None)
        b.rect(0.76, 0.15, 0.89, 0.18, col("red"), outline=None)
    if theme == "makeup":
        b.ell(0.2, 0.2, 0.14, 0.16, col((220, 240, 255)), outline=col("gold"))           # a mirror
    decorate(b, theme, floor_y)
    if theme == "juicebar":
        for i in range(8):
            b.rect(i / 8, 0, i / 8 + 0.0625, 0.05, col("red") if i % 2 else col("white"), outline=None)


def decorate(b, theme, floor_y):
    """A few things at the sides of each room that say which room it is (the middle stays free
    for the character)."""
    wood, dwood = col((190, 130, 80)), col((150, 95, 55))
    if theme == "nursery":
        # a mobile, hung between the buttons at the top left (up to x 367, y 123) and the window
        b.line([(0.5, 0.0), (0.5, 0.12)], col("grey"), 0.004)
        b.line([(0.42, 0.12), (0.58, 0.12)], col("grey"), 0.004)
        for u, c in ((0.42, "yellow"), (0.5, "sky"), (0.58, "pink")):
            b.star(u, 0.15, 0.025, col(c))
        b.rect(0.02, 0.5, 0.16, 0.72, wood, r=0.01)                               # a toy shelf
        b.rect(0.02, 0.6, 0.16, 0.615, dwood, outline=None)
        b.circ(0.06, 0.57, 0.025, col("red"))
        b.rect(0.1, 0.54, 0.14, 0.6, col("blue"), r=0.005)
        b.circ(0.09, 0.67, 0.028, col("yellow"))
    elif theme == "wardrobe":
        b.rect(0.02, 0.25, 0.2, 0.72, wood, r=0.01)                               # a wardrobe
        b.line([(0.11, 0.27), (0.11, 0.7)], dwood, 0.004)
        b.circ(0.095, 0.48, 0.008, col("gold"))
        b.circ(0.125, 0.48, 0.008, col("gold"))
        b.line([(0.8, 0.42), (0.98, 0.42)], col("grey"), 0.006)                   # hangers
        for u, c in ((0.84, "red"), (0.9, "blue"), (0.96, "green")):
            b.rect(u - 0.025, 0.43, u + 0.025, 0.52, col(c), r=0.01)
    elif theme == "kitchen":
        # a shelf of jars, below the buttons at the top left
        b.rect(0.02, 0.35, 0.22, 0.37, dwood, outline=None)
        for u, c in ((0.05, "red"), (0.11, "yellow"), (0.17, "green")):
            b.rect(u - 0.022, 0.30, u + 0.022, 0.35, col(c, 220), r=0.01)
        b.rect(0.86, 0.3, 0.99, 0.72, col((235, 240, 245)), r=0.01, outline=col("grey"))   # a fridge
        b.line([(0.88, 0.45), (0.97, 0.45)], col("grey"), 0.004)
    elif theme == "livingroom":
        b.rect(0.04, 0.1, 0.2, 0.22, col("white"), r=0.01, outline=dwood)          # a picture
        b.heart(0.12, 0.16, 0.04, col("pink"))
        b.rect(0.78, 0.55, 0.99, 0.72, col("coral"), r=0.03)                      # an armchair
        b.rect(0.76, 0.48, 0.99, 0.6, col("coral"), r=0.03)
    elif theme == "bedroom":
        for i in range(10):
            b.star(0.05 + (i * 0.19) % 0.5, 0.05 + (i * 0.13) % 0.35, 0.012, col("white", 180), outline=None)
        b.rect(0.84, 0.58, 0.98, 0.72, wood, r=0.01)                              # a night table
        b.rect(0.88, 0.5, 0.94, 0.58, col("yellow"), r=0.01)                      # and its lamp
    elif theme == "makeup":
        b.rect(0.82, 0.55, 0.99, 0.72, col("white"), r=0.02, outline=col("pink"))  # a vanity table
        b.rect(0.86, 0.5, 0.89, 0.55, col("red"), r=0.005)
        b.circ(0.94, 0.53, 0.02, col("pink"))
    elif theme in ("clinic", "doctor"):
        # an eye chart, below the coin panel's buttons at the top left (down to y 896)
        b.rect(0.04, 0.16, 0.18, 0.38, col("white"), r=0.01, outline=col("grey"))
        for i, (t, sz) in enumerate((("E", 0.05), ("F P", 0.03), ("T O Z", 0.02))):
            b.text(0.11, 0.21 + i * 0.06, t, sz, col("black"))
    elif theme == "spa":
        for u in (0.88, 0.94):
            b.rect(u - 0.025, 0.2, u + 0.025, 0.26, col("white"), r=0.01, outline=col("teal"))  # rolled towels
        b.ell(0.91, 0.5, 0.05, 0.08, col("green"))                                 # a plant
        b.rect(0.88, 0.56, 0.94, 0.64, col("orange"), r=0.01)
    elif theme == "juicebar":
        for u, f in ((0.06, "red"), (0.12, "orange"), (0.18, "yellow")):
            b.circ(u, 0.66, 0.025, col(f))


def overlay(cv, what):
    b = Box(cv, 0, 0, cv.w, cv.h)
    if what == "dim":
        b.rect(0, 0, 1, 1, (0, 0, 0, 150), outline=None)
    elif what == "night":
        b.rect(0, 0, 1, 1, (10, 15, 60, 170), outline=None)
    elif what == "curtain":
        b.rect(0, 0, 1, 1, col((180, 30, 50)), outline=None)
        for i in range(16):
            u = (i + 0.5) / 16
            b.rect(u - 0.012, 0, u + 0.012, 1, col((140, 20, 40)), outline=None)
        b.rect(0, 0, 1, 0.05, col("gold"), outline=None)
    elif what == "tubfront":
        # the tub's front wall: the puppy sits behind it, its head above the water
        # rim at design y 490: below the puppy's muzzle, so its whole head shows above the water
        b.rect(0.12, 0.52, 0.86, 0.8, col("white"), r=0.06, outline=col("sky"))
        b.rect(0.12, 0.52, 0.86, 0.56, col((230, 245, 255)), r=0.03, outline=col("sky"))
        for u in (0.25, 0.45, 0.65):
            b.circ(u, 0.67, 0.03, col("sky", 200), outline=None)
        b.rect(0.16, 0.8, 0.22, 0.86, col("grey"), r=0.01)
        b.rect(0.76, 0.8, 0.82, 0.86, col("grey"), r=0.01)
    elif what == "lightspot":
        # dark all round, clear circle around the nose close-up at (375, 507) -> unit of 800 x 1100
        b.rect(0, 0, 1, 1, (10, 10, 30, 200), outline=None)
        u, v = (375 - 383 + 400) / 800, (1100 / 2 - (507 - 475)) / 1100
        # the spot is cut out (drawn straight into the pixels: a clear shape blended over the
        # veil would leave it dark, and the nose under it black)
        s = cv.ss
        cv.d.ellipse([s * (b.X(u) - 290), s * (b.Y(v) - 250), s * (b.X(u) + 290), s * (b.Y(v) + 250)],
                     fill=(0, 0, 0, 0))
        cv.ellipse(b.X(u), b.Y(v), 290, 250, None, col("yellow", 200), width=6)


def loading_layer(cv, name):
    """The loading screen's full-screen layers: a child asleep in bed at the top of the screen,
    dreaming of space in a cloud below (where the planets, stars, rocket and dragons fly)."""
    b = Box(cv, 0, 0, cv.w, cv.h)

    def P(x, y):                      # design point -> unit point of this full-screen layer
        return x / 768, 1 - y / 1024

    skin = col("skin")
    hx, hy = P(384, 790)              # the child's face
    if name == "black_screen":
        b.rect(0, 0, 1, 1, col("black"), outline=None)
    elif name == "kambal_back_path":
        b.rect(*P(60, 980), *P(708, 880), col((150, 100, 70)), r=0.03)            # headboard
        b.rect(*P(70, 880), *P(698, 560), col((90, 110, 200)), r=0.04)            # blanket, far side
        b.ell(*P(384, 830), 0.22, 0.05, col("white"))                             # pillow
    elif name == "character_body":
        b.ell(*P(384, 690), 0.2, 0.07, col((250, 200, 120)))                      # pyjamas under the blanket
    elif name == "book":
        x0, y0 = P(500, 690)
        b.poly([(x0, y0), P(580, 710), P(580, 650), P(500, 630)], col("white"))
        b.poly([P(580, 710), P(660, 690), P(660, 630), P(580, 650)], col("white"))
        b.line([P(580, 710), P(580, 650)], col("red"), 0.006)
        b.star(*P(540, 670), 0.02, col("yellow"))
        b.circ(*P(620, 668), 0.015, col("blue"))
    elif name == "kambal_top_path":
        b.rect(*P(80, 680), *P(688, 560), col((120, 140, 230)), r=0.04)
        b.rect(*P(80, 690), *P(688, 660), col((160, 175, 240)), r=0.02)
        for x in (160, 280, 480, 600):
            b.star(*P(x, 610), 0.022, col("yellow"))
    elif name == "character_face":
        b.circ(hx, hy, 0.09, skin)
        b.ell(hx, hy - 0.05, 0.1, 0.04, col((90, 50, 30)))                        # hair
        b.arc(hx, hy + 0.045, 0.025, 0.01, 20, 160, col((160, 60, 60)), 0.006)
        b.ell(hx - 0.055, hy + 0.03, 0.018, 0.01, col("pink", 160), outline=None)
        b.ell(hx + 0.055, hy + 0.03, 0.018, 0.01, col("pink", 160), outline=None)
    elif name == "black_screen_character_eye":
        for du in (-0.04, 0.04):
            b.circ(hx + du, hy, 0.016, col("white"))
            b.circ(hx + du, hy + 0.002, 0.008, col("black"), outline=None)
            b.circ(hx + du - 0.003, hy - 0.002, 0.0028, col("white"), outline=None)
    elif name == "black_screen_character_eye_close":
        # only ever shown over the black cover: the lids are the dark of the room, so the eyes
        # go out when they close instead of turning into two skin-coloured balls
        for du in (-0.04, 0.04):
            b.circ(hx + du, hy, 0.019, col("black"), outline=None)
            b.arc(hx + du, hy + 0.002, 0.016, 0.007, 20, 160, col((95, 95, 120)), 0.005)
    elif name == "eyeclose_imagine":
        for du in (-0.04, 0.04):
            b.circ(hx + du, hy, 0.019, skin, outline=None)
            b.arc(hx + du, hy + 0.002, 0.016, 0.007, 20, 160, col((90, 50, 30)), 0.006)
    elif name == "light_hand":
        b.poly([P(300, 620), P(150, 170), P(620, 170)], col((255, 245, 170), 60), outline=None)  # torch beam
        b.rect(*P(285, 650), *P(315, 610), col("blue"), r=0.01)                  # the torch
        b.ell(*P(300, 655), 0.03, 0.018, skin)                                   # the hand holding it
