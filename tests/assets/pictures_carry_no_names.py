#!/usr/bin/python3
"""Every picture of the pack is what the generator draws today, and the generator writes no file
name on any picture.

A parent sees every picture in play, so a caption such as "sad.png" left on one is a fault. The
generator is run for each picture row with Pillow's text drawing watched: a drawn text that is
the picture's own name, or any file name, fails. The picture in assets/ must then be byte for
byte what the generator made, so an old captioned file (or a hand edit) left in the pack fails
too, whatever the generator says.

    /usr/bin/python3 tests/assets/pictures_carry_no_names.py [ASSETS_DIR]
"""
import io
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools", "assets"))

from PIL import ImageDraw  # noqa: E402

import generate  # noqa: E402
import pictures  # noqa: E402

FILE_NAME = re.compile(r"\.(png|jpe?g|mp3|plist|ttf)\b", re.IGNORECASE)

written = []
_text = ImageDraw.ImageDraw.text


def watched_text(self, xy, text, *args, **kwargs):
    written.append(text)
    return _text(self, xy, text, *args, **kwargs)


ImageDraw.ImageDraw.text = watched_text


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, "assets")
    named, stale = [], []
    rows = [r for r in generate.read_manifest() if r["kind"] == "picture"]
    for row in rows:
        written.clear()
        img = pictures.make(row)
        for text in written:
            if row["name"] in text or os.path.splitext(row["name"])[0] == text or FILE_NAME.search(text):
                named.append(f"{row['name']}: writes \"{text}\"")
        out = io.BytesIO()
        pictures.save_png(img, out, row["name"])
        try:
            with open(os.path.join(assets, row["name"]), "rb") as f:
                if f.read() != out.getvalue():
                    stale.append(row["name"])
        except OSError as e:
            stale.append(f"{row['name']}: {e.strerror}")
    for line in named:
        print("names itself:", line)
    for line in stale:
        print("not what the generator makes (regenerate it):", line)
    failed = len({line.split(":")[0] for line in named + stale})
    print(f"{len(rows) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
