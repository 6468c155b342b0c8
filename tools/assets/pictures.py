"""Makes one picture from its manifest row (name, size, draw recipe)."""
import io
import struct
import zlib

from PIL import Image

import appicon
import characters
import icons
import parents
import scenes
from drawkit import Box, Canvas, col, darker, lighter

TILE_TINT = {"mother": col((255, 220, 240)), "puppy": col((220, 240, 255))}


def button(cv, recipe_args):
    """A tray tile: rounded white-edged square with the tool inside."""
    b = Box(cv, 0, 0, cv.w, cv.h)
    b.rect(0.04, 0.04, 0.96, 0.96, col((255, 250, 230)), r=0.2, outline=col("orange"), width=4)
    if recipe_args and recipe_args[0] == "blank":
        b.rect(0.2, 0.2, 0.8, 0.8, col((245, 235, 210)), r=0.15, outline=None)
        return
    icon, args = recipe_args[0], recipe_args[1:]
    inner = b.square(0.17)
    icons.ICONS[icon](inner, args)


def tile(cv, args):
    icon, caption, who = args
    b = Box(cv, 0, 0, cv.w, cv.h)
    tint = TILE_TINT[who]
    b.rect(0.03, 0.03, 0.97, 0.97, tint, r=0.15, outline=col("pink") if who == "mother" else col("blue"), width=6)
    inner = b.sub(0.18, 0.1, 0.82, 0.72).square()
    if icon == "stetho":
        icons.stetho(inner, [])
    else:
        icons.ICONS[icon](inner, [])
    b.text_fit(0.5, 0.84, caption, 0.85, 0.14, col("navy"))


def text_banner(cv, args):
    text, colour = args[0], args[1]
    b = Box(cv, 0, 0, cv.w, cv.h)
    b.rect(0.02, 0.08, 0.98, 0.92, col("white", 200), r=0.4, outline=col(colour), width=5)
    b.text_fit(0.5, 0.5, text, 0.88, 0.62, col(colour), stroke=0.02, stroke_fill=col("white"))


def make(row):
    """Return a Pillow image for a manifest picture row."""
    name, w, h, draw = row["name"], int(row["width"]), int(row["height"]), row["draw"]
    kind, *args = draw.split(":")
    cv = Canvas(w, h)
    if kind == "bg":
        scenes.background(cv, args[0])
    elif kind == "overlay":
        scenes.overlay(cv, args[0])
    elif kind == "load":
        scenes.loading_layer(cv, args[0])
    elif kind == "button":
        button(cv, args)
    elif kind == "tile":
        tile(cv, args)
    elif kind == "text":
        text_banner(cv, args)
    elif kind == "icon":
        icons.ICONS[args[0]](Box(cv, 0, 0, w, h), args[1:])
    elif kind == "fx":
        icons.fx(Box(cv, 0, 0, w, h), args)
    elif kind == "parents":
        parents.draw(cv, args)
    elif kind == "puppy":
        characters.draw_puppy(cv, args[0])
    elif kind == "appicon":
        appicon.draw(cv, args[0])
    elif kind == "mother":
        characters.draw_mother(cv, ":".join(args), characters.mother_point(name))
    else:
        raise ValueError(f"{name}: unknown recipe {draw}")
    lid = LIDS.get(draw)
    img = cv.finish(soft_edges=lid is not None)
    if lid is not None:
        img = clear_in_colour(img, lid)
    return img


# Closed eyelids lie on their own colour (skin, fur) with no outline: their clear pixels carry
# that colour too, so the window's smooth scaling, which mixes in the clear pixels around an
# edge, does not draw a dark ring round each lid.
LIDS = {"mother:lash:closed": characters.SKIN, "puppy:blink": characters.FUR, "puppy:blink1": characters.FUR}


def clear_in_colour(img, rgb):
    under = Image.new("RGBA", img.size, (rgb[0], rgb[1], rgb[2], 0))
    clear = img.getchannel("A").point(lambda a: 255 if a == 0 else 0)
    return Image.composite(under, img, clear)


def save_png(img, out, name):
    """Palette PNG with alpha when that keeps the look; flat colours make it small. A picture
    with wide, fully clear margins stores only the box inside them (see cut_margins)."""
    q = img.quantize(colors=128, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    # The quantiser leaves some solid colours at alpha 253 or 254: snap them to solid, or a
    # solid overlay (a closed eyelid) shows as a slightly lighter patch on its see-through base.
    if q.palette.mode == "RGBA":
        pal = q.getpalette("RGBA")[:len(q.palette.palette)]   # only the entries in use
        for i in range(3, len(pal), 4):
            if pal[i] >= 250:
                pal[i] = 255
        q.putpalette(pal, "RGBA")
    box = None if name.startswith("web/") else margins_box(q)
    if box is None:
        q.save(out, format="PNG", optimize=True)
        return
    data = io.BytesIO()
    q.crop(box).save(data, format="PNG", optimize=True)
    png = with_margins_chunks(data.getvalue(), box, q.size)
    if isinstance(out, str):
        with open(out, "wb") as f:
            f.write(png)
    else:
        out.write(png)


# Cutting margins pays for a full-screen layer with a small thing on it: the game decodes,
# holds and uploads only the box. Not for a few rows of edge: each picture cut is widened
# again the first time the game draws it scaled or turned.
CUT_LEAST_PIXELS = 16384
CUT_LEAST_SHARE = 0.25


def margins_box(q):
    """The box inside the picture's fully clear black margins, when cutting them pays; None
    otherwise, or when a clear pixel out there has a colour of its own (smoothing reads the
    colours of clear pixels too, so those must stay)."""
    rgba = q.convert("RGBA")
    box = rgba.getchannel("A").getbbox()
    if box is None:
        return None
    w, h = rgba.size
    cut = w * h - (box[2] - box[0]) * (box[3] - box[1])
    if cut < CUT_LEAST_PIXELS or cut < CUT_LEAST_SHARE * w * h:
        return None
    only_box = Image.new("RGBA", rgba.size, (0, 0, 0, 0))
    only_box.paste(rgba.crop(box), box[:2])
    return box if only_box.tobytes() == rgba.tobytes() else None


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def with_margins_chunks(png, box, whole):
    """The PNG with "oFFs" (where the stored box sits, in pixels) and "vpAg" (the whole
    picture's size, in pixels) right after its header; decoders that do not know them skip
    them, and the game reads them to lay the box out in the whole."""
    after_header = 8 + 8 + 13 + 4
    assert png[12:16] == b"IHDR"
    chunks = png_chunk(b"oFFs", struct.pack(">iiB", box[0], box[1], 0)) + \
        png_chunk(b"vpAg", struct.pack(">IIB", whole[0], whole[1], 0))
    return png[:after_header] + chunks + png[after_header:]


def open_whole(path):
    """A picture file as RGBA at its whole size, its cut margins put back."""
    im = Image.open(path).convert("RGBA")
    with open(path, "rb") as f:
        png = f.read()
    at, offsets, whole = 8, (0, 0), None
    while at + 8 <= len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        data = png[at + 8:at + 8 + length]
        if kind == b"oFFs":
            offsets = struct.unpack(">ii", data[:8])
        elif kind == b"vpAg":
            whole = struct.unpack(">II", data[:8])
        elif kind == b"IDAT":
            break
        at += 12 + length
    if whole is None:
        return im
    out = Image.new("RGBA", whole, (0, 0, 0, 0))
    out.paste(im, offsets)
    return out
