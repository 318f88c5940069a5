/*
 * Checks how a CDC turns logical coordinates into device ones and how it passes lines on to a
 * surface. RecordingDC takes the place of a real surface and keeps the lines; two small subclasses
 * set its resolution or also keep the runs of a stroked path. Results depend on state set
 * beforehand: map mode, extents and origins for the mapping; current position, selected pen and
 * open path for the lines.
 */
#include "dc.h"

#include "recordingdc.h"

#include <gtest/gtest.h>

namespace {

// Lets a case choose the resolution: at 1200 dpi one MM_LOENGLISH unit, 0.01 inch, is 12 pixels.
class DpiDC : public RecordingDC {
public:
    explicit DpiDC(double dpi) : m_dpi(dpi) {}
    double DeviceDpiX() const override { return m_dpi; }
    double DeviceDpiY() const override { return m_dpi; }

private:
    double m_dpi;
};

struct Mapped {
    double x;
    double y;
};

Mapped Map(const CDC& dc, double x, double y) {
    return {dc.LogicalToDeviceX(x), dc.LogicalToDeviceY(y)};
}

} // namespace

TEST(CDC, MapsLogicalPointsAsTheMappingModesSay) {
    struct Case {
        const char* what;
        double dpi;
        void (*prepare)(CDC&);
        double lx, ly;
        Mapped device;
    };
    const auto screen = [](int w, int h) {
        return [w, h](CDC& dc) {
            dc.SetMapMode(MM_ISOTROPIC);
            dc.SetWindowExt(700, 700);
            dc.SetViewportExt(w, -h);
            dc.SetViewportOrg(w / 2, h / 2);
        };
    };
    // The cases hold plain function pointers, to which only a lambda without captures converts.
    // Static storage lets those lambdas use wide and tall without capturing them.
    static const auto wide = screen(1000, 600);
    // The origin is cut to 401 / 2 = 200 while the scale 401 / 700 keeps its fraction, so x = 350
    // lands at 200 + 200.5. On the wide client the scale 600 / 700 gives 500 + 300 = 800.
    static const auto tall = screen(401, 900);
    const Case cases[] = {
        {"text: one unit per pixel", 96, [](CDC&) {}, 12, -7, {12, -7}},
        {"text with origins",
         96,
         [](CDC& dc) {
             // Gives 10 + (5 - 3) = 12 across and 20 + (5 - 4) = 21 down.
             dc.SetViewportOrg(10, 20);
             dc.SetWindowOrg(3, 4);
             dc.SetWindowExt(9, 9); // fixed in this mode
         },
         5,
         5,
         {12, 21}},
        {"isotropic, wide client: the height decides",
         96,
         [](CDC& dc) { wide(dc); },
         350,
         350,
         {800, 0}},
        {"isotropic, wide client, centre", 96, [](CDC& dc) { wide(dc); }, 0, 0, {500, 300}},
        {"isotropic, wide client, bottom left",
         96,
         [](CDC& dc) { wide(dc); },
         -350,
         -350,
         {200, 600}},
        {"isotropic, tall client: the width decides",
         96,
         [](CDC& dc) { tall(dc); },
         350,
         350,
         {200 + 200.5, 450 - 200.5}},
        {"isotropic, viewport extent set first",
         96,
         [](CDC& dc) {
             // The extents come in the other order here, so the scales must end up equal after the
             // window extent is set too: 600 / 700 both ways, not 1000 / 700 across.
             dc.SetMapMode(MM_ISOTROPIC);
             dc.SetViewportExt(1000, -600);
             dc.SetWindowExt(700, 700);
         },
         700,
         700,
         {600, -600}},
        {"printing: 0.01 inch, y up, window origin at the printable corner",
         1200,
         [](CDC& dc) {
             // With 12 pixels per unit and y upwards, the point lands at (0 + 400) * 12 = 4800
             // across and (525 - 0) * 12 = 6300 down.
             dc.SetMapMode(MM_LOENGLISH);
             dc.SetWindowOrg(-400, 525);
             dc.SetViewportExt(5, 5); // fixed in this mode
         },
         0,
         0,
         {4800, 6300}},
        {"printing, the square's bottom right corner",
         1200,
         [](CDC& dc) {
             dc.SetMapMode(MM_LOENGLISH);
             dc.SetWindowOrg(-400, 525);
         },
         350,
         -350,
         {9000, 10500}},
        {"printing, the printable corner",
         600,
         [](CDC& dc) {
             dc.SetMapMode(MM_LOENGLISH);
             dc.SetWindowOrg(-400, 525);
         },
         -400,
         525,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DpiDC dc(c.dpi);
        c.prepare(dc);
        const Mapped m = Map(dc, c.lx, c.ly);
        EXPECT_DOUBLE_EQ(m.x, c.device.x);
        EXPECT_DOUBLE_EQ(m.y, c.device.y);
    }
}

TEST(CDC, IsotropicModeReducesTheLargerScaleOnly) {
    DpiDC dc(96);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(700, 700);
    dc.SetViewportExt(1000, -600);
    EXPECT_EQ(dc.GetViewportExt(), (CSize{600, -600}));
    // The y scale is the smaller again, 1 / 700, so the width shrinks from 300 to 1 while both
    // signs stay.
    dc.SetViewportExt(300, -1);
    EXPECT_EQ(dc.GetViewportExt(), (CSize{1, -1}));
    dc.SetViewportExt(1, -1);
    EXPECT_EQ(dc.GetViewportExt(), (CSize{1, -1}));
    EXPECT_DOUBLE_EQ(dc.ScaleX(), -dc.ScaleY());
}

TEST(CDC, LinesGoFromTheCurrentPositionInTheSelectedPen) {
    RecordingDC dc;
    CPen pen(PS_SOLID, 6, RGB(255, 128, 64));
    dc.MoveTo(1, 2);
    // The call fails without a pen but still moves the current position, which is why the first
    // recorded line starts at (3, 4).
    EXPECT_FALSE(dc.LineTo(3, 4)); // no pen yet
    EXPECT_EQ(dc.SelectObject(&pen), nullptr);
    EXPECT_TRUE(dc.LineTo(5, 6));
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{5, 6}));
    ASSERT_EQ(dc.lines.size(), 1u);
    EXPECT_EQ(dc.lines[0].from, (CPoint{3, 4}));
    EXPECT_EQ(dc.lines[0].to, (CPoint{5, 6}));
    EXPECT_EQ(dc.SelectObject(nullptr), &pen);
}

