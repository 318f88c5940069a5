#pragma once

#include "dc.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// A drawing surface that writes SVG elements, with no library behind it: the picture files'
// SVG. What is drawn goes into groups, one for each run of drawing in one pen (or one fill
// colour) and one mapping: the group carries the pen and the mapping as its transform, and its
// elements the logical coordinates, so that every wall keeps the whole numbers it was drawn
// with. Lines are stroked with round caps and joins, the pen's width scaling with the mapping;
// lines that follow on from each other in one pen make one path. As on every vector device the
// fills between BeginFills and EndFills are held and drawn at EndFills as one path a colour
// (their outline where it has one), edged with a hairline of that colour; any other drawing in
// between draws them first. Finish (or the end of the surface) closes the last group.
class SvgDC : public CDC {
public:
    // Appends the elements to out, which must outlive the surface.
    explicit SvgDC(std::string& out);
    ~SvgDC() override;
    SvgDC(const SvgDC&) = delete;
    SvgDC& operator=(const SvgDC&) = delete;

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) override;
    void FillPolygon(const CPoint* points, std::size_t count, COLORREF color) override;
    void BeginFills() override;
    void EndFills() override;
    // Draws what is held and closes the open group.
    void Finish();

protected:
    void DrawLine(CPoint from, CPoint to, const CPen& pen) override;
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override;

private:
    // The mapping as an SVG transform's six numbers: a, b, c, d, e, f.
    struct Mapping {
        double sx = 1, sy = 1, dx = 0, dy = 0;
        friend bool operator==(const Mapping&, const Mapping&) = default;
    };
    // What a group draws with: a pen's stroke, or a fill (with its hairline, or without).
    struct GroupStyle {
        enum Kind { Stroke, Fill, HairlinedFill } kind = Stroke;
        COLORREF color = 0;
        int width = 0;
        friend bool operator==(const GroupStyle&, const GroupStyle&) = default;
    };
    struct HeldFill {
        COLORREF color = 0;
        std::vector<CPoint> points;
        std::vector<std::size_t> starts;
    };

    Mapping CurrentMapping() const;
    // Opens a group of that style and mapping unless the open group is one; ends the open path.
    void UseGroup(const GroupStyle& style, const Mapping& mapping);
    void CloseGroup();
    // The path element that lines are added to, begun if need be; a new one once a path has
    // as many commands as an SVG reader takes in one.
    void LineCommand(char command, CPoint point);
    void EndPath();
    void DrawHeldFills();
    void DrawHeldFillsFirst() {
        if (!m_heldFills.empty())
            DrawHeldFills();
    }

    std::string& m_out;
    bool m_bGroupOpen = false;
    GroupStyle m_groupStyle;
    Mapping m_groupMapping;
    bool m_bPathOpen = false;
    int m_nPathCommands = 0;
    CPoint m_pathEnd;
    bool m_bHoldFills = false;
    std::vector<HeldFill> m_heldFills; // in the order their colours first came
    std::unordered_map<COLORREF, std::size_t> m_heldFillOf;
    Mapping m_heldMapping; // the mapping the held polygons were given in
};
