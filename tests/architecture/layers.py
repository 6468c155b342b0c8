#!/usr/bin/env python3
"""Every #include of the game points down the house, never up or sideways into a higher room:
tools/web > tools/player > phone > game > levels > kit > hud > screens > app > engine. Prints each include that
breaks the order and exits 1 when there is one."""
import pathlib
import re
import sys

ORDER = ["engine", "app", "screens", "hud", "kit", "levels", "game", "phone", "tools/player", "tools/monkey", "tools/web"]
root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")


def layer_of(path: str):
    for i in range(len(ORDER) - 1, -1, -1):
        if path == ORDER[i] or path.startswith(ORDER[i] + "/"):
            return i
    return None


bad = []
for f in sorted(root.rglob("*")):
    if f.suffix not in (".h", ".cpp") or "build" in f.relative_to(root).parts[:1]:
        continue
    rel = f.relative_to(root).as_posix()
    here = layer_of(rel)
    if here is None:
        continue
    for n, line in enumerate(f.read_text(errors="replace").splitlines(), 1):
        m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if not m:
            continue
        there = layer_of(m.group(1))
        if there is not None and there > here:
            bad.append(f"{rel}:{n}: {ORDER[here]} includes {m.group(1)} ({ORDER[there]} is above it)")
print("\n".join(bad) if bad else f"includes point down: {' < '.join(ORDER)}")
sys.exit(1 if bad else 0)
