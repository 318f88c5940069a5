#!/usr/bin/python3
"""Reads gyrelith's DXF files with a DXF library of their own (ezdxf) against the SVG.

For each case it writes the DXF and the SVG of the same maze and checks that the DXF is R12 in
millimetres, passes ezdxf's audit, has the SVG's layers under their DXF names and colours, and
holds, layer by layer and in order, one entity for each of the SVG's strokes: a CIRCLE for each
circle, at its centre and radius, and for every other stroke a POLYLINE that ezdxf draws within
0.02 mm of it both ways (its arcs bulges), closed where the SVG's path is.

With --figures it prints the entity counts of a 60-ring maze on A3 as ezdxf reads them.

    dxf_check.py path/to/gyrelith scratch/dir [--figures]
"""

import collections
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import warnings

import ezdxf
import ezdxf.math
import svgelements
from shapely.geometry import LineString, Point

warnings.filterwarnings("ignore", module="shapely")

CLOSE = 0.02  # millimetres
STEP = 0.2  # millimetres between the points that stand for an arc
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
SVG = "{http://www.w3.org/2000/svg}"
# The SVG's layers and the DXF's names and colours (AutoCAD's colour numbers) for them.
LAYERS = {"Engrave": ("ENGRAVE", 7), "Score": ("SCORE", 5), "Cut": ("CUT", 1),
          "Walls": ("WALLS", 7), "Solution": ("SOLUTION", 3)}

# Arguments without --export; the SVG of the same arguments is the laser's or the plotter's.
CASES = [
    ["--rings", "60", "--seed", "7", "--page", "a3"],
    ["--rings", "12", "--seed", "3", "--page", "a4", "--solution"],
    ["--rings", "30", "--seed", "4", "--braid", "50", "--laser", "outline", "--page", "a3"],
    ["--rings", "20", "--seed", "7", "--laser", "outline", "--solution"],
    ["--size", "5", "--seed", "1", "--plotter", "--page", "a4", "--solution"],
    ["--rings", "8", "--seed", "2", "--laser", "--diameter", "90"],
]

failures = []


def fail(case, message):
    failures.append(f"{' '.join(case)}: {message}")


def run(gyrelith, args, work):
    result = subprocess.run([gyrelith] + args, cwd=work, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"gyrelith {' '.join(args)} failed: {result.stderr}")


def polyline_of(shape):
    points = []
    for seg in svgelements.Path(shape):
        if isinstance(seg, svgelements.Move):
            points = [(seg.end.x, seg.end.y)]
        elif isinstance(seg, (svgelements.Line, svgelements.Close)):
            points.append((seg.end.x, seg.end.y))
        else:
            n = max(2, int(math.ceil(seg.length() / STEP)))
            points += [(seg.point(k / n).x, seg.point(k / n).y) for k in range(1, n + 1)]
    return points


def svg_layers(filename):
    """The page and, layer by layer, the strokes: ("circle", centre, radius) or ("path",
    points, closed), y up from the bottom-left corner."""
    root = ET.parse(filename).getroot()
    width, height = float(root.get("width")[:-2]), float(root.get("height")[:-2])
    layers = []
    for g in root.iter(SVG + "g"):
        if g.get(INKSCAPE + "groupmode") != "layer":
            continue
        strokes = []
        for element in g:
            if element.tag == SVG + "circle":
                cx, cy, r = (float(element.get(a)) for a in ("cx", "cy", "r"))
                strokes.append(("circle", (cx, height - cy), r))
                continue
            for piece in element.get("d").split("M")[1:]:
                points = [(x, height - y) for x, y in polyline_of("M" + piece)]
                strokes.append(("path", points, piece.rstrip().endswith("Z")))
        layers.append((g.get(INKSCAPE + "label"), strokes))
    return (width, height), layers


def drawn_polyline(polyline):
    """The points of a polyline, its bulges turned into arcs by ezdxf and sampled (ezdxf's own
    paths stand for arcs by curves a little off them)."""
    vertices = [(v.dxf.location, v.dxf.bulge) for v in polyline.vertices]
    if polyline.is_closed:
        vertices.append((vertices[0][0], 0))
    points = [(vertices[0][0].x, vertices[0][0].y)]
    for (start, bulge), (end, _) in zip(vertices, vertices[1:]):
        if bulge:
            centre, a0, a1, radius = ezdxf.math.bulge_to_arc(start, end, bulge)
            sweep = (a1 - a0) % (2 * math.pi)
            n = max(2, int(math.ceil(radius * sweep / STEP)))
            # bulge_to_arc goes counter-clockwise from a0 to a1 whichever way the bulge turns.
            angles = [a0 + sweep * k / n for k in range(n + 1)]
            if bulge < 0:
                angles.reverse()
            points += [(centre.x + radius * math.cos(a), centre.y + radius * math.sin(a))
                       for a in angles[1:]]
        else:
            points.append((end.x, end.y))
    return points


