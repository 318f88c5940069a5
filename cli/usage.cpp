/*
 * Builds the help text of the command line from one long template and a table of values. The
 * template has a name in braces where a limit, a default or a list of words is to be filled in,
 * and the table pairs such names with text worked out from constants, word lists and
 * default-constructed settings of other headers. A closing loop swaps the names for their values,
 * and the caller prints the finished string. No state outlives a call: template and table are
 * built anew each time.
 */
#include "usage.h"

#include "carving.h"
#include "export.h"
#include "lasersvg.h"
#include "mazemodel.h"
#include "mazesize.h"
#include "options.h"
#include "poster.h"
#include "sheetlayout.h"
#include "stylewords.h"
#include "wording.h"
#include "worksheet.h"

#include <string_view>
#include <utility>

// A name in braces works only when the template and the table below spell it alike, bar and spaces
// included: one without a table entry is printed as it stands, braces and all, and an entry that
// the template does not use changes nothing. Some choices are typed into the template itself, such
// as easy|medium|hard, out|in|across, thin|normal|thick for models and the 1 to 4 entrances, so a
// change to those options has to be made here by hand. Line breaks are fixed here too: the
// replacement wraps nothing, so a longer value makes its line longer.
std::string UsageText() {
    // The text as printed, a line of the source for each line, but for the limits and lists in
    // braces, which come from where the program keeps them.
    // clang-format off
    std::string text =
        "Usage: gyrelith [FILE]\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] [--page PAPER]\n"
        "                [--pixels P] [--ink {inks|}] [--line {lines|}]\n"
        "                [--colour {colourings|}] [--palette {palettes|}]\n"
        "                --export FILE\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] --plotter\n"
        "                [--page PAPER] [--ink {inks|}] [--line {lines|}]\n"
        "                --export FILE.svg\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] --laser [score|outline]\n"
        "                [--margin MM] [--page PAPER] [--diameter MM]\n"
        "                [--narrowest MM] [--line {lines|}|--wall MM]\n"
        "                --export FILE.svg\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution]\n"
        "                [--plotter|--laser [score|outline]] [--page PAPER]\n"
        "                [--machine {machines|}] [--machine-file FILE]\n"
        "                [--margin MM] [--diameter MM] [--narrowest MM]\n"
        "                [--line {lines|}|--wall MM]\n"
        "                --export FILE.gcode|FILE.nc|FILE.dxf\n"
        "       gyrelith --size N|--rings R [--seed S] [--diameter MM] [--base MM]\n"
        "                [--wall-height MM] [--line thin|normal|thick|--wall MM]\n"
        "                [--hole MM] [--parts [--solution]] --export FILE.stl|FILE.3mf\n"
        "       gyrelith --size N|--rings R [--seed S] [--ink {inks|}]\n"
        "                [--line {lines|}] --export FILE.html\n"
        "       gyrelith --size N|--rings R [--seed S] [--animate carve|solve|both]\n"
        "                [--pixels P] [--ink {inks|}] [--line {lines|}]\n"
        "                [--colour {colourings|}] [--palette {palettes|}]\n"
        "                --export FILE.gif|FILE.webp\n"
        "       gyrelith --size N|--rings R [--seed S] [--solution] --poster SIZE\n"
        "                [--page PAPER] [--overlap MM] [--ink {inks|}]\n"
        "                [--line {lines|}] [--colour {colourings|}]\n"
        "                [--palette {palettes|}] --export FILE.pdf\n"
        "       gyrelith --size N|--rings R [--seed S] --count K [--answers]\n"
        "                [--page PAPER] [--pixels P]\n"
        "                [--per-page {per-page|}] [--title TEXT] [--no-name-line]\n"
        "                [--ink {inks|}] [--line {lines|}]\n"
        "                [--colour {colourings|}] [--palette {palettes|}]\n"
        "                --export FILE.pdf|DIR [--format {formats|}]\n"
        "       gyrelith --size N|--rings R [--seed S] --count K --book [--title TEXT]\n"
        "                [--author TEXT] [--page TRIM] [--per-page P] [--bleed]\n"
        "                [--ink {inks|}]\n"
        "                [--line {lines|}] --export FILE.pdf\n"
        "       gyrelith --size N|--rings R [--seed S] [--count K] --json FILE\n"
        "Every form but the first also takes [--braid P],\n"
        "                [--style {style|}], [--difficulty easy|medium|hard],\n"
        "                [--route out|in|across] [--exit top|farthest] and\n"
        "                [--entrances N], and the forms of several mazes [--ramp]\n"
        "Draws round mazes to print and solve. Without options it opens the window.\n"
        "\n"
        "  --size N      maze size, {sizes}\n"
        "  --rings R     a maze of R rings of cells, {rings}, instead of a size;\n"
        "                named rR-S (--rings {max size rings} is --size {max size})\n"
        "  --seed S      seed the maze generator with S (0 to 4294967295), so that\n"
        "                the same maze can be made again; without it each run\n"
        "                takes its own seed and tells it on a terminal\n"
        "  --style STYLE how the maze is carved, then named N-S-STYLE (5-1234-wilson):\n"
        "                {styles}\n"
        "  --braid P     open a wall at P % of the dead ends, {braids} (default 0),\n"
        "                which makes loops and at 100 leaves no dead end; the\n"
        "                solution is then a shortest route; named N-S-braidP\n"
        "  --difficulty LEVEL\n"
        "                easy, medium or hard: of the {candidates} mazes with the seeds S to\n"
        "                S+{last candidate}, the one whose difficulty score is nearest the\n"
        "                10th, 50th or 90th percentile of theirs, named by its own\n"
        "                seed; with --count each maze is chosen so among {candidates} seeds of\n"
        "                its own (S+{candidates}k to S+{candidates}k+{last candidate} for the k-th from 0)\n"
        "  --ramp        order the mazes of a worksheet or directory from easy to\n"
        "                hard, each chosen as --difficulty does with a percentile\n"
        "                rising from the 10th for the first to the 90th for the last\n"
        "  --route R     where the route runs: out of the centre to a gap in the\n"
        "                outer wall (out, the default), in from a gap to the\n"
        "                centre (in), or across from one gap to another with the\n"
        "                centre closed (across); named N-S-in, N-S-across\n"
        "  --exit E      where the gap lies: at the top (top, the default), or at\n"
        "                the rim cell farthest along the passages from the other\n"
        "                end (farthest; across, the two rim cells farthest apart);\n"
        "                named N-S-far\n"
        "  --entrances N gaps in the outer wall, 1 to 4, for the routes out and in:\n"
        "                only one leads to the centre, the others into parts closed\n"
        "                off from it; named N-S-eN\n"
        "  --export FILE write the maze's picture to FILE; its extension gives the\n"
        "                format: .bmp ({side} x {side}, 24-bit), .png, .svg, or .pdf (one\n"
        "                printed page; a maze of more than {max size rings} rings fills the page),\n"
        "                .stl or .3mf for a model to 3D-print, .gcode, .nc or .dxf\n"
        "                for a plotter or a laser (see --machine), or .html for a web\n"
        "                page that plays the maze in any browser, without network or\n"
        "                files, or .gif or .webp for an animation (--animate)\n"
        "  --solution    draw the whole solution path in the picture\n"
        "  --animate WHAT\n"
        "                what FILE.gif or FILE.webp (lossless) shows, looping: carve\n"
        "                (the default), the walls opened in the order the style\n"
        "                opens them; solve, the solution drawn as the window draws\n"
        "                it; or both, the one after the other; about 10 seconds\n"
        "                whatever the size, the last frame (the PNG picture, with\n"
        "                the solution for solve and both) held 2 seconds\n"
        "  --page PAPER  paper of PDF pages, worksheets and poster sheets and of plotter\n"
        "                files, or the bed of a laser file: a4, letter, a3, a2, a1,\n"
        "                a0, tabloid, a5, or WxHmm or WxHin, W by H millimetres or\n"
        "                inches (6x9in, 8.5x11in; default: the\n"
        "                locale's paper; a laser file without it is the piece alone,\n"
        "                and says how large)\n"
        "  --plotter     write FILE.svg as a drawing for pen plotters and cutters: the\n"
        "                page in millimetres, the walls as few long strokes ordered\n"
        "                for little pen travel and the solution as one centre line,\n"
        "                each in an Inkscape layer of its own\n"
        "  --laser [CUT] write FILE.svg for laser cutters, on the bed of --page:\n"
        "                hairlines without fill in layers in the order to work them:\n"
        "                with --solution a black layer Engrave with the solution;\n"
        "                then with score (the default) a blue layer Score with the\n"
        "                walls' centre lines and a red layer Cut with a circle that\n"
        "                cuts the piece out; with outline no Score layer and the Cut\n"
        "                layer with the walls' closed outlines instead, the inner\n"
        "                pieces first (loops of --braid cut walls free: it says\n"
        "                how many pieces)\n"
        "  --machine NAME\n"
        "                the machine of FILE.gcode or FILE.nc: {machines}\n"
        "                (default pen-servo, or laser with --laser); the file holds\n"
        "                the plotter drawing's strokes in their order, or with --laser\n"
        "                the laser file's layers, Cut last, in millimetres (G21) and\n"
        "                absolute (G90) from the front-left corner of --page; FILE.dxf\n"
        "                holds the laser file's layers CUT, SCORE and ENGRAVE, or with\n"
        "                --plotter the drawing's layers WALLS and SOLUTION\n"
        "  --machine-file FILE\n"
        "                settings over those of --machine, one a line, NAME = VALUE:\n"
        "                start and end (lines sent before and after the job), up and\n"
        "                down (a G-code line such as M3 S90, or z HEIGHT), draw-feed\n"
        "                and travel-feed (mm a minute), dwell (seconds after each pen\n"
        "                move), arcs (g2g3 or lines), tolerance (mm of the lines),\n"
        "                power, and engrave-, score- and cut-power and -feed for the\n"
        "                laser's layers; the manual tells how the power goes in\n"
        "  --margin MM   millimetres from the maze to the laser's cut circle, or the\n"
        "                sheet kept round an outline, {margins} (default {default margin})\n"
        "  --narrowest MM\n"
        "                the narrowest wall or passage a laser file may have:\n"
        "                {narrowests} (default {default narrowest}, twice the kerf of a\n"
        "                common laser; for plywood or acrylic give the sheet's\n"
        "                thickness); a piece too fine, or too large for its bed, is\n"
        "                refused with a bed, a margin or a diameter that works\n"
        "  --diameter MM the diameter of a 3D-printed model's disc, {diameters}\n"
        "                (default {default diameter}), or of a laser file's piece: its cut\n"
        "                circle, or its outline; a maze too fine to print or cut at\n"
        "                it is refused with the smallest diameter that works\n"
        "  --base MM     the thickness of the model's disc, {bases} (default {default base})\n"
        "  --wall-height MM\n"
        "                how far the model's walls stand on the disc, {heights}\n"
        "                (default {default height})\n"
        "  --wall MM     the walls' width of a 3D-printed model, or of the walls that\n"
        "                --laser outline cuts out, {walls}, whatever the maze's size:\n"
        "                the passages take the rest of each ring (default: as wide\n"
        "                as --line draws them); too wide for the passages, it is\n"
        "                refused with the widest that works\n"
        "  --hole MM     a hole MM across for a key ring through the model's rim\n"
        "                above the exit, {holes}; the rim widens to take it with\n"
        "                {hole border} mm of floor round it, and a hole that would cut\n"
        "                into the maze is refused\n"
        "  --parts       make the model in parts, to print in two colours: FILE.3mf\n"
        "                holds the objects floor and walls, placed together; with\n"
        "                FILE.stl they go to FILE-floor.stl and FILE-walls.stl; with\n"
        "                --solution a third part, solution, a ridge {ridge} mm high on\n"
        "                the floor along the route\n"
        "  --poster SIZE print FILE.pdf as a poster of SIZE (a paper name or WxHmm,\n"
        "                as for --page) tiled over sheets of --page: a map page, then\n"
        "                each sheet with its part of the maze, alignment marks and a\n"
        "                label; at most {max sheets} sheets\n"
        "  --overlap MM  millimetres the sheets of a poster overlap, {overlaps} (default\n"
        "                {default overlap})\n"
        "  --pixels P    side of BMP and PNG pictures, {pixels} (default {side})\n"
        "  --ink INK     colour or color (default: orange walls, a green and blue\n"
        "                path) or black (black walls, a dark and light grey path)\n"
        "                for black-and-white printers and photocopiers\n"
        "  --line WEIGHT line weight of walls and path: {lines default}\n"
        "  --colour HOW  distance fills every cell of the picture by how far it lies\n"
        "                from the start along the passages, from the map's first\n"
        "                colour to its last, under the walls and the solution; none\n"
        "                (the default) leaves the cells blank; plotter, laser and 3D\n"
        "                files are never coloured\n"
        "  --color HOW   the same as --colour\n"
        "  --palette MAP the colour map of --colour distance, with --ink black always\n"
        "                grey: {palettes default}\n"
        "  --count K     K mazes ({count}) with the seeds S, S+1, ..., in FILE.pdf,\n"
        "                each captioned with its size and seed; or, when --export\n"
        "                names a directory, one file each, gyrelith-N-S.bmp; after\n"
        "                4294967295 the seeds go on from 0 (a seed from the system\n"
        "                leaves room for K mazes); with --json and no --export,\n"
        "                {json count} mazes as JSON Lines, one maze a line\n"
        "  --answers     add the solutions: answer pages after the maze pages, laid\n"
        "                out alike, or files named gyrelith-N-S-solution.bmp\n"
        "  --per-page P  mazes a page of FILE.pdf: {per-page default}; a book's\n"
        "                solutions 4 (the default), 6 or 9 a page\n"
        "  --title TEXT  a heading at the top of every page of FILE.pdf, or the\n"
        "                title on a book's title page\n"
        "  --book        write FILE.pdf as the interior of a book to print on demand:\n"
        "                a title page, one maze a page with its name and page number\n"
        "                in small print, and solutions at the back, each labelled\n"
        "                with its maze's page; margins mirrored on left and right\n"
        "                pages, the inside one growing with the pages; --page is the\n"
        "                trim size, 6x9in, 8x10in, 8.5x11in, a4 or a5\n"
        "  --author TEXT a line under the title of a book's title page\n"
        "  --bleed       a book's pages 0.125 in larger on their three outer edges,\n"
        "                the trim box the trim size\n"
        "  --no-name-line\n"
        "                leave out the line \"{name line}\" at the\n"
        "                top of the maze pages of FILE.pdf\n"
        "  --format F    format of the files in a directory: bmp (default), png, svg\n"
        "                or pdf\n"
        "  --json FILE   write the maze and its solution as JSON to FILE (- for\n"
        "                standard output); with --style, --braid, --difficulty,\n"
        "                --route, --exit or --entrances, or several mazes, also its\n"
        "                style, braid and stats with its difficulty; with a route,\n"
        "                exit or entrances other than the defaults also its route,\n"
        "                start, goal and openings\n"
        "  -h, --help    show this help and exit\n"
        "  --version     show the version and exit\n"
        "Words such as colour, thick, png or a4 may be given in any case, and a length\n"
        "in millimetres (MM) may end in mm: --diameter 120mm.\n"
        "\n"
        "Exit status: 0 when all went well, 1 when a file could not be written,\n"
        "2 when the command line was wrong.\n";
    // clang-format on
    const auto range = [](auto min, auto max) {
        // The parameters are auto so that limits of different number types can share this one
        // helper, each going to NumberText as the type it was declared with. Both ends are named
        // because both are allowed values: MIN_PIXELS and MAX_PIXELS, 16 and 10000, give the two
        // numbers with " to " between them. The order of the arguments is kept and not checked, so
        // the smaller limit has to come first.
        return NumberText(min) + " to " + NumberText(max);
    };
    // A name ending in a bar stands for a list joined by bars, as the forms at the top need it;
    // its partner without the bar, or with the word default, is the list for prose, joined by
    // commas and "or". Defaults are read from fresh MazeStyle, ModelSize and LaserOptions objects,
    // and the default palette is PALETTE_WORDS[0], which CommandLineOptions::Style also falls back
    // on. That method names LineWeight::Normal itself, however, so the default of MazeStyle().line
    // has to agree with it. The last candidate is one less than the number of candidates because
    // seeds count from S: ten would run from S to S+9.
    const std::pair<std::string_view, std::string> values[] = {
        {"{sizes}", NumberText(MIN_SIZE) + " (" + NumberText(RingsOfSize(MIN_SIZE)) +
                        " rings of cells) to " + NumberText(MAX_SIZE) + " (" +
                        NumberText(RingsOfSize(MAX_SIZE)) + " rings)"},
        {"{max size}", NumberText(MAX_SIZE)},
        {"{max size rings}", NumberText(RingsOfSize(MAX_SIZE))},
        {"{rings}", range(MIN_CELL_RINGS, MAX_CELL_RINGS)},
        {"{side}", NumberText(CLASSIC_SIDE)},
        {"{pixels}", range(MIN_PIXELS, MAX_PIXELS)},
        {"{count}", range(1, MAX_WORKSHEET_MAZES)},
        {"{inks|}", WordList(InkWords(), "|", "|")},
        {"{lines|}", WordList(LineWeightWords(), "|", "|")},
        {"{machines|}", WordList(MachineWords(), "|", "|")},
        {"{machines}", WordList(MachineWords(), ", ", " or ")},
        {"{lines default}",
         WordList(LineWeightWords(), ", ", " or ", LineWeightName(MazeStyle().line))},
        {"{formats|}", WordList(FormatWords(), "|", "|")},
        {"{colourings|}", WordList(CellColouringWords(), "|", "|")},
        {"{palettes|}", WordList(PaletteWords(), "|", "|")},
        {"{palettes default}",
         WordList(PaletteWords(), ", ", " or ", PaletteName(PALETTE_WORDS[0].palette))},
        {"{json count}", range(1, MAX_JSON_MAZES)},
        {"{styles}", StyleChoices(", ", " or ", true)},
        {"{style|}", StyleChoices("|", "|")},
        {"{braids}", range(MIN_BRAID, MAX_BRAID)},
        {"{candidates}", NumberText(DIFFICULTY_CANDIDATES)},
        {"{last candidate}", NumberText(DIFFICULTY_CANDIDATES - 1)},
        {"{per-page|}", PerPageChoices("|", "|")},
        {"{per-page default}", PerPageChoices(", ", " or ", WorksheetPlan::DEFAULT_PER_PAGE)},
        {"{name line}", SheetLayout::NAME_LINE},
        {"{max sheets}", NumberText(PosterPlan::MAX_SHEETS)},
        {"{overlaps}", range(PosterPlan::MIN_OVERLAP, PosterPlan::MAX_OVERLAP)},
        {"{default overlap}", NumberText(PosterPlan::DEFAULT_OVERLAP)},
        {"{diameters}", range(ModelSize::MIN_DIAMETER, ModelSize::MAX_DIAMETER)},
        {"{default diameter}", NumberText(ModelSize().diameter)},
        {"{bases}", range(ModelSize::MIN_BASE, ModelSize::MAX_BASE)},
        {"{default base}", NumberText(ModelSize().base)},
        {"{heights}", range(ModelSize::MIN_WALL_HEIGHT, ModelSize::MAX_WALL_HEIGHT)},
        {"{default height}", NumberText(ModelSize().wallHeight)},
        {"{walls}", range(ModelSize::MIN_GIVEN_WALL, ModelSize::MAX_GIVEN_WALL)},
        {"{holes}", range(ModelSize::MIN_HOLE, ModelSize::MAX_HOLE)},
        {"{hole border}", NumberText(ModelSize::HOLE_BORDER)},
        {"{ridge}", NumberText(ROUTE_RIDGE_HEIGHT)},
        {"{margins}", range(LaserOptions::MIN_MARGIN, LaserOptions::MAX_MARGIN)},
        {"{default margin}", NumberText(LaserOptions().margin)},
        {"{narrowests}", range(LaserOptions::MIN_NARROWEST, LaserOptions::MAX_NARROWEST)},
        {"{default narrowest}", NumberText(LaserOptions().narrowest)},
    };
    // Each entry makes one pass over the whole text, including what earlier entries have put in. A
    // value that held the name of a later entry would therefore have it replaced in turn, while
    // the name of an earlier entry would stay as it is. As long as no value contains such a name,
    // the order of the table does not matter. The closing brace is part of the name, which keeps
    // similar names apart: {max size} does not match the start of {max size rings}, nor {machines}
    // that of {machines|}.
    for (const auto& [name, value] : values) {
        // One name may occur many times, as {candidates} does four times under --difficulty, so
        // the search goes on until find returns npos. It resumes after the value just put in, not
        // after the length of the name, because the text has already changed by then: a value of
        // 11 characters placed at position 100 sends the next search to 111. Starting again at the
        // same position would never end if a value contained its own name. An empty value would
        // simply remove the name, and a value at the very end is no special case, since find
        // accepts a start equal to the text's length.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    // The text already ends in a line break, from the template's last line, and
    // RunQuickCommandLine passes it on to WriteStandardOutput without adding anything, both for
    // --help and for a command line without arguments. A line added at the end of the template
    // therefore needs its own \n, or the shell's prompt would follow on the same line.
    return text;
}
