/*
 * Writes a machine drawing as G-code text, one command or comment to a line. Both entry points get
 * their layers from the drawing code and pass them to a GCodeWriter: Open first, then Layer before
 * the strokes it governs, Path for each stroke, and Close for the finished bytes. The writer
 * remembers the last position and feed, which lets it leave out needless travel and repeated
 * feeds.
 */
#include "gcodefile.h"

#include "machinedrawing.h"
#include "penpaths.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// G-code has no room for anything but plain ASCII in its comments.
QByteArray asciiComment(const QString& text) {
    // One character comes out for each UTF-16 unit. A line break also becomes "?", so a title
    // cannot end its comment and have its remainder run as commands.
    QByteArray ascii;
    for (const QChar c : text)
        ascii += c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char(';')
                     ? char(c.unicode())
                     : '?';
    return ascii;
}

QByteArray number(double value) {
    return SvgNumber(value);
}

class GCodeWriter {
public:
    GCodeWriter(const MachineProfile& machine, const QSizeF& page)
        : m_machine(machine), m_height(page.height()) {}

    void Open(const QString& title, const char* description) {
        m_text += "; " + asciiComment(title) + "\n; " + description +
                  "\n; machine: " + asciiComment(QString::fromUtf8(m_machine.name)) +
                  "\nG21\nG90\n";
        // The profile's own lines follow G21 and G90, so they start out in millimetres and
        // absolute positions. The pen is lifted after them, before the first travel.
        for (const QByteArray& line : m_machine.start)
            m_text += line + '\n';
        penMove(m_machine.up);
    }

    // Nothing is sent to the machine here: the power goes out with the next pen command that asks
    // for it, and the feed with the next drawing move.
    void Layer(const char* name, double power, double feed) {
        m_text += QByteArray("; ") + name + '\n';
        m_power = power;
        m_drawFeed = feed;
    }

    void Pause(const char* why) { m_text += QByteArray("M0 ; ") + why + '\n'; }

    void Path(const PagePath& path) {
        const QPointF from = machine(path.from);
        // A stroke that starts where the last one ended needs no travel, though the pen still goes
        // up and down between them.
        if (!m_at || *m_at != from)
            move("G1", from, m_machine.travelFeed);
        penMove(m_machine.down);
        // Each piece stores only its end, so the start that an arc needs is carried along from the
        // piece before.
        QPointF at = from;
        for (const PathPiece& piece : path.pieces) {
            const QPointF to = machine(piece.to);
            if (!piece.IsArc())
                move("G1", to, m_drawFeed);
            else if (m_machine.arcs)
                arc(at, to, machine(piece.centre), piece.turn);
            else
                arcAsLines(at, to, machine(piece.centre), piece.turn);
            at = to;
        }
        penMove(m_machine.up);
    }

    QByteArray Close() {
        for (const QByteArray& line : m_machine.end)
            m_text += line + '\n';
        return m_text;
    }

private:
    // From the page's top-left corner, y down, to the machine's front-left, y up.
    QPointF machine(QPointF p) const { return {p.x(), m_height - p.y()}; }

    QByteArray xy(QPointF p) const { return " X" + number(p.x()) + " Y" + number(p.y()); }

    // A feed stays in force until another is given, so F is written only when it changes: once on
    // the travel, once on the first drawing move after it, and not on the moves that follow at the
    // same feed.
    QByteArray feed(double f) {
        if (m_feed == f)
            return {};
        m_feed = f;
        return " F" + number(f);
    }

    void move(const char* code, QPointF to, double f) {
        m_text += code + xy(to) + feed(f) + '\n';
        m_at = to;
    }

    // Clockwise on the page is clockwise on the bed seen from above: G2.
    void arc(QPointF from, QPointF to, QPointF centre, double turn) {
        const QPointF offset = centre - from;
        m_text += (turn > 0 ? "G2" : "G3") + xy(to) + " I" + number(offset.x()) + " J" +
                  number(offset.y()) + feed(m_drawFeed) + '\n';
        m_at = to;
    }

