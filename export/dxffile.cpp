/*
 * Turns a machine drawing into the text of a DXF file. DxfBytes writes the header, the tables, an
 * empty blocks section and then the entities through one DxfWriter, which collects the text and
 * turns the page's y over. The table of layers and the entities both take their names from nameOf,
 * so an entity refers to a layer that was declared before it.
 */
#include "dxffile.h"

#include "penpaths.h"

#include <cmath>
#include <utility>

namespace {

// AutoCAD's colour numbers.
constexpr int kRed = 1;
constexpr int kGreen = 3;
constexpr int kBlue = 5;
constexpr int kBlack = 7; // black on a light background, white on a dark one

struct LayerName {
    const char* name;
    int colour;
};

LayerName nameOf(DrawingLayer layer) {
    switch (layer) {
    case DrawingLayer::Walls:
        return {"WALLS", kBlack};
    case DrawingLayer::Solution:
        return {"SOLUTION", kGreen};
    case DrawingLayer::Engrave:
        return {"ENGRAVE", kBlack};
    case DrawingLayer::Score:
        return {"SCORE", kBlue};
    case DrawingLayer::Cut:
        return {"CUT", kRed};
    }
    // Reached only by a value outside the enumerators; it falls back to layer 0, which the table
    // declares in every file.
    return {"0", kBlack};
}

class DxfWriter {
public:
    explicit DxfWriter(double height) : m_height(height) {}

    void Group(int code, const QByteArray& value) {
        // A group is two lines, the code padded to three places and then the value; code 8 is
        // written as two spaces and an 8.
        m_text += QByteArray::number(code).rightJustified(3, ' ') + '\n' + value + '\n';
    }
    void Group(int code, int value) { Group(code, QByteArray::number(value)); }
    // Lengths go through here because a double given to Group would convert to int and lose its
    // fraction.
    void Number(int code, double value) { Group(code, SvgNumber(value)); }
    // A point on the page, y down, as x and y of the drawing, y up.
    void Point(int code, QPointF p) {
        Number(code, p.x());
        Number(code + 10, m_height - p.y());
        Number(code + 20, 0);
    }

    QByteArray& Text() { return m_text; }

private:
    double m_height;
    QByteArray m_text;
};

void header(DxfWriter& dxf, const QSizeF& page) {
    dxf.Group(0, "SECTION");
    dxf.Group(2, "HEADER");
    dxf.Group(9, "$ACADVER");
    dxf.Group(1, "AC1009");
    dxf.Group(9, "$INSUNITS");
    dxf.Group(70, 4); // millimetres
    dxf.Group(9, "$MEASUREMENT");
    dxf.Group(70, 1); // metric
    dxf.Group(9, "$EXTMIN");
    // The page's bottom-left corner has y = height on the page, which Point turns into 0; the
    // opposite corner becomes (width, height) in the same way.
    dxf.Point(10, {0, page.height()});
    dxf.Group(9, "$EXTMAX");
    dxf.Point(10, {page.width(), 0});
    dxf.Group(9, "$LIMMIN");
    dxf.Number(10, 0);
    dxf.Number(20, 0);
    dxf.Group(9, "$LIMMAX");
    dxf.Number(10, page.width());
    dxf.Number(20, page.height());
    dxf.Group(0, "ENDSEC");
}

void tables(DxfWriter& dxf, const MachineDrawing& drawing) {
    dxf.Group(0, "SECTION");
    dxf.Group(2, "TABLES");
    // The line type comes before the layers because each layer names CONTINUOUS as its own.
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LTYPE");
    dxf.Group(70, 1);
    dxf.Group(0, "LTYPE");
    dxf.Group(2, "CONTINUOUS");
    dxf.Group(70, 0);
    dxf.Group(3, "Solid line");
    dxf.Group(72, 65);
    dxf.Group(73, 0);
    dxf.Number(40, 0);
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "TABLE");
    dxf.Group(2, "LAYER");
    // One more than the drawing's layers, for layer 0, which is added first.
    dxf.Group(70, static_cast<int>(drawing.layers.size()) + 1);
    const auto layer = [&dxf](const char* name, int colour) {
        dxf.Group(0, "LAYER");
        dxf.Group(2, name);
        dxf.Group(70, 0);
        dxf.Group(62, colour);
        dxf.Group(6, "CONTINUOUS");
    };
    layer("0", kBlack);
    for (const LayerPaths& paths : drawing.layers)
        layer(nameOf(paths.layer).name, nameOf(paths.layer).colour);
    dxf.Group(0, "ENDTAB");
    dxf.Group(0, "ENDSEC");
}

// The bulge of an arc: the tangent of a quarter of its angle, positive counter-clockwise in
// the drawing's y-up space, which is clockwise on the page turned negative.
QByteArray bulge(double turn) {
    // A half circle with a turn of pi gives -tan(pi / 4) = -1, and a quarter turn of -pi / 2 gives
    // about 0.414. The tangent grows without bound towards a full turn, so a whole circle needs
    // its own entity.
    return QByteArray::number(-std::tan(turn / 4), 'f', 9);
}

void path(DxfWriter& dxf, const PagePath& path, const char* layer) {
    if (path.circle) {
        dxf.Group(0, "CIRCLE");
        dxf.Group(8, layer);
        dxf.Point(10, path.centre);
        dxf.Number(40, path.radius);
        return;
    }
    dxf.Group(0, "POLYLINE");
    dxf.Group(8, layer);
    dxf.Group(66, 1);
    // The polyline's own point, which R12 asks for: its elevation.
    dxf.Number(10, 0);
    dxf.Number(20, 0);
    dxf.Number(30, 0);
    // The vertex that ends a closed path is its first one again.
    const std::size_t vertices = path.pieces.size() + (path.closed ? 0 : 1);
    dxf.Group(70, path.closed ? 1 : 0);
    for (std::size_t i = 0; i < vertices; ++i) {
        dxf.Group(0, "VERTEX");
        dxf.Group(8, layer);
        dxf.Point(10, i == 0 ? path.from : path.pieces[i - 1].to);
        // A bulge belongs to the vertex where its arc starts, so vertex i carries piece i although
        // its point is the end of piece i - 1. The last vertex of an open path starts no piece,
        // hence the check of the index.
        if (i < path.pieces.size() && path.pieces[i].IsArc())
            dxf.Group(42, bulge(path.pieces[i].turn));
    }
    dxf.Group(0, "SEQEND");
    dxf.Group(8, layer);
}

} // namespace

QByteArray DxfBytes(const MachineDrawing& drawing) {
    DxfWriter dxf(drawing.page.height());
    header(dxf, drawing.page);
    tables(dxf, drawing);
    dxf.Group(0, "SECTION");
    dxf.Group(2, "BLOCKS");
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "SECTION");
    dxf.Group(2, "ENTITIES");
    for (const LayerPaths& layer : drawing.layers) {
        for (const PagePath& p : layer.paths)
            path(dxf, p, nameOf(layer.layer).name);
    }
    dxf.Group(0, "ENDSEC");
    dxf.Group(0, "EOF");
    // Moves the text out of the writer, which is not used again.
    return std::move(dxf.Text());
}
