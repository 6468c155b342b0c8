"""Pictures of the grown-ups' gate, the parents' corner and the finished-level sticker.

The gate is read by an adult and closed by anyone: its cross needs no reading, its keys carry
only digits. The corner's switches show their state by colour and knob side, not by words.
"""
from drawkit import Box, col, darker, lighter

INK = col((60, 50, 90))
CARD = col((255, 252, 244))
EDGE = col((190, 170, 220))


def _card(b):
    b.rect(0.01, 0.01, 0.99, 0.99, CARD, r=0.08, outline=EDGE, width=5)


def gate_card(b, a):
    _card(b)
    # A small padlock in the top left says "grown-ups" without a word.
    lock = b.sub(0.05, 0.03, 0.17, 0.13).square()
    padlock(lock, [])
    # Where the tapped digits show, one place per number asked.
    for i in range(5):
        b.circ(0.5 + (i - 2) * 44 / b.bw, 176 / b.bh, 11 / b.k, col((230, 224, 240)), outline=EDGE)


def padlock(b, a):
    shade = col(a[0]) if a else col("grey")
    b.arc(0.5, 0.42, 0.2, 0.22, 180, 360, darker(shade, 0.8), w=0.09)
    b.rect(0.24, 0.42, 0.76, 0.9, shade, r=0.12)
    b.circ(0.5, 0.62, 0.07, darker(shade, 0.5), outline=None)
    b.rect(0.47, 0.62, 0.53, 0.78, darker(shade, 0.5), outline=None)


def gate_key(b, a):
    digit = a[0]
    b.rect(0.05, 0.05, 0.95, 0.95, col((236, 230, 250)), r=0.22, outline=EDGE, width=4)
    b.text(0.5, 0.52, digit, 0.56, INK)


def gate_dot(b, a):
    b.circ(0.5, 0.5, 0.45, INK, outline=None)


def gate_wait(b, a):
    b.rect(0.0, 0.0, 1.0, 1.0, col("white", 190), r=0.1, outline=None)
    glass = b.sub(0.36, 0.3, 0.64, 0.7)
    frame = col("brown")
    glass.rect(0.0, 0.0, 1.0, 0.08, frame, r=0.3)
    glass.rect(0.0, 0.92, 1.0, 1.0, frame, r=0.3)
    glass.poly([(0.1, 0.08), (0.9, 0.08), (0.55, 0.5), (0.9, 0.92), (0.1, 0.92), (0.45, 0.5)],
               col((220, 240, 255)), outline=darker(col("sky")))
    glass.poly([(0.3, 0.7), (0.7, 0.7), (0.85, 0.9), (0.15, 0.9)], col("gold"), outline=None)


def gate_close(b, a):
    b.circ(0.5, 0.5, 0.46, col("red"))
    w = col("white")
    b.line([(0.32, 0.32), (0.68, 0.68)], w, w=0.12)
    b.line([(0.68, 0.32), (0.32, 0.68)], w, w=0.12)


def corner_button(b, a):
    # Quiet on purpose: a grey key on a pale disc, nothing a child is drawn to.
    b.circ(0.5, 0.5, 0.46, col((225, 225, 232), 220), outline=col((170, 170, 180)))
    padlock(b.square(0.18), ["silver"])


def corner_card(b, a):
    _card(b)


def switch(b, a):
    on = a[0] == "on"
    track = col("green") if on else col((190, 190, 198))
    b.rect(0.04, 0.1, 0.96, 0.9, track, r=0.5)
    u = 0.7 if on else 0.3
    b.circ(u, 0.5, 0.34, col("white"), outline=darker(track))


def choice(b, a):
    b.rect(0.02, 0.06, 0.98, 0.94, col((236, 230, 250)), r=0.45, outline=EDGE, width=4)


def note(b, a):
    c = col("purple")
    b.ell(0.32, 0.76, 0.14, 0.1, c)
    b.ell(0.72, 0.66, 0.14, 0.1, c)
    b.line([(0.44, 0.74), (0.44, 0.2), (0.84, 0.1), (0.84, 0.64)], c, w=0.08)


def speaker(b, a):
    c = col("teal")
    b.poly([(0.12, 0.38), (0.3, 0.38), (0.52, 0.18), (0.52, 0.82), (0.3, 0.62), (0.12, 0.62)], c)
    b.arc(0.52, 0.5, 0.16, 0.2, -50, 50, darker(c), w=0.06)
    b.arc(0.52, 0.5, 0.3, 0.34, -50, 50, darker(c), w=0.06)


def bubble(b, a):
    c = col("sky")
    b.ell(0.5, 0.42, 0.42, 0.32, lighter(c, 0.3))
    b.poly([(0.3, 0.66), (0.22, 0.92), (0.48, 0.72)], lighter(c, 0.3), outline=None)
    for u in (0.32, 0.5, 0.68):
        b.circ(u, 0.42, 0.06, darker(c), outline=None)


def restart(b, a):
    c = col("orange")
    b.arc(0.5, 0.52, 0.32, 0.32, 40, 330, c, w=0.11)
    b.poly([(0.72, 0.1), (0.9, 0.4), (0.6, 0.4)], c, outline=None)


def sticker(b, a):
    b.circ(0.5, 0.5, 0.46, col("white"), outline=col("gold"))
    b.star(0.5, 0.53, 0.4, col("gold"))


RECIPES = {
    "gatecard": gate_card, "key": gate_key, "dot": gate_dot, "wait": gate_wait, "close": gate_close,
    "button": corner_button, "card": corner_card, "switch": switch, "choice": choice, "music": note,
    "sounds": speaker, "voices": bubble, "restart": restart, "sticker": sticker,
}


def draw(cv, args):
    RECIPES[args[0]](Box(cv, 0, 0, cv.w, cv.h), args[1:])
