#!/usr/bin/python3
"""Checks gyrelith's plotter drawings against its ordinary SVG pictures of the same mazes.

For each case it writes both files, brings the ordinary picture's wall lines to the page in
millimetres and checks that every one of them lies within 0.3 mm of a plotter stroke, that
every plotter stroke lies within 0.3 mm of a wall, that no part of the walls is drawn twice,
and that the document is laid out for a plotter (millimetres, layers, no fill).

    plotter_check.py path/to/gyrelith scratch/dir
"""

import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import warnings

import svgelements
from shapely.geometry import LineString, Point
from shapely.strtree import STRtree

warnings.filterwarnings("ignore", module="shapely")

TOLERANCE = 0.3  # millimetres
SAMPLE = 0.2  # millimetres between sampled points
ARC_STEP = 0.2  # millimetres between the points that stand for an arc
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
SVG = "{http://www.w3.org/2000/svg}"

# arguments, page size in millimetres, whether the solution is asked for
CASES = [
    (["--size", "1", "--seed", "3"], "a4", (210, 297), False),
    (["--size", "5", "--seed", "1"], "a4", (210, 297), True),
    (["--size", "9", "--seed", "7"], "letter", (215.9, 279.4), False),
    (["--rings", "1", "--seed", "2"], "a4", (210, 297), False),
    (["--rings", "45", "--seed", "4"], "a3", (297, 420), True),
    (["--rings", "30", "--seed", "9"], "200x150mm", (200, 150), False),
]

failures = []


def fail(case, message):
    failures.append(f"{' '.join(case)}: {message}")


def run(gyrelith, args, work):
    result = subprocess.run([gyrelith] + args, cwd=work, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"gyrelith {' '.join(args)} failed: {result.stderr}")


def walls_stroke(element):
    return str(element.stroke).lower() in ("#ff8040", "#000000")


def polyline_of(shape, step):
    """The points of a shape, arcs and circles sampled every `step` units."""
    path = svgelements.Path(shape) if not isinstance(shape, svgelements.Path) else shape
    runs = []
    for sub in path.as_subpaths():
        sub = svgelements.Path(sub)
        points = []
        for seg in sub:
            if isinstance(seg, svgelements.Move):
                points = [(seg.end.x, seg.end.y)]
                continue
            if isinstance(seg, (svgelements.Line, svgelements.Close)):
                points.append((seg.end.x, seg.end.y))
                continue
            count = max(2, int(math.ceil(seg.length() / step)))
            for k in range(1, count + 1):
                p = seg.point(k / count)
                points.append((p.x, p.y))
        if len(points) >= 2:
            runs.append(points)
    return runs


def ordinary_walls(filename, page, classic):
    """The wall lines of the ordinary SVG, in millimetres on the plotter's page."""
    svg = svgelements.SVG.parse(filename, reify=True)
    view = svg.viewbox
    side = view.width
    # svgelements maps the view box onto the document's size in pixels; undo that.
    to_view = side / svg.width
    margin = 6.35
    width, height = page[0] - 2 * margin, page[1] - 2 * margin
    scale = 0.254 if classic else max(0.01, min(width, height - 12.7)) / side
    cx, cy = margin + width / 2, margin + height / 2
    lines = []
    for element in svg.elements():
        if not isinstance(element, svgelements.Shape) or not walls_stroke(element):
            continue
        for run in polyline_of(element, 1e9):
            lines.append([(cx + (x * to_view - side / 2) * scale,
                           cy + (y * to_view - side / 2) * scale) for x, y in run])
    return lines


def plotter_strokes(filename, case):
    """The layers' labels, and the wall strokes and solution lines as runs of points in
    millimetres (the document's user unit)."""
    root = ET.parse(filename).getroot()
    if not root.get("width", "").endswith("mm") or not root.get("height", "").endswith("mm"):
        fail(case, "the document is not sized in millimetres")
    width, height = float(root.get("width")[:-2]), float(root.get("height")[:-2])
    if root.get("viewBox") != f"0 0 {width:g} {height:g}":
        fail(case, f"the view box {root.get('viewBox')} is not the page in millimetres")
    labels, layers = [], {}
    for g in root.iter(SVG + "g"):
        if g.get(INKSCAPE + "groupmode") != "layer":
            continue
        label = g.get(INKSCAPE + "label")
        labels.append(label)
        if g.get("fill") != "none":
            fail(case, f"layer {label} is filled")
        shapes = []
        for element in g:
            if element.tag == SVG + "path":
                shape = svgelements.Path(element.get("d"))
            elif element.tag == SVG + "circle":
                shape = svgelements.Circle(float(element.get("cx")), float(element.get("cy")),
                                           float(element.get("r")))
            else:
                fail(case, f"layer {label} holds a {element.tag}")
                continue
            shapes.append(polyline_of(shape, ARC_STEP))
        layers[label] = shapes
    return labels, layers.get("Walls", []), layers.get("Solution", [])