    // Chords whose middles stray no further from the arc than the tolerance.
    void arcAsLines(QPointF from, QPointF to, QPointF centre, double turn) {
        const QPointF r = from - centre;
        const double radius = std::hypot(r.x(), r.y());
        const double start = std::atan2(r.y(), r.x());
        // A tolerance wider than the radius would push the acos argument below 0; capped, a chord
        // spans at most half a turn.
        const double tolerance = std::min(m_machine.tolerance, radius);
        // A chord over angle a strays radius * (1 - cos(a / 2)) from its arc, solved here for a.
        // With radius 10 and tolerance 0.1, that is about 0.283 radians, so a quarter turn takes
        // 1.571 / 0.283 = 5.55, rounded up to 6 chords.
        const double most = 2 * std::acos(1 - tolerance / radius);
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / most - 1e-9)));
        for (int k = 1; k < pieces; ++k) {
            // Angles grow counter-clockwise with y up, while a positive turn is clockwise, hence
            // the minus.
            const double angle = start - turn * k / pieces;
            move("G1", centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)),
                 m_drawFeed);
        }
        // The last chord ends on the given point, not a computed one, so rounding leaves no gap
        // before the next piece.
        move("G1", to, m_drawFeed);
    }

    void penMove(const PenMove& pen) {
        if (pen.z) {
            // Lowering is told from lifting by address, so callers must pass the profile's own
            // member, not a copy. Lowering goes at the drawing feed, lifting as a rapid move.
            if (&pen == &m_machine.down)
                m_text += "G1 Z" + number(*pen.z) + feed(m_drawFeed) + '\n';
            else
                m_text += "G0 Z" + number(*pen.z) + '\n';
        } else {
            // Copied because replace edits in place and the profile is const.
            QByteArray line = pen.command;
            m_text += line.replace("{power}", number(m_power)) + '\n';
        }
        if (m_machine.dwell > 0)
            m_text += "G4 P" + number(m_machine.dwell) + '\n';
    }

    // Held by reference, so the profile must outlive the writer.
    const MachineProfile& m_machine;
    double m_height;
    QByteArray m_text;
    double m_power = 0;
    double m_drawFeed = 0;
    // Empty until the first G1, which therefore carries its feed whatever the start lines set.
    std::optional<double> m_feed;
    std::optional<QPointF> m_at;
};

const char* layerName(DrawingLayer layer) {
    switch (layer) {
    case DrawingLayer::Walls:
        return "Walls";
    case DrawingLayer::Solution:
        return "Solution";
    case DrawingLayer::Engrave:
        return "Engrave";
    case DrawingLayer::Score:
        return "Score";
    case DrawingLayer::Cut:
        return "Cut";
    }
    return "";
}

} // namespace

QByteArray PlotterGCodeBytes(const MazePicture& picture, const QSizeF& page,
                             const MachineProfile& machine) {
    const MachineDrawing drawing = PlotterDrawing(picture, page);
    GCodeWriter writer(machine, page);
    writer.Open(picture.title, "A round maze drawn by Gyrelith for a pen plotter, in millimetres "
                               "from the page's front-left corner");
    for (const LayerPaths& layer : drawing.layers) {
        // The pen is already up here, lifted by Open or by the stroke before.
        if (layer.layer == DrawingLayer::Solution)
            writer.Pause("change to the solution's pen, then resume");
        writer.Layer(layerName(layer.layer), machine.power, machine.drawFeed);
        for (const PagePath& path : layer.paths)
            writer.Path(path);
    }
    return writer.Close();
}

QByteArray LaserGCodeBytes(const MazePicture& picture, const LaserPlan& plan,
                           const MachineProfile& machine) {
    const MachineDrawing drawing = LaserDrawing(picture, plan);
    GCodeWriter writer(machine, plan.page);
    writer.Open(picture.title, "A round maze drawn by Gyrelith for a laser cutter, in "
                               "millimetres from the bed's front-left corner");
    for (const LayerPaths& layer : drawing.layers) {
        // A layer that is neither engraved nor scored takes the cut settings.
        const LaserLayer& settings = layer.layer == DrawingLayer::Engrave ? machine.engrave
                                     : layer.layer == DrawingLayer::Score ? machine.score
                                                                          : machine.cut;
        writer.Layer(layerName(layer.layer), settings.power, settings.feed);
        for (const PagePath& path : layer.paths)
            writer.Path(path);
    }
    return writer.Close();
}
