#include "svgdc.h"

#include "filloutline.h"

#include <charconv>
#include <cmath>

namespace {

// Qt's own SVG reader cuts a path off after 32,767 commands, so a long path goes out as
// several, each of at most this many.
constexpr int kMostPathCommands = 16384;

void appendNumber(std::string& out, double value) {
    char text[32];
    const double whole = std::nearbyint(value);
    const auto end = whole == value && std::abs(value) < 1e15
                         ? std::to_chars(text, text + sizeof text, static_cast<long long>(whole))
                         : std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void appendInt(std::string& out, int value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value);
    out.append(text, end.ptr);
}

void appendPoint(std::string& out, CPoint point) {
    appendInt(out, point.x);
    out += ',';
    appendInt(out, point.y);
}

void appendColour(std::string& out, COLORREF color) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += '#';
    for (const int channel : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
        out += kDigits[channel >> 4];
        out += kDigits[channel & 0xF];
    }
}

} // namespace

SvgDC::SvgDC(std::string& out) : m_out(out) {}

SvgDC::~SvgDC() {
    Finish();
}

void SvgDC::Finish() {
    DrawHeldFillsFirst();
    CloseGroup();
}

SvgDC::Mapping SvgDC::CurrentMapping() const {
    const double sx = ScaleX();
    const double sy = ScaleY();
    return {sx, sy, GetViewportOrg().x - GetWindowOrg().x * sx,
            GetViewportOrg().y - GetWindowOrg().y * sy};
}

void SvgDC::UseGroup(const GroupStyle& style, const Mapping& mapping) {
    if (m_bGroupOpen && style == m_groupStyle && mapping == m_groupMapping)
        return;
    CloseGroup();
    m_out += "<g fill=\"";
    if (style.kind == GroupStyle::Stroke)
        m_out += "none";
    else
        appendColour(m_out, style.color);
    m_out += "\" stroke=\"";
    switch (style.kind) {
    case GroupStyle::Stroke:
        appendColour(m_out, style.color);
        // A pen of no width is one device pixel wide, whatever the mapping.
        m_out += "\" stroke-width=\"";
        appendInt(m_out, std::max(style.width, 1));
        m_out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round";
        break;
    case GroupStyle::HairlinedFill:
        // One device pixel wide wherever the picture is shown.
        appendColour(m_out, style.color);
        m_out += "\" stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"bevel";
        break;
    case GroupStyle::Fill:
        m_out += "none";
        break;
    }
    m_out += "\" transform=\"matrix(";
    appendNumber(m_out, mapping.sx);
    m_out += ",0,0,";
    appendNumber(m_out, mapping.sy);
    m_out += ',';
    appendNumber(m_out, mapping.dx);
    m_out += ',';
    appendNumber(m_out, mapping.dy);
    m_out += ")\">\n";
    m_bGroupOpen = true;
    m_groupStyle = style;
    m_groupMapping = mapping;
}

void SvgDC::CloseGroup() {
    EndPath();
    if (m_bGroupOpen)
        m_out += "</g>\n";
    m_bGroupOpen = false;
}

void SvgDC::LineCommand(char command, CPoint point) {
    if (m_bPathOpen && m_nPathCommands >= kMostPathCommands) {
        const CPoint last = m_pathEnd;
        EndPath();
        if (command == 'L')
            LineCommand('M', last);
    }
    if (!m_bPathOpen) {
        // vector-effect is not inherited: each path of a pen of no width says it.
        m_out += m_groupStyle.width <= 0 ? "<path vector-effect=\"non-scaling-stroke\" d=\""
                                         : "<path d=\"";
        m_bPathOpen = true;
        m_nPathCommands = 0;
        command = 'M';
    } else {
        m_out += ' ';
    }
    m_out += command;
    appendPoint(m_out, point);
    ++m_nPathCommands;
    m_pathEnd = point;
}

void SvgDC::EndPath() {
    if (m_bPathOpen)
        m_out += "\"/>\n";
    m_bPathOpen = false;
}

void SvgDC::DrawLine(CPoint from, CPoint to, const CPen& pen) {
    DrawHeldFillsFirst();
    UseGroup({GroupStyle::Stroke, pen.m_color, pen.m_nWidth}, CurrentMapping());
    // A line that goes on from where the last one ended joins it, as a round join draws
    // what two round caps would.
    if (!m_bPathOpen || !(m_pathEnd == from))
        LineCommand('M', from);
    LineCommand('L', to);
}