def farthest(points, run):
    line = LineString(run)
    return max(line.distance(Point(p)) for p in points)


def check(case, dxf_file, svg_file):
    doc = ezdxf.readfile(dxf_file)
    if doc.dxfversion != "AC1009":
        fail(case, f"DXF version {doc.dxfversion}, not R12")
    if doc.units != 4:
        fail(case, f"units {doc.units}, not millimetres")
    auditor = doc.audit()
    if auditor.has_errors:
        fail(case, f"ezdxf's audit: {[str(e.message) for e in auditor.errors][:3]}")
    (width, height), layers = svg_layers(svg_file)
    wanted = {LAYERS[label] for label, strokes in layers}
    have = {(layer.dxf.name, layer.dxf.color) for layer in doc.layers
            if layer.dxf.name not in ("0", "Defpoints")}
    if have != wanted:
        fail(case, f"layers {sorted(have)}, the SVG's are {sorted(wanted)}")
    entities = list(doc.modelspace())
    by_layer = collections.defaultdict(list)
    for e in entities:
        by_layer[e.dxf.layer].append(e)
    if [e.dxf.layer for e in entities] != sorted((e.dxf.layer for e in entities),
                                                 key=[LAYERS[l][0] for l, s in layers].index):
        fail(case, "the layers' entities are not in the SVG's order of layers")
    for label, strokes in layers:
        name = LAYERS[label][0]
        got = by_layer[name]
        if len(got) != len(strokes):
            fail(case, f"{name} holds {len(got)} entities, the SVG's layer {len(strokes)} strokes")
            continue
        for k, (e, stroke) in enumerate(zip(got, strokes)):
            where = f"{name} entity {k}"
            if stroke[0] == "circle":
                if e.dxftype() != "CIRCLE":
                    fail(case, f"{where} is a {e.dxftype()}, not a circle")
                    break
                c = e.dxf.center
                if math.hypot(c.x - stroke[1][0], c.y - stroke[1][1]) > 0.001 or \
                        abs(e.dxf.radius - stroke[2]) > 0.001:
                    fail(case, f"{where}: circle at {c} of {e.dxf.radius}, not {stroke[1:]}")
                    break
                continue
            if e.dxftype() != "POLYLINE":
                fail(case, f"{where} is a {e.dxftype()}, not a polyline")
                break
            if e.is_closed != stroke[2]:
                fail(case, f"{where} is {'' if e.is_closed else 'not '}closed")
                break
            drawn = drawn_polyline(e)
            worst = max(farthest(drawn, stroke[1]), farthest(stroke[1], drawn))
            if worst > CLOSE:
                fail(case, f"{where} strays {worst:.3f} mm from the SVG's stroke")
                break
            off = [p for p in drawn if not (0 <= p[0] <= width and 0 <= p[1] <= height)]
            if off:
                fail(case, f"{where} leaves the {width} x {height} mm page at {off[0]}")
                break
    return collections.Counter((e.dxf.layer, e.dxftype()) for e in entities)


def main():
    gyrelith, work = sys.argv[1], sys.argv[2]
    figures = "--figures" in sys.argv[3:]
    os.makedirs(work, exist_ok=True)
    for case in CASES:
        svg_args = case if "--plotter" in case or "--laser" in case else case + ["--laser"]
        run(gyrelith, svg_args + ["--export", "drawing.svg"], work)
        run(gyrelith, case + ["--export", "drawing.dxf"], work)
        counts = check(case, os.path.join(work, "drawing.dxf"), os.path.join(work, "drawing.svg"))
        if figures and case[:2] == ["--rings", "60"]:
            told = ", ".join(f"{n} {kind} on {layer}" for (layer, kind), n in sorted(counts.items()))
            print(f"60 rings on A3: ezdxf reads {sum(counts.values())} entities: {told}")
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(f"{len(CASES)} DXF files read with ezdxf and held against their SVG")


if __name__ == "__main__":
    main()
