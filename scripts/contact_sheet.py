#!/usr/bin/python3
"""Renders one frame of every screen, of every level mid-play and of the levels' close-ups, from the
qa/ scripts, into one picture, so a newcomer sees the game before building it.

    /usr/bin/python3 scripts/contact_sheet.py [--build build] [--out docs/contact-sheet.png]

Each script is played headless once with --trace to find when its screen or level is on, then
again with --screenshot at that moment. Needs a built `corvalis` and Debian's python3 with Pillow.
"""
import argparse
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw, ImageFont

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = os.path.join(TOP, "assets", "Arial Rounded Bold.ttf")

# caption, script (None: --autoplay), the trace line that starts the moment, which one of
# those lines (1 = the first), then seconds after it, or for a level (a text) a share of the time
# until the next scene
SCREENS = [
    ("Loading", "navigation", "scene Loading_Screen", 1, 3.0),
    ("Title", "navigation", "scene mainScreen", 1, 0.8),
    ("Choosing a level", "navigation", "scene levelScreen", 1, 3.8),
    ("Leave the game?", "navigation", "ad showRectangleBanner 1", 1, 0.6),
    ("Between levels", None, "scene loading_screen_complete", 1, 5.0),
]
# What a parent sees, from the scripts in scripts/sheet/: caption, script, start, nth, seconds
# after, extra options, and what the run's store holds at its start.
PARENTS = [
    ("Grown-ups' gate", "scripts/sheet/gate", 'log "gate open"', 1, 0.5, ["--parental-gate", "--locale", "en"], ""),
    ("Parents' corner", "scripts/sheet/corner", 'log "corner open"', 1, 0.5, [], ""),
    ("Finished levels", "scripts/sheet/stickers", "scene levelScreen", 1, 4.8, [], "FinishedLevels=9\n"),
]
# close-ups and moments inside a level that a level's mid-play frame does not show
CLOSE_UPS = [
    ("Doctor: the ear", "doctor", "scene Baby_Doctor", 1, 13.65),
    ("Doctor: eye drops", "doctor", "scene Baby_Doctor", 1, 28.55),
    ("Doctor: the nose", "doctor", "scene Baby_Doctor", 1, 48.65),
    ("Check-up: fever", "checkup", "scene CheckUp_View", 1, 14.55),
    ("Check-up: the clock", "checkup", "scene CheckUp_View", 1, 58.05),
    ("Sleeping: the night", "sleeping", "scene Baby_Sleeping_View", 1, 48.05),
]
# the levels in the order of the level selection: caption, script, trace scene name
LEVELS = [
    ("Spa", "spa", "Spa_View"), ("Make-up", "makeup", "MakeUp_View"),
    ("Mother care", "mothercare", "MummyCare_View"), ("Check-up", "checkup", "CheckUp_View"),
    ("Bath", "bath", "Baby_Bath_Care"), ("Eating", "eating", "Eating_View"),
    ("Dress-up", "dressup", "DressUp_View"), ("Doctor", "doctor", "Baby_Doctor"),
    ("Sleeping", "sleeping", "Baby_Sleeping_View"), ("Educational", "educational", "Educational"),
]
MID_PLAY = "0.5"        # a level is shot half way between its start and the next scene (or the end)
THUMB = (216, 288)
COLUMNS = 5


def run(corvalis, script, extra, store=""):
    with tempfile.TemporaryDirectory() as data:
        if store:
            with open(os.path.join(data, "store.txt"), "w") as f:
                f.write("corvalis-store 1\n" + store)
        cmd = [corvalis, "--headless", "--seed", "1", "--data-dir", data]
        if script is None:
            cmd += ["--autoplay"]
        else:  # a bare name is a script of qa/
            cmd += ["--script", os.path.join(TOP, script if "/" in script else os.path.join("qa", script)) + ".txt"]
        return subprocess.run(cmd + extra, capture_output=True, text=True, check=True).stdout


def events(trace):
    out = []
    for line in trace.splitlines():
        t, _, what = line.partition(" ")
        try:
            out.append((float(t), what))
        except ValueError:
            pass
    return out


def moment(trace, start, nth, after):
    """The time `after` seconds (or, given as a text, that share of the scene's span) past the nth start."""
    ev = events(trace)
    starts = [i for i, (_, what) in enumerate(ev) if what == start]
    if len(starts) < nth:
        raise SystemExit(f"the trace never shows '{start}' {nth} times")
    i = starts[nth - 1]
    t0 = ev[i][0]
    if not isinstance(after, str):
        return t0 + after
    later = [t for t, what in ev[i + 1:] if what.startswith("scene ")]
    end = later[0] if later else ev[-1][0]
    return t0 + float(after) * (end - t0)


def shoot(corvalis, shot, folder):
    caption, script, start, nth, after, extra, store = (tuple(shot) + ([], ""))[:7]
    t = moment(run(corvalis, script, extra + ["--trace"], store), start, nth, after)
    png = os.path.join(folder, caption + ".png")
    run(corvalis, script, extra + ["--screenshot", png, "--at", f"{t:.3f}"], store)
    return caption, png, t


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(TOP, "build"), help="the build folder with corvalis")
    ap.add_argument("--out", default=os.path.join(TOP, "docs", "contact-sheet.png"))
    args = ap.parse_args()
    corvalis = os.path.join(args.build, "corvalis")
    if not os.access(corvalis, os.X_OK):
        raise SystemExit(f"no corvalis in {args.build}: build first (scripts/build.sh)")
    shots = SCREENS + [(caption, script, "scene " + scene, 1, MID_PLAY) for caption, script, scene in LEVELS]
    shots += CLOSE_UPS + PARENTS
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(max_workers=4) as pool:
        done = list(pool.map(lambda s: shoot(corvalis, s, folder), shots))
        font = ImageFont.truetype(FONT, 20)
        pad, caption_h = 12, 30
        rows = (len(done) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (pad + COLUMNS * (THUMB[0] + pad), pad + rows * (THUMB[1] + caption_h + pad)),
                          (250, 246, 238))
        d = ImageDraw.Draw(sheet)
        for n, (caption, png, t) in enumerate(done):
            x = pad + (n % COLUMNS) * (THUMB[0] + pad)
            y = pad + (n // COLUMNS) * (THUMB[1] + caption_h + pad)
            sheet.paste(Image.open(png).convert("RGB").resize(THUMB, Image.LANCZOS), (x, y))
            d.rectangle([x - 1, y - 1, x + THUMB[0], y + THUMB[1]], outline=(200, 190, 175))
            d.text((x + THUMB[0] / 2, y + THUMB[1] + caption_h / 2 + 2), caption, font=font, fill=(60, 60, 90),
                   anchor="mm")
            print(f"{caption}: {t:.2f} s")
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    # a palette keeps the picture small enough to commit again after every change
    sheet.quantize(colors=256, dither=Image.Dither.NONE).save(args.out, optimize=True)
    print(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