def sampled(lines, spacing):
    for run in lines:
        for (x0, y0), (x1, y1) in zip(run, run[1:]):
            n = max(1, int(math.ceil(math.hypot(x1 - x0, y1 - y0) / spacing)))
            for k in range(n + 1):
                yield Point(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n)


def farthest(points, lines, tolerance):
    """The largest distance from a point to the nearest of the lines, once it is beyond the
    tolerance."""
    segments = [LineString([a, b]) for run in lines for a, b in zip(run, run[1:]) if a != b]
    tree = STRtree(segments)
    worst = 0.0
    for p in points:
        near = tree.query(p.buffer(tolerance * 2))
        d = min((s.distance(p) for s in near), default=float("inf"))
        worst = max(worst, d)
        if worst > tolerance:
            break
    return worst


def drawn_twice(strokes):
    """Where one stroke's line runs over another's, or over itself further on."""
    pieces = []
    for index, runs in enumerate(strokes):
        for run in runs:
            for k, (a, b) in enumerate(zip(run, run[1:])):
                if a != b:
                    pieces.append((index, k, LineString([a, b])))
    tree = STRtree([p[2] for p in pieces])
    lookup = {id(p[2]): p for p in pieces}
    for index, k, line in pieces:
        if line.length < 0.05:
            continue
        middle = line.interpolate(0.5, normalized=True)
        for other in tree.query(middle.buffer(0.01)):
            o_index, o_k, o_line = lookup[id(other)]
            if o_index == index and abs(o_k - k) <= 1:
                continue
            # Lines that meet or cross share a point; lines drawn twice share a length.
            shared = line.intersection(o_line.buffer(0.005)).length
            if shared > 0.4 * min(line.length, o_line.length):
                return middle
    return None


def main():
    gyrelith, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    for args, paper, page, solution in CASES:
        case = args + ["--page", paper]
        extra = ["--solution"] if solution else []
        run(gyrelith, args + extra + ["--export", "ordinary.svg"], work)
        run(gyrelith, args + extra + ["--plotter", "--page", paper, "--export", "plotter.svg"],
            work)
        rings = int(args[1]) if args[0] == "--rings" else None
        classic = rings is None or rings <= 20
        # The ordinary picture's points are whole logical units, truncated toward zero: up to
        # a unit off the true curve on x and on y, which in a classic maze's 0.01 inch units
        # is more than 0.3 mm. There the plotter's true arcs may be that much further off.
        tolerance = max(TOLERANCE, math.sqrt(2) * 0.254) if classic else TOLERANCE
        walls = ordinary_walls(os.path.join(work, "ordinary.svg"), page, classic)
        labels, strokes, path = plotter_strokes(os.path.join(work, "plotter.svg"), case)
        want = ["Walls", "Solution"] if solution else ["Walls"]
        if labels != want:
            fail(case, f"layers {labels}, not {want}")
        if solution and len(path) != 1:
            fail(case, f"the solution is {len(path)} lines, not one")
        plotted = [run for stroke in strokes for run in stroke]
        worst = farthest(sampled(walls, SAMPLE), plotted, tolerance)
        if worst > tolerance:
            fail(case, f"a wall lies {worst:.3f} mm from the nearest plotter stroke")
        worst = farthest(sampled(plotted, SAMPLE), walls, tolerance)
        if worst > tolerance:
            fail(case, f"a plotter stroke lies {worst:.3f} mm from the nearest wall")
        twice = drawn_twice(strokes)
        if twice is not None:
            fail(case, f"a line near ({twice.x:.2f}, {twice.y:.2f}) mm is drawn twice")
        print(f"{' '.join(case)}: {len(strokes)} strokes for {len(walls)} wall pieces")
    for message in failures:
        print("FAIL", message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
