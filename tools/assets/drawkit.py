"""Small drawing kit on top of Pillow: a supersampled RGBA canvas with cartoon shapes.

Coordinates are picture pixels with y pointing down (image convention); `Box` maps unit
coordinates (0..1 across, 0..1 down) of a rectangle onto the canvas so that icons can be
written once and drawn at any size.  Everything is drawn SS times larger and scaled down at
the end, which gives smooth edges while the flat colours still compress well.
"""
import math

from PIL import Image, ImageDraw, ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"   # rounded, as the game's own labels
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

COLOURS = {
    "red": (231, 76, 60), "blue": (52, 152, 219), "green": (46, 204, 113), "yellow": (241, 196, 15),
    "purple": (155, 89, 182), "orange": (230, 126, 34), "pink": (255, 121, 176), "teal": (26, 188, 156),
    "brown": (141, 85, 36), "grey": (149, 165, 166), "white": (250, 250, 250), "black": (40, 40, 48),
    "navy": (44, 62, 120), "gold": (245, 176, 65), "cyan": (80, 210, 240), "violet": (170, 90, 230),
    "amber": (220, 150, 40), "indigo": (106, 106, 196), "sky": (92, 150, 215), "coral": (255, 111, 97),
    "plum": (142, 68, 115), "berry": (170, 30, 90), "rose": (230, 90, 120), "natural": (214, 120, 120),
    "peach": (255, 170, 130), "lilac": (200, 160, 230), "silver": (200, 205, 210), "cream": (255, 240, 210),
    "skin": (250, 214, 180), "fur": (198, 134, 66), "furdark": (140, 86, 40), "furlight": (245, 222, 179),
}


def col(name_or_rgb, alpha=255):
    """A colour by name (or an (r, g, b) tuple) with the given alpha."""
    rgb = COLOURS[name_or_rgb] if isinstance(name_or_rgb, str) else tuple(name_or_rgb[:3])
    return (rgb[0], rgb[1], rgb[2], alpha)


def darker(c, k=0.6):
    return (int(c[0] * k), int(c[1] * k), int(c[2] * k), c[3] if len(c) > 3 else 255)


def lighter(c, k=0.45):
    return (int(c[0] + (255 - c[0]) * k), int(c[1] + (255 - c[1]) * k), int(c[2] + (255 - c[2]) * k),
            c[3] if len(c) > 3 else 255)


class Canvas:
    def __init__(self, w, h, ss=None, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        if ss is None:
            ss = 1 if w * h > 400 * 400 else 3 if w * h < 120 * 120 else 2
        self.ss = ss
        self.img = Image.new("RGBA", (w * ss, h * ss), fill)
        self.d = ImageDraw.Draw(self.img)
        self.line_w = max(2, round(2.5 * ss))

    # --- primitives in picture pixels (y down) -------------------------------------------
    def _s(self, v):
        return v * self.ss

    def _blend(self, fill):
        return fill is not None and len(fill) == 4 and fill[3] < 255

    def _shape(self, fn, fill, outline, width):
        """Run one ImageDraw call; shapes with see-through fills go through a layer."""
        if self._blend(fill) or (outline is not None and self._blend(outline)):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            fn(ImageDraw.Draw(layer), fill, outline, width)
            self.img.alpha_composite(layer)
        else:
            fn(self.d, fill, outline, width)

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=None):
        width = self.line_w if width is None else self._s(width)
        box = [self._s(cx - rx), self._s(cy - ry), self._s(cx + rx), self._s(cy + ry)]
        self._shape(lambda d, f, o, w: d.ellipse(box, fill=f, outline=o, width=w if o else 0), fill, outline, width)

    def circle(self, cx, cy, r, fill, outline=None, width=None):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def rect(self, x0, y0, x1, y1, fill, outline=None, radius=0, width=None):
        width = self.line_w if width is None else self._s(width)
        box = [self._s(min(x0, x1)), self._s(min(y0, y1)), self._s(max(x0, x1)), self._s(max(y0, y1))]
        r = self._s(radius)
        self._shape(lambda d, f, o, w: d.rounded_rectangle(box, r, fill=f, outline=o, width=w if o else 0),
                    fill, outline, width)

    def poly(self, pts, fill, outline=None, width=None):
        width = self.line_w if width is None else self._s(width)
        pp = [(self._s(x), self._s(y)) for x, y in pts]

        def run(d, f, o, w):
            d.polygon(pp, fill=f)
            if o:
                d.line(pp + [pp[0]], fill=o, width=w, joint="curve")
        self._shape(run, fill, outline, width)

    def line(self, pts, fill, width=3):
        pp = [(self._s(x), self._s(y)) for x, y in pts]
        w = max(1, round(self._s(width)))
        self._shape(lambda d, f, o, ww: d.line(pp, fill=f, width=w, joint="curve"), fill, None, w)
        # round caps
        for x, y in (pp[0], pp[-1]):
            r = w / 2
            self._shape(lambda d, f, o, ww: d.ellipse([x - r, y - r, x + r, y + r], fill=f), fill, None, 0)

    def arc(self, cx, cy, rx, ry, start, end, fill, width=3):
        box = [self._s(cx - rx), self._s(cy - ry), self._s(cx + rx), self._s(cy + ry)]
        w = max(1, round(self._s(width)))
        self._shape(lambda d, f, o, ww: d.arc(box, start, end, fill=f, width=w), fill, None, w)

    def pieslice(self, cx, cy, rx, ry, start, end, fill, outline=None):
        box = [self._s(cx - rx), self._s(cy - ry), self._s(cx + rx), self._s(cy + ry)]
        self._shape(lambda d, f, o, w: d.pieslice(box, start, end, fill=f, outline=o, width=w if o else 0),
                    fill, outline, self.line_w)

    def text(self, x, y, s, size, fill, anchor="mm", bold=True, stroke=0, stroke_fill=None):
        font = ImageFont.truetype(FONT_BOLD if bold else FONT_REGULAR, max(6, round(self._s(size))))
        self.d.text((self._s(x), self._s(y)), s, font=font, fill=fill, anchor=anchor,
                    stroke_width=round(self._s(stroke)), stroke_fill=stroke_fill)

    def text_fit(self, x, y, s, max_w, max_h, fill, stroke=0, stroke_fill=None):
        size = max_h
        while size > 6:
            font = ImageFont.truetype(FONT_BOLD, round(self._s(size)))
            l, t, r, b = font.getbbox(s, stroke_width=round(self._s(stroke)))
            if r - l <= self._s(max_w) and b - t <= self._s(max_h):
                break
            size -= 1
        self.text(x, y, s, size, fill, stroke=stroke, stroke_fill=stroke_fill)

    def star(self, cx, cy, r_out, r_in, points, fill, outline=None, rot=-90):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.poly(pts, fill, outline)

    def heart(self, cx, cy, r, fill, outline=None):
        pts = []
        for i in range(60):
            t = 2 * math.pi * i / 60
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((cx + x * r / 16, cy - y * r / 16))
        self.poly(pts, fill, outline)

    def gradient(self, top, bottom, y0=0, y1=None, bands=12):
        """Banded vertical gradient over the whole width (bands compress far better than a ramp)."""
        y1 = self.h if y1 is None else y1
        for i in range(bands):
            t = i / max(1, bands - 1)
            c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3)) + (255,)
            a = y0 + (y1 - y0) * i / bands
            b = y0 + (y1 - y0) * (i + 1) / bands
            self.rect(0, a, self.w, b + 1, c)

    # --- finishing -----------------------------------------------------------------------
    def finish(self, colours=96, soft_edges=False):
        """soft_edges: scale down by plain averaging, for overlays that lie on their own colour
        (closed eyelids on skin or fur), where Lanczos' brighter rim would show as a ring."""
        img = self.img
        if self.ss != 1:
            img = img.resize((self.w, self.h), Image.BOX if soft_edges else Image.LANCZOS)
        return img


