#include "generatedmaze.h"
#include "plottersvg.h"

#include "maze.h"
#include "wallstrokes.h"

#include <gtest/gtest.h>

#include <memory>

// The pen-up travel of large plotter drawings, from each stroke's end to the next one's
// start, stays under what a two-opt pass over the whole drawing reaches.
TEST(PlotterSvg, PenUpTravelOfLargeMazesStaysUnderItsCeiling) {
    struct Case {
        int rings;
        QPageSize::PageSizeId paper;
        double ceilingMillimetres;
    };
    for (const Case& c : {Case{60, QPageSize::A3, 6500}, Case{200, QPageSize::A1, 43000}}) {
        const auto maze = GeneratedMaze(c.rings, 4);
        PictureOutput output;
        output.paper = QPageSize(c.paper);
        PlotterFigures figures;
        PlotterSvgBytes(MazePicture(*maze, false), output, &figures);
        EXPECT_EQ(figures.strokes, static_cast<int>(JoinWalls(*maze).size())) << c.rings;
        EXPECT_LE(figures.travel, c.ceilingMillimetres) << c.rings;
        EXPECT_LT(figures.travel, figures.unsortedTravel / 4) << c.rings;
    }
}
