#!/usr/bin/python3
"""Makes every file of assets/ from manifest.tsv.

    /usr/bin/python3 tools/assets/generate.py              # everything
    /usr/bin/python3 tools/assets/generate.py NAME ...     # only these files
    /usr/bin/python3 tools/assets/generate.py --kind sound # only one kind

Pictures are drawn with Pillow, sounds made with espeak-ng, sox and lame, particle files
written as property lists, fonts and their licences copied from Debian's font packages.
"""
import argparse
import os
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
TOP = os.path.dirname(os.path.dirname(HERE))
COLUMNS = ["kind", "name", "width", "height", "draw", "what", "why"]


def read_manifest(path=os.path.join(HERE, "manifest.tsv")):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != len(COLUMNS):
                raise SystemExit(f"manifest.tsv:{n}: {len(cells)} columns, want {len(COLUMNS)}")
            rows.append(dict(zip(COLUMNS, cells)))
    return rows


def make_one(row, out_dir):
    import particles
    import pictures
    import sounds
    path = os.path.join(out_dir, row["name"])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    kind = row["kind"]
    if kind == "picture":
        img = pictures.make(row)
        assert img.size == (int(row["width"]), int(row["height"])), row["name"]
        pictures.save_png(img, path, row["name"])
    elif kind == "sound":
        sounds.make(row, path)
    elif kind == "particle":
        particles.make(row, path)
    elif kind in ("font", "licence"):
        src = row["draw"].split(":", 1)[1]
        shutil.copyfile(src, path)
    else:
        raise ValueError(f"{row['name']}: unknown kind {kind}")
    return row["name"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*", help="only make these files")
    ap.add_argument("--kind", help="only make rows of this kind")
    ap.add_argument("--out", default=os.path.join(TOP, "assets"), help="output folder (default: assets/)")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    args = ap.parse_args()
    rows = read_manifest()
    if args.names:
        known = {r["name"] for r in rows}
        missing = [n for n in args.names if n not in known]
        if missing:
            raise SystemExit("not in the manifest: " + ", ".join(missing))
        rows = [r for r in rows if r["name"] in args.names]
    if args.kind:
        rows = [r for r in rows if r["kind"] == args.kind]
    os.makedirs(args.out, exist_ok=True)
    failed = 0
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(make_one, r, args.out): r["name"] for r in rows}
        for fut, name in futures.items():
            try:
                fut.result()
            except Exception as e:  # report every broken recipe, not just the first
                failed += 1
                print(f"FAILED {name}: {e!r}", file=sys.stderr)
    print(f"made {len(rows) - failed} of {len(rows)} files in {args.out}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
