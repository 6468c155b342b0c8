#!/usr/bin/env python3
"""Puts the web page's site together around the program emcc built.

    site.py packages ASSETS SCREEN_PICTURES FILE_PACKAGER OUT_DIR
        The assets in two packages (emscripten's file packager: one .data file and the .js
        that puts its files into the program's file system): first.* holds what the first
        screens show (the loading screen, the title, level selection, as the learned picture
        list names them) and every particle file, rest.* everything else. The page starts the
        game on the first package and brings the rest in while the child is on those screens.
        The pictures for the page itself (ASSETS/web/) go into neither.

    site.py finish SITE_DIR SW_TEMPLATE
        The service worker (sw.js from its template) with the build's version, a digest of every
        file the page needs, and that list of files to keep for offline play; then a brotli
        and a gzip copy of each file that compresses, for the server to send as they are.
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

FIRST_SCREENS = ("Loading_Screen", "mainScreen", "levelScreen")
PAGE_PICTURES = "web"  # the folder of ASSETS with the page's own pictures (its icons)
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")
SMALLEST_WORTH = 1024  # bytes; smaller files go as they are


def first_screen_files(assets, screen_pictures):
    names = set()
    with open(screen_pictures, encoding="utf-8") as f:
        for screen, picture in re.findall(r'\{"([^"]+)", "([^"]+)"\}', f.read()):
            if screen in FIRST_SCREENS:
                names.add(picture)
    # Particle files are small and any screen may start one; the textures they name come
    # with them.
    for name in os.listdir(assets):
        if name.endswith(".plist"):
            names.add(name)
            with open(os.path.join(assets, name), encoding="utf-8", errors="replace") as f:
                names.update(re.findall(r"<string>([^<]+\.png)</string>", f.read()))
    missing = sorted(n for n in names if not os.path.isfile(os.path.join(assets, n)))
    if missing:
        raise SystemExit("site.py: the first screens name files the pack does not have: " + ", ".join(missing))
    return names


def all_files(assets):
    out = []
    for folder, dirs, files in os.walk(assets):
        rel = os.path.relpath(folder, assets)
        if rel.split(os.sep)[0] == PAGE_PICTURES:
            continue
        for name in files:
            if name.endswith(".md"):
                continue
            out.append(os.path.normpath(os.path.join(rel, name)))
    return sorted(out)


def package(file_packager, assets, names, out_dir, stem, extra=()):
    assets = os.path.abspath(assets)
    args = [sys.executable, file_packager, stem + ".data", "--js-output=" + stem + ".js"]
    args += ["--preload", *[f"{os.path.join(assets, n)}@/assets/{n}" for n in names], *extra]
    # It reminds of a link option the program has; only its failures are worth showing.
    run = subprocess.run(args, cwd=out_dir, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"site.py: packing {stem} failed:\n{run.stdout}{run.stderr}")


def packages(assets, screen_pictures, file_packager, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for old in ("corvalis.data", "corvalis.data.br", "corvalis.data.gz"):  # one package, before
        if os.path.exists(os.path.join(out_dir, old)):
            os.remove(os.path.join(out_dir, old))
    everything = all_files(assets)
    first = first_screen_files(assets, screen_pictures)
    rest = [n for n in everything if n not in first]
    # The game is told which names are still to come (tools/web/ArrivingAssets.h).
    listed = os.path.join(os.path.abspath(out_dir), "rest-files.txt")
    with open(listed, "w", encoding="utf-8") as f:
        f.write("".join(n.replace(os.sep, "/") + "\n" for n in rest))
    package(file_packager, assets, [n for n in everything if n in first], out_dir, "first",
            [f"{listed}@/web/rest-files.txt"])
    os.remove(listed)
    package(file_packager, assets, rest, out_dir, "rest")
    icons = os.path.join(out_dir, "icons")
    shutil.rmtree(icons, ignore_errors=True)
    shutil.copytree(os.path.join(assets, PAGE_PICTURES), icons)


def site_files(site):
    out = []
    for folder, dirs, files in os.walk(site):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel.endswith((".br", ".gz")) or rel == "sw.js":
                continue
            out.append(rel)
    return sorted(out)


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    for suffix in (".br", ".gz"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    if len(data) < SMALLEST_WORTH or not path.endswith(COMPRESSED):
        return
    subprocess.run(["brotli", "-q", "11", "-f", "-o", path + ".br", path], check=True)
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))


def finish(site, template):
    files = site_files(site)
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        with open(os.path.join(site, rel), "rb") as f:
            digest.update(f.read())
    version = digest.hexdigest()[:16]
    with open(template, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(files))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    stamp = os.path.join(os.path.dirname(os.path.abspath(site)), "site-compressed.json")
    done = {}
    if os.path.exists(stamp):
        with open(stamp, encoding="utf-8") as f:
            done = json.load(f)
    for rel in files + ["sw.js"]:
        path = os.path.join(site, rel)
        key = f"{os.path.getsize(path)}:{os.path.getmtime(path)}"
        if done.get(rel) != key or not os.path.exists(path + ".gz") and path.endswith(COMPRESSED):
            compress(path)
            done[rel] = key
    with open(stamp, "w", encoding="utf-8") as f:
        json.dump(done, f)
    print(f"site: version {version}, {len(files)} files kept offline")


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "packages":
        packages(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "finish":
        finish(sys.argv[2], sys.argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