namespace {

// Keeps each run that DrawRuns is given, besides drawing its lines as the base class does.
class RunsDC : public RecordingDC {
public:
    std::vector<std::vector<CPoint>> runs;

protected:
    void DrawRuns(const std::vector<CPoint>& points, const std::vector<std::size_t>& starts,
                  const CPen& pen) override {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // A run ends where the next one starts, the last at the end of points: with starts {0,
            // 4} and six points, the runs are points 0 to 3 and 4 to 5.
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : points.size();
            runs.emplace_back(points.begin() + starts[i], points.begin() + end);
        }
        RecordingDC::DrawRuns(points, starts, pen);
    }
};

} // namespace

// A path draws nothing until it is stroked, then every line in the pen selected at that time;
// lines that join end to start make one run, a move elsewhere starts the next.
TEST(CDC, PathLinesWaitForTheStrokeAndJoinIntoRuns) {
    RunsDC dc;
    CPen early(PS_SOLID, 1, RGB(1, 1, 1));
    CPen late(PS_SOLID, 5, RGB(2, 2, 2));
    dc.SelectObject(&early);
    dc.BeginPath();
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    dc.LineTo(10, 10);
    dc.MoveTo(10, 10); // where the run already is: it goes on
    dc.LineTo(0, 10);
    dc.MoveTo(50, 50);
    dc.LineTo(60, 50);
    dc.EndPath();
    EXPECT_TRUE(dc.lines.empty());
    dc.SelectObject(&late);
    dc.StrokePath();

    // Runs of four and two points make 3 + 1 = 4 lines.
    const std::vector<std::vector<CPoint>> runs = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                   {{50, 50}, {60, 50}}};
    EXPECT_EQ(dc.runs, runs);
    ASSERT_EQ(dc.lines.size(), 4u);
    EXPECT_EQ(dc.lines[2].from, (CPoint{10, 10}));
    EXPECT_EQ(dc.lines[2].to, (CPoint{0, 10}));
    for (const auto& line : dc.lines)
        EXPECT_EQ(line.pen, &late);

    // Stroking empties the path; lines after EndPath are drawn at once.
    dc.StrokePath();
    EXPECT_EQ(dc.lines.size(), 4u);
    dc.LineTo(70, 70);
    EXPECT_EQ(dc.lines.size(), 5u);
}
