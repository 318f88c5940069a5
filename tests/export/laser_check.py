#!/usr/bin/python3
"""Checks gyrelith's laser files with a geometry library of their own (shapely).

For each case it writes the file and checks that the layers come in the order a laser that
follows the document should work (Engrave, Score, Cut), that every outline is a closed ring that
neither crosses nor touches itself and the pieces valid polygons, as many as standard error
says, that the cuts further in come before the outer one, and, at the smallest diameter a
refusal names, that the passages all hold together when eroded by half the narrowest width
allowed: no passage, the centre's opening and the exit included, is narrower.

    laser_check.py path/to/gyrelith scratch/dir
"""

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import warnings

from shapely.geometry import LinearRing, Point, Polygon
from shapely.ops import unary_union

warnings.filterwarnings("ignore", module="shapely")

INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
SVG = "{http://www.w3.org/2000/svg}"
LAYERS = ["Engrave", "Score", "Cut"]
DEFAULT_NARROWEST = 0.5
# The outline's arcs stray up to a hundredth of a millimetre, and points are written to the
# micrometre.
SLACK = 0.012

# Written as given.
FILES = [
    ["--rings", "60", "--seed", "7", "--laser", "outline", "--page", "a3"],
    ["--rings", "30", "--seed", "4", "--braid", "50", "--laser", "outline", "--page", "a3"],
    ["--rings", "20", "--seed", "7", "--braid", "100", "--laser", "outline", "--solution"],
    ["--rings", "12", "--seed", "3", "--style", "prim", "--laser", "--solution", "--page", "a4"],
    ["--rings", "40", "--seed", "2", "--laser", "outline", "--line", "thick", "--page", "a2"],
]
# Written at the smallest diameter that the refusal of the given one names.
SMALLEST = [
    ["--rings", "30", "--seed", "4", "--laser", "outline"],
    ["--rings", "8", "--seed", "11", "--laser", "outline", "--line", "thin"],
    ["--rings", "25", "--seed", "9", "--laser", "outline", "--braid", "60", "--narrowest", "0.8"],
    ["--rings", "45", "--seed", "1", "--laser", "outline", "--line", "thick"],
]

failures = []


def fail(case, message):
    failures.append(f"{' '.join(case)}: {message}")


def run(gyrelith, args):
    return subprocess.run([gyrelith] + args, capture_output=True, text=True)


def ring_points(d):
    """The points of a closed path of M and L commands."""
    if not d.endswith(" Z"):
        return None
    return [tuple(map(float, p.split(","))) for p in re.findall(r"[ML](-?[\d.]+,-?[\d.]+)", d)]


def read(filename, case):
    """The layers' labels in document order and the Cut layer's rings, in order."""
    root = ET.parse(filename).getroot()
    labels, cuts = [], []
    for g in root.iter(SVG + "g"):
        if g.get(INKSCAPE + "groupmode") != "layer":
            continue
        label = g.get(INKSCAPE + "label")
        labels.append(label)
        if label != "Cut":
            continue
        for element in g:
            if element.tag != SVG + "path":
                continue
            points = ring_points(element.get("d"))
            if points is None:
                fail(case, "a cut path is not closed")
                continue
            cuts.append(points)
    width = float(root.get("width")[:-2])
    height = float(root.get("height")[:-2])
    return labels, cuts, (width, height)


def pieces_of(rings, case):
    """The polygons the rings make: a ring inside another is a hole of the innermost one that
    holds it. Checks that every ring is simple and every polygon valid."""
    shapes = []
    for i, points in enumerate(rings):
        ring = LinearRing(points)
        if not ring.is_simple or not ring.is_valid:
            fail(case, f"cut {i} crosses or touches itself")
        shapes.append(Polygon(points))
    holds = {i: [j for j in range(len(shapes)) if j != i and shapes[j].contains(shapes[i])]
             for i in range(len(shapes))}
    outers = [i for i in holds if len(holds[i]) % 2 == 0]
    pieces = []
    for i in outers:
        holes = [j for j in holds if i in holds[j] and len(holds[j]) == len(holds[i]) + 1]
        # A hole is cut before the outer edge round it.
        if any(j > i for j in holes):
            fail(case, f"a hole of cut {i} comes after it")
        polygon = Polygon(rings[i], [rings[j] for j in holes])
        if not polygon.is_valid:
            fail(case, f"the piece of cut {i} is not a valid polygon")
        pieces.append((i, polygon))
    return pieces


def stated_pieces(stderr):
    found = re.search(r"cuts the walls as (\d+) pieces", stderr)
    return int(found.group(1)) if found else 1


def check_file(gyrelith, args, path, case, narrowest=None):
    result = run(gyrelith, args + ["--export", path])
    if result.returncode != 0:
        fail(case, f"refused: {result.stderr.strip()}")
        return
    labels, cuts, page = read(path, case)
    expected = [label for label in LAYERS if label in labels]
    if labels != expected:
        fail(case, f"layers {labels}, not in the order {expected}")
    if "--solution" in args and "Engrave" not in labels:
        fail(case, "no Engrave layer")
    if "outline" not in args:
        return
    pieces = pieces_of(cuts, case)
    if len(pieces) != stated_pieces(result.stderr):
        fail(case, f"{len(pieces)} pieces, but standard error says {result.stderr.strip()!r}")
    walls = unary_union([polygon for _, polygon in pieces])
    # The maze's centre is the page's, on a bed as on a page of its own.
    centre = Point(page[0] / 2, page[1] / 2)
    # The piece that holds the outer wall reaches farthest, and is cut last.
    reach = [max(Point(p).distance(centre) for p in cut) for cut in cuts]
    if reach.index(max(reach)) != len(cuts) - 1:
        fail(case, "the outer cut is not the last")
    if narrowest is None:
        return
    # Round the walls a margin as wide as the narrowest passage, then every passage eroded by
    # half the narrowest width: all of it still hangs together.
    around = centre.buffer(max(reach) + 4 * narrowest, 256)
    passages = around.difference(walls)
    eroded = passages.buffer(-(narrowest / 2 - SLACK), 16)
    parts = getattr(eroded, "geoms", [eroded])
    if len(parts) != 1:
        fail(case, f"{len(parts)} parts of the passages once eroded: one is narrower than "
                   f"{narrowest} mm")


def main():
    gyrelith, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    for n, args in enumerate(FILES):
        check_file(gyrelith, args, os.path.join(work, f"file{n}.svg"), args)
    for n, args in enumerate(SMALLEST):
        path = os.path.join(work, f"smallest{n}.svg")
        if os.path.exists(path):
            os.remove(path)
        refused = run(gyrelith, args + ["--diameter", "20", "--export", path])
        found = re.search(r"give --diameter (\d+) or more", refused.stderr)
        if refused.returncode != 2 or not found or os.path.exists(path):
            fail(args, f"--diameter 20 is not refused with a diameter: {refused.stderr.strip()}")
            continue
        narrowest = DEFAULT_NARROWEST
        if "--narrowest" in args:
            narrowest = float(args[args.index("--narrowest") + 1])
        check_file(gyrelith, args + ["--diameter", found.group(1)], path, args, narrowest)
    for failure in failures:
        print(failure)
    print(f"{len(FILES) + len(SMALLEST)} cases, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