class Box:
    """Unit coordinates over a rectangle of a canvas: u across, v down, both 0..1."""

    def __init__(self, cv, x0, y0, x1, y1):
        self.cv, self.x0, self.y0, self.x1, self.y1 = cv, x0, y0, x1, y1
        self.bw, self.bh = x1 - x0, y1 - y0
        self.k = min(self.bw, self.bh)

    def X(self, u):
        return self.x0 + u * self.bw

    def Y(self, v):
        return self.y0 + v * self.bh

    def L(self, f):
        """A length as a share of the smaller side."""
        return f * self.k

    def ell(self, u, v, ru, rv, fill, outline="auto", width=None):
        self.cv.ellipse(self.X(u), self.Y(v), ru * self.bw, rv * self.bh, fill, self._o(fill, outline), width)

    def circ(self, u, v, r, fill, outline="auto", width=None):
        self.cv.ellipse(self.X(u), self.Y(v), r * self.k, r * self.k, fill, self._o(fill, outline), width)

    def rect(self, u0, v0, u1, v1, fill, r=0.0, outline="auto", width=None):
        self.cv.rect(self.X(u0), self.Y(v0), self.X(u1), self.Y(v1), fill, self._o(fill, outline),
                     radius=r * self.k, width=width)

    def poly(self, pts, fill, outline="auto", width=None):
        self.cv.poly([(self.X(u), self.Y(v)) for u, v in pts], fill, self._o(fill, outline), width)

    def line(self, pts, fill, w=0.03):
        self.cv.line([(self.X(u), self.Y(v)) for u, v in pts], fill, max(1.0, w * self.k))

    def arc(self, u, v, ru, rv, a0, a1, fill, w=0.03):
        self.cv.arc(self.X(u), self.Y(v), ru * self.bw, rv * self.bh, a0, a1, fill, max(1.0, w * self.k))

    def star(self, u, v, r, fill, points=5, inner=0.45, outline="auto", rot=-90):
        self.cv.star(self.X(u), self.Y(v), r * self.k, r * self.k * inner, points, fill, self._o(fill, outline), rot)

    def heart(self, u, v, r, fill, outline="auto"):
        self.cv.heart(self.X(u), self.Y(v), r * self.k, fill, self._o(fill, outline))

    def text(self, u, v, s, size, fill, stroke=0.0, stroke_fill=None):
        self.cv.text(self.X(u), self.Y(v), s, size * self.k, fill, stroke=stroke * self.k, stroke_fill=stroke_fill)

    def text_fit(self, u, v, s, wu, hv, fill, stroke=0.0, stroke_fill=None):
        self.cv.text_fit(self.X(u), self.Y(v), s, wu * self.bw, hv * self.bh, fill, stroke * self.k, stroke_fill)

    def sub(self, u0, v0, u1, v1):
        return Box(self.cv, self.X(u0), self.Y(v0), self.X(u1), self.Y(v1))

    def square(self, margin=0.0):
        """The centred square of this box, shrunk by margin on each side."""
        s = self.k * (1 - 2 * margin)
        cx, cy = (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2
        return Box(self.cv, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2)

    @staticmethod
    def _o(fill, outline):
        if outline == "auto":
            if fill is None:
                return None
            return darker(fill, 0.55)[:3] + ((fill[3],) if len(fill) > 3 else (255,))
        return outline
