#!/usr/bin/python3
"""Reads gyrelith's G-code back and holds it against the SVG of the same maze.

A small G-code reader of its own follows the moves (G0, G1, and the arcs G2 and G3 about I and
J, sampled) and the pen or laser (M3 and M4 down, M5 up, or a Z at or below the pen's down
height) and gives the pen-down strokes and the pen-up travel. For each case:

- the file is in millimetres and absolute (G21 and G90 before the first move), and every point
  it reaches, arcs included, lies on the page or bed;
- every arc ends on its own circle, as controllers require;
- the pen-down strokes are the SVG's strokes in the same order, each within 0.05 mm of its
  counterpart both ways;
- the pen-up travel between them equals the SVG's;
- a laser's layers come as the SVG's (Engrave, Score, Cut), each at its power and feed.

With --figures it prints, for a 60-ring maze on A3, the pen-down length and the pen-up travel of
the G-code against those of the plotter SVG.

    gcode_check.py path/to/gyrelith scratch/dir [--figures]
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

warnings.filterwarnings("ignore", module="shapely")

COVER = 0.05  # millimetres between the G-code's strokes and the SVG's
STEP = 0.2  # millimetres between the points that stand for an arc
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
SVG = "{http://www.w3.org/2000/svg}"

# The default laser machine's layers: power and feed.
LASER_LAYERS = {"Engrave": (300, 3000), "Score": (500, 2000), "Cut": (1000, 400)}

LINES_MACHINE = "arcs = lines\ntolerance = 0.01\n"

# arguments, the SVG's arguments in place of --export's G-code, machine file text or None, the
# pen-down Z of the machine or None when the pen goes down with M3.
PLOTTER = [
    (["--rings", "60", "--seed", "7", "--page", "a3"], None, None),
    (["--size", "5", "--seed", "1", "--page", "a4", "--solution"], None, None),
    (["--rings", "30", "--seed", "9", "--page", "200x150mm", "--machine", "pen-z"], None, 0.0),
    (["--rings", "25", "--seed", "4", "--style", "prim", "--page", "a4"], LINES_MACHINE, None),
    (["--size", "1", "--seed", "3", "--page", "letter", "--braid", "100"], None, None),
]
LASER = [
    (["--rings", "20", "--seed", "7", "--laser", "--page", "a3", "--solution"], None),
    (["--rings", "30", "--seed", "4", "--laser", "outline", "--page", "a3"], None),
    (["--rings", "12", "--seed", "3", "--laser"], None),
    (["--rings", "15", "--seed", "2", "--laser", "--page", "a4"], LINES_MACHINE),
]

failures = []


def fail(case, message):
    failures.append(f"{' '.join(case)}: {message}")


def run(gyrelith, args, work):
    result = subprocess.run([gyrelith] + args, cwd=work, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"gyrelith {' '.join(args)} failed: {result.stderr}")


class GCode:
    """What a file of G-code does: its pen-down strokes as runs of points, the pen-up travel of
    each move between them, and the power and feed each stroke was drawn at."""

    def __init__(self, text, down_z, case):
        self.strokes, self.travels, self.settings, self.points = [], [], [], []
        self.units = self.absolute = False
        x = y = 0.0
        z = None
        down = False
        power = None
        feed = None
        motion = None
        run = None
        for number, raw in enumerate(text.splitlines(), 1):
            line = re.sub(r"\(.*?\)", "", raw.split(";")[0]).strip().upper()
            if not line:
                continue
            words = dict((w[0], float(w[1:])) for w in re.findall(r"[A-Z][-+]?[\d.]+", line))
            codes = re.findall(r"([GM])\s*(\d+)", line)
            for letter, code in codes:
                code = int(code)
                if letter == "G" and code == 21:
                    self.units = True
                if letter == "G" and code == 90:
                    self.absolute = True
                if letter == "G" and code in (0, 1, 2, 3):
                    motion = code
                if letter == "M" and code in (3, 4):
                    down, power = True, words.get("S", power)
                if letter == "M" and code == 5:
                    down = False
            is_dwell = ("G", "4") in codes
            if "F" in words:
                feed = words["F"]
            if "Z" in words and not is_dwell:
                z = words["Z"]
            pen = down or (down_z is not None and z is not None and z <= down_z + 1e-9)
            moves = not is_dwell and ("X" in words or "Y" in words)
            if run is not None and not pen:
                self.strokes.append(run)
                run = None
            if not moves:
                continue
            if not (self.units and self.absolute):
                fail(case, f"line {number} moves before G21 and G90")
            nx, ny = words.get("X", x), words.get("Y", y)
            if motion in (2, 3):
                path = self.arc(x, y, nx, ny, words.get("I", 0), words.get("J", 0),
                                motion == 2, case, number)
            else:
                path = [(nx, ny)]
            self.points += path
            if pen:
                if run is None:
                    run = [(x, y)]
                    self.settings.append((power, feed))
                run += path
            elif self.strokes or run:
                self.travels.append(math.hypot(nx - x, ny - y))
            x, y = nx, ny
        if run is not None:
            self.strokes.append(run)
        # The travel after the last stroke is not the drawing's.
        self.travels = self.travels[: max(0, len(self.strokes) - 1)]

    @staticmethod
    def arc(x, y, nx, ny, i, j, clockwise, case, number):
        cx, cy = x + i, y + j
        r0, r1 = math.hypot(x - cx, y - cy), math.hypot(nx - cx, ny - cy)
        if abs(r0 - r1) > 0.002:
            fail(case, f"line {number}: the arc ends {abs(r0 - r1):.4f} mm off its circle")
        a0, a1 = math.atan2(y - cy, x - cx), math.atan2(ny - cy, nx - cx)
        sweep = (a0 - a1) if clockwise else (a1 - a0)
        sweep %= 2 * math.pi
        if sweep < 1e-12:
            sweep = 2 * math.pi
        n = max(2, int(math.ceil(r0 * sweep / STEP)))
        sign = -1 if clockwise else 1
        points = [(cx + r0 * math.cos(a0 + sign * sweep * k / n),
                   cy + r0 * math.sin(a0 + sign * sweep * k / n)) for k in range(1, n)]
        return points + [(nx, ny)]


def polyline_of(shape):
    """The points of one SVG shape, arcs and circles sampled every STEP millimetres."""
    points = []
    for seg in svgelements.Path(shape):
        if isinstance(seg, svgelements.Move):
            if points:
                raise ValueError("a stroke of several pieces")
            points = [(seg.end.x, seg.end.y)]
        elif isinstance(seg, (svgelements.Line, svgelements.Close)):
            points.append((seg.end.x, seg.end.y))
        else:
            n = max(2, int(math.ceil(seg.length() / STEP)))
            points += [(seg.point(k / n).x, seg.point(k / n).y) for k in range(1, n + 1)]
    return points


def svg_layers(filename, flip):
    """The page's height and, layer by layer, the strokes as runs of points with y up."""
    root = ET.parse(filename).getroot()
    height = float(root.get("height")[:-2])
    width = float(root.get("width")[:-2])
    layers = []
    for g in root.iter(SVG + "g"):
        if g.get(INKSCAPE + "groupmode") != "layer":
            continue
        strokes = []
        for element in g:
            if element.tag == SVG + "circle":
                cx, cy, r = (float(element.get(a)) for a in ("cx", "cy", "r"))
                shape = svgelements.Circle(cx, cy, r)
                runs = [polyline_of(shape)]
            else:
                # The solution's centre line is one path of several pieces.
                d = element.get("d")
                runs = [polyline_of(svgelements.Path("M" + piece))
                        for piece in d.split("M")[1:]] if flip else [polyline_of(d)]
            strokes += [[(x, height - y) for x, y in run] for run in runs]
        layers.append((g.get(INKSCAPE + "label"), strokes))
    return (width, height), layers


