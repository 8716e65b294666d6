#!/usr/bin/env python3
"""Runs a command and prints where its resident memory was at its highest point.

Polls /proc/PID/smaps while the command runs, keeps the reading with the most resident memory and
groups its mappings: the GL driver's libraries (the software rasteriser and LLVM) and what only
they pull in, the media libraries (FFmpeg) and what only they pull in, the other shared libraries, the program itself, the
heap, thread stacks, and anonymous blocks of a megabyte or more (pictures, frame storage) listed by
size. A short peak between two readings can be missed: compare the total with /usr/bin/time's.

Usage: bench/memory_map.py [--every SECONDS] -- COMMAND [ARGS...]
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import time

MAPPING = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \d+\s*(.*)$")
MEDIA_LIBRARIES = ("libavcodec", "libavformat", "libavutil", "libswresample", "libswscale")
DRIVER_LIBRARIES = ("libLLVM", "swrast_dri", "libgallium", "libglapi", "libEGL_mesa", "libGLX_mesa")


def read_maps(pid):
    try:
        with open(f"/proc/{pid}/smaps") as f:
            text = f.read()
    except OSError:
        return None
    maps, current = [], None
    for line in text.splitlines():
        m = MAPPING.match(line)
        if m:
            current = {"name": m.group(4), "size": int(m.group(2), 16) - int(m.group(1), 16)}
            maps.append(current)
        elif current is not None:
            key, _, value = line.partition(":")
            if value.strip().endswith("kB"):
                current[key] = int(value.split()[0])
    return maps


def resident(maps):
    return sum(m.get("Rss", 0) for m in maps)


def shared_objects(path):
    """The libraries a shared object needs, by file name, through the dynamic loader."""
    try:
        out = subprocess.run(["ldd", path], capture_output=True, text=True, check=False).stdout
    except OSError:
        return set()
    found = (line.split("=>")[-1].split()[0] for line in out.splitlines() if "/" in line)
    return {os.path.basename(os.path.realpath(p)) for p in found}  # as mapped: the file, not the link


def only_needed_by(maps, prefixes):
    """Libraries mapped only because those named by the prefixes need them: in their closure and
    in no other mapped library's."""
    paths = {os.path.basename(m["name"]): m["name"] for m in maps
             if m["name"].startswith("/") and ".so" in m["name"]}
    closure = set()
    for base, path in paths.items():
        if base.startswith(prefixes):
            closure |= shared_objects(path) | {base}
    others = set()
    for base, path in paths.items():
        if base not in closure:
            others |= shared_objects(path)
    return closure - others


def group(m, program, driver, media):
    name = m["name"]
    base = os.path.basename(name)
    if name == "[heap]":
        return "heap (brk: the main thread's small blocks)"
    if name.startswith("["):
        return "kernel: " + name
    if name == "":
        if m["size"] >= (8 << 20) and m.get("Rss", 0) < 1024:
            return "thread stacks"
        if m.get("Rss", 0) >= 1024:
            return None  # listed one by one
        return "anonymous, under 1 MB each (malloc arenas, small blocks)"
    if os.path.realpath(name) == os.path.realpath(program):
        return "the program"
    if base.startswith(DRIVER_LIBRARIES):
        return "GL driver: " + base.split(".so")[0]
    if base in driver:
        return "GL driver: what only it needs"
    if base in media:
        return "media libraries and what only they need"
    if ".so" in base:
        return "other shared libraries"
    return "other files: " + base


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--every", type=float, default=0.01)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    best = None
    while process.poll() is None:
        maps = read_maps(process.pid)
        if maps and (best is None or resident(maps) > resident(best)):
            best = maps
        time.sleep(args.every)
    if not best:
        sys.exit("no reading")
    driver = only_needed_by(best, DRIVER_LIBRARIES)
    media = only_needed_by(best, MEDIA_LIBRARIES)
    groups = collections.defaultdict(lambda: [0, 0, 0])
    blocks = []
    for m in best:
        g = group(m, command[0], driver, media)
        if g is None:
            blocks.append(m)
            continue
        entry = groups[g]
        entry[0] += m.get("Rss", 0)
        entry[1] += m.get("Anonymous", 0)
        entry[2] += 1
    print(f"highest reading: {resident(best) / 1024:.1f} MB resident (command ended with {process.returncode})")
    print(f"{'MB':>7} {'of it anon':>10} {'maps':>5}  what")
    for name, (rss, anon, count) in sorted(groups.items(), key=lambda kv: -kv[1][0]):
        print(f"{rss / 1024:7.1f} {anon / 1024:10.1f} {count:5d}  {name}")
    for m in sorted(blocks, key=lambda m: -m.get("Rss", 0)):
        print(f"{m.get('Rss', 0) / 1024:7.1f} {m.get('Anonymous', 0) / 1024:10.1f} {1:5d}  anonymous block "
              f"of {m['size'] / 1048576:.2f} MB")


if __name__ == "__main__":
    main()
