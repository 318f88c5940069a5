#pragma once

// The printed page: where Print, the PDF pages, worksheets, posters and plotter drawings put the
// maze. Lengths are inches, measured from the printable area's top-left corner unless a name
// says otherwise; the functions turn them into the units each output works in.
struct PageGeometry {
    // The printable area of a typical printer: a quarter inch in from every edge of the paper.
    static constexpr double MARGIN = 0.25;
    // A maze of up to 20 rings of cells is drawn 7 inches across, 0.01 inch a logical unit of
    // its 700-unit square, with its centre 4.00 inches right of and 5.25 inches below the
    // printable area's top-left corner.
    static constexpr double MAZE_SIDE = 7;
    static constexpr double MAZE_CENTRE_X = 4.00;
    static constexpr double MAZE_CENTRE_Y = 5.25;
    // The strip kept free under a larger maze for its caption; the caption's baseline lies in
    // the middle of it, and half an inch under the 7-inch square.
    static constexpr double CAPTION_STRIP = 0.5;
    // The legend of a page whose cells are coloured by distance, in the printable area's
    // top-left corner: above a classic maze's square, above a larger maze on portrait paper,
    // and in any case in the corner the round maze leaves free. A bar of the colours with a
    // line of small text under it.
    static constexpr double LEGEND_WIDTH = 2.0;
    static constexpr double LEGEND_BAR_HEIGHT = 0.15;
    static constexpr double LEGEND_HEIGHT = 0.4;
    static constexpr double LEGEND_TEXT_POINT_SIZE = 8;
    // Device dots an inch of the PDF pages and posters.
    static constexpr int RESOLUTION = 1200;

    // The printed mapping's logical units an inch (0.01 inch a unit, MM_LOENGLISH).
    static constexpr int UNITS_PER_INCH = 100;
    static constexpr double MM_PER_INCH = 25.4;
    static constexpr double POINTS_PER_INCH = 72;

    static constexpr int Units(double inches) {
        return static_cast<int>(inches * UNITS_PER_INCH + (inches < 0 ? -0.5 : 0.5));
    }
    static constexpr double Millimetres(double inches) { return inches * MM_PER_INCH; }
    static constexpr double Points(double inches) { return inches * POINTS_PER_INCH; }
};