def length(run):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(run, run[1:]))


def farthest(points, run):
    line = LineString(run)
    return max(line.distance(Point(p)) for p in points)


def same_start(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= 0.002


def compare(case, gcode, strokes, page):
    if not gcode.units or not gcode.absolute:
        fail(case, "no G21 and G90")
    width, height = page
    outside = [p for p in gcode.points
               if not (-1e-9 <= p[0] <= width + 1e-9 and -1e-9 <= p[1] <= height + 1e-9)]
    if outside:
        fail(case, f"{len(outside)} points off the {width} x {height} mm bed, as {outside[0]}")
    if len(gcode.strokes) != len(strokes):
        fail(case, f"{len(gcode.strokes)} pen-down strokes, the SVG has {len(strokes)}")
        return
    for k, (g, s) in enumerate(zip(gcode.strokes, strokes)):
        # A circle may start anywhere on itself.
        if not same_start(s[0], s[-1]) and not same_start(g[0], s[0]):
            fail(case, f"stroke {k} starts at {g[0]}, the SVG's at {s[0]}")
            return
        worst = max(farthest(g, s), farthest(s, g))
        if worst > COVER:
            fail(case, f"stroke {k} strays {worst:.3f} mm from the SVG's")
            return
    # A circle's ends are where the G-code starts it, on the circle as the cover shows.
    ends = [(g[0], g[-1]) if same_start(s[0], s[-1]) else (s[0], s[-1])
            for g, s in zip(gcode.strokes, strokes)]
    svg_travel = sum(math.hypot(b[0][0] - a[1][0], b[0][1] - a[1][1])
                     for a, b in zip(ends, ends[1:]))
    if abs(sum(gcode.travels) - svg_travel) > 0.01:
        fail(case, f"pen-up travel {sum(gcode.travels):.3f} mm, the SVG's {svg_travel:.3f} mm")
    return svg_travel


def machine_args(work, machine, name):
    if machine is None:
        return []
    path = os.path.join(work, name + ".machine")
    with open(path, "w") as f:
        f.write(machine)
    return ["--machine-file", path]


def main():
    gyrelith, work = sys.argv[1], sys.argv[2]
    figures = "--figures" in sys.argv[3:]
    os.makedirs(work, exist_ok=True)
    for args, machine, down_z in PLOTTER:
        svg_args = [a for a in args if a not in ("--machine", "pen-z")]
        run(gyrelith, svg_args + ["--plotter", "--export", "plotter.svg"], work)
        run(gyrelith, args + machine_args(work, machine, "plotter") + ["--export", "plotter.gcode"],
            work)
        page, layers = svg_layers(os.path.join(work, "plotter.svg"), True)
        strokes = [s for label, runs in layers for s in runs]
        with open(os.path.join(work, "plotter.gcode")) as f:
            text = f.read()
        if machine and re.search(r"^G[23]\b", text, re.M):
            fail(args, "arcs written as G2 or G3 by a machine that takes lines")
        if "--solution" in args and "\nM0" not in text:
            fail(args, "no pause for the solution's pen")
        gcode = GCode(text, down_z, args)
        travel = compare(args, gcode, strokes, page)
        if figures and args[:2] == ["--rings", "60"] and travel is not None:
            print(f"60 rings on A3: pen-down {sum(map(length, gcode.strokes)) / 1000:.3f} m in "
                  f"G-code, {sum(map(length, strokes)) / 1000:.3f} m in the plotter SVG; "
                  f"pen-up travel {sum(gcode.travels) / 1000:.3f} m in G-code, "
                  f"{travel / 1000:.3f} m in the SVG; {len(strokes)} strokes")
    for args, machine in LASER:
        run(gyrelith, args + ["--export", "laser.svg"], work)
        run(gyrelith, args + machine_args(work, machine, "laser") + ["--export", "laser.gcode"],
            work)
        page, layers = svg_layers(os.path.join(work, "laser.svg"), True)
        with open(os.path.join(work, "laser.gcode")) as f:
            gcode = GCode(f.read(), None, args)
        strokes = [s for label, runs in layers for s in runs]
        compare(args, gcode, strokes, page)
        wanted = [LASER_LAYERS[label] for label, runs in layers for s in runs]
        if [label for label, runs in layers][-1] != "Cut":
            fail(args, "the SVG does not cut last")
        if gcode.settings != wanted:
            fail(args, f"strokes drawn at {sorted(set(gcode.settings))}, wanted "
                       f"{sorted(set(wanted))} in the SVG's order of layers")
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(f"{len(PLOTTER) + len(LASER)} G-code files read back and held against their SVG")


if __name__ == "__main__":
    main()