void SvgDC::DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                     const CPen& pen) {
    DrawHeldFillsFirst();
    UseGroup({GroupStyle::Stroke, pen.m_color, pen.m_nWidth}, CurrentMapping());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
        if (starts[i] >= end)
            continue;
        LineCommand('M', points[starts[i]]);
        for (std::size_t k = starts[i] + 1; k < end; ++k)
            LineCommand('L', points[k]);
    }
}

void SvgDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    DrawHeldFillsFirst();
    UseGroup({GroupStyle::Fill, color, 0}, CurrentMapping());
    EndPath();
    m_out += "<rect x=\"";
    appendInt(m_out, cx < 0 ? x + cx : x);
    m_out += "\" y=\"";
    appendInt(m_out, cy < 0 ? y + cy : y);
    m_out += "\" width=\"";
    appendInt(m_out, std::abs(cx));
    m_out += "\" height=\"";
    appendInt(m_out, std::abs(cy));
    m_out += "\"/>\n";
}

void SvgDC::FillPolygon(const CPoint* points, std::size_t count, COLORREF color) {
    if (count < 3)
        return; // encloses nothing
    if (m_bHoldFills) {
        const Mapping mapping = CurrentMapping();
        if (!m_heldFills.empty() && !(mapping == m_heldMapping))
            DrawHeldFills();
        m_heldMapping = mapping;
        const auto [at, added] = m_heldFillOf.try_emplace(color, m_heldFills.size());
        if (added)
            m_heldFills.push_back(HeldFill{color, {}, {}});
        HeldFill& fill = m_heldFills[at->second];
        fill.starts.push_back(fill.points.size());
        fill.points.insert(fill.points.end(), points, points + count);
        return;
    }
    DrawHeldFillsFirst();
    UseGroup({GroupStyle::Fill, color, 0}, CurrentMapping());
    EndPath();
    m_out += "<path fill-rule=\"evenodd\" d=\"";
    for (std::size_t i = 0; i < count; ++i) {
        m_out += i == 0 ? "M" : " L";
        appendPoint(m_out, points[i]);
    }
    m_out += " Z\"/>\n";
}

void SvgDC::BeginFills() {
    m_bHoldFills = true;
}

void SvgDC::EndFills() {
    m_bHoldFills = false;
    DrawHeldFillsFirst();
}

void SvgDC::DrawHeldFills() {
    // Taken first, so that the drawing below does not come back here.
    std::vector<HeldFill> fills = std::move(m_heldFills);
    m_heldFills.clear();
    m_heldFillOf.clear();
    std::vector<CPoint> loopPoints;
    std::vector<std::size_t> loopStarts;
    for (const HeldFill& fill : fills) {
        // Where two colours meet, a renderer that blends each shape's edge into what lies
        // under it lets the paper show through in a light seam; a hairline of the fill's own
        // colour round it covers the seam and reaches no further than half a pixel.
        UseGroup({GroupStyle::HairlinedFill, fill.color, 0}, m_heldMapping);
        EndPath();
        // One colour is filled as the outline of its polygons; a loop is never cut in two,
        // and where one is too long for a path, the polygons themselves go out.
        const bool outlined = FillOutline(fill.points, fill.starts, loopPoints, loopStarts) &&
                              LongestLoop(loopStarts, loopPoints.size()) <
                                  static_cast<std::size_t>(kMostPathCommands);
        const std::vector<CPoint>& points = outlined ? loopPoints : fill.points;
        const std::vector<std::size_t>& starts = outlined ? loopStarts : fill.starts;
        int commands = 0;
        bool open = false;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t first = starts[i];
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            const int length = static_cast<int>(end - first) + 1;
            if (open && commands + length > kMostPathCommands) {
                m_out += "\"/>\n";
                open = false;
            }
            if (!open) {
                m_out += "<path vector-effect=\"non-scaling-stroke\" fill-rule=\"nonzero\" d=\"";
                commands = 0;
                open = true;
            } else {
                m_out += ' ';
            }
            for (std::size_t k = first; k < end; ++k) {
                m_out += k == first ? "M" : " L";
                appendPoint(m_out, points[k]);
            }
            m_out += " Z";
            commands += length;
        }
        if (open)
            m_out += "\"/>\n";
    }
}
