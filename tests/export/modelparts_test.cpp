/*
 * Checks models that are made in parts, floor, walls and the solution's ridge, together with walls
 * of a given width, the key-ring hole and the laser's outline. The geometry tests build the pieces
 * directly, then measure their volume and height or probe single points from above. Meshes are in
 * millimetres and wall outlines in logical units, and ModelScale converts between the two. The
 * command line tests run the program on a temporary directory and compare exit status, message and
 * files, while packages are read back through lib3mf.
 */
#include "laserplan.h"
#include "mazemodel.h"
#include "modelfile.h"
#include "modelfineness.h"

#include "runcommandline.h"

#include "maze.h"
#include "mazegeometry.h"
#include "mazestyle.h"
#include "walloutline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <Model/COM/NMR_DLLInterfaces.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <regex>

namespace {

// Pass true for solved when the route is needed: BuildRouteRidge gives nothing for a maze made
// without it.
std::unique_ptr<CMaze> made(MazeId id, bool solved = false) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, id, solved);
    return maze;
}

// Whether every edge is in two triangles, once each way, and the volume the mesh encloses.
struct Solid {
    bool closed = true;
    double volume = 0;
    // Start beyond any model, so that the first vertex replaces both.
    double minZ = 1e30, maxZ = -1e30;
};

// Counts edges by direction for the closedness and sums signed tetrahedra from the origin for the
// volume, which is meaningful only when the mesh is closed.
Solid solidOf(const ModelMesh& mesh) {
    Solid s;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (const auto& t : mesh.triangles) {
        for (int k = 0; k < 3; ++k)
            ++edges[{t[k], t[(k + 1) % 3]}];
        const ModelVertex& a = mesh.vertices[t[0]];
        const ModelVertex& b = mesh.vertices[t[1]];
        const ModelVertex& c = mesh.vertices[t[2]];
        // The floats are widened before they are multiplied, so rounding stays far below the
        // tolerance with which the volumes of the parts are compared to the whole.
        s.volume += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                     double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                     double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
                    6;
    }
    for (const auto& [edge, count] : edges) {
        // The edge has to occur once, and its reverse once in the neighbouring triangle; anything
        // else is a border or a doubled face.
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            s.closed = false;
    }
    for (const ModelVertex& v : mesh.vertices) {
        s.minZ = std::min(s.minZ, double(v.z));
        s.maxZ = std::max(s.maxZ, double(v.z));
    }
    return s;
}

// How many of the triangles facing up or down cover the point seen from above.
int coverAt(const ModelMesh& mesh, double x, double y) {
    int count = 0;
    for (const auto& t : mesh.triangles) {
        const ModelVertex& a = mesh.vertices[t[0]];
        const ModelVertex& b = mesh.vertices[t[1]];
        const ModelVertex& c = mesh.vertices[t[2]];
        // Positive when the point lies to the left of the line from p to q, negative to the right,
        // zero on it.
        const auto side = [x, y](const ModelVertex& p, const ModelVertex& q) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        const double d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        // The same sign for all three sides means inside, whichever way the triangle is wound, so
        // faces looking up and down both count. An upright face has no area from above and isn't
        // counted. A point exactly on an edge is in neither triangle.
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0))
            ++count;
    }
    return count;
}

// Counts the ring's edges that a ray to the right of the point crosses; an odd number means
// inside. For the square from (0,0) to (2,2) and the point (1,1), only the side at x = 2 is to the
// right, so the answer is true. An empty ring contains nothing.
bool inside(const std::vector<OutlinePoint>& ring, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        // One end has to be above y and the other not, so a corner level with the point isn't
        // counted twice. Horizontal edges drop out too, which keeps the division below from having
        // a zero divisor.
        if ((ring[i].y > y) != (ring[j].y > y) &&
            x < (ring[j].x - ring[i].x) * (y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    }
    return in;
}

bool inRegion(const std::vector<OutlinePolygon>& region, double x, double y) {
    for (const OutlinePolygon& polygon : region) {
        if (!inside(polygon.outer, x, y))
            continue;
        // A point in a hole is still tried against the remaining polygons, since another one may
        // lie inside that hole.
        if (std::none_of(polygon.holes.begin(), polygon.holes.end(),
                         [&](const auto& hole) { return inside(hole, x, y); }))
            return true;
    }
    return false;
}

// Gives an empty array when the file can't be opened, which the size check in the caller then
// reports.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The floor and the walls are closed solids that fit together into the whole model: the floor
// below the walls' feet, the walls above it, nothing of either lost or doubled.
TEST(ModelParts, FloorAndWallsAreClosedAndMakeTheWholeModel) {
    // Covers default sizes, a braided maze, walls of a given width and a disc with a hole, as each
    // changes how floor and walls meet.
    const struct {
        MazeId id;
        ModelSize size;
    } cases[] = {
        {{4, 1}, {}},
        {{12, 7, Carving::Prim, 50}, {150, 3, 8, {}, {}}},
        {{20, 5}, {200, 2, 5, 1.5, {}}},
        {{9, 2}, {160, 2, 5, {}, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.cellRings);
        const auto maze = made(c.id);
        const MazeStyle style;
        const auto whole = BuildMazeModel(*maze, style, c.size);
        const auto floor = BuildMazeModel(*maze, style, c.size, 0.05, ModelPiece::Floor);
        const auto walls = BuildMazeModel(*maze, style, c.size, 0.05, ModelPiece::Walls);
        ASSERT_TRUE(whole && floor && walls);
        const Solid w = solidOf(*whole), f = solidOf(*floor), s = solidOf(*walls);
        EXPECT_TRUE(w.closed && f.closed && s.closed);
        EXPECT_NEAR(f.minZ, 0, 1e-6);
        // The floor ends at the height where the walls begin, so the two pieces touch without
        // overlapping.
        EXPECT_NEAR(f.maxZ, c.size.base, 1e-5);
        EXPECT_NEAR(s.minZ, c.size.base, 1e-5);
        EXPECT_NEAR(s.maxZ, c.size.base + c.size.wallHeight, 1e-5);
        EXPECT_GT(s.volume, 0);
        // Pieces that overlapped would add up to more than the whole and a gap to less; the
        // tolerance is relative, a ten-thousandth of the whole.
        EXPECT_NEAR(f.volume + s.volume, w.volume, 1e-4 * w.volume);
    }
}

// The hole goes through the floor, in the rim above the exit and clear of the maze: nothing
// covers its middle, and the maze's walls stand inside the rim it needs.
TEST(ModelParts, KeyRingHoleGoesThroughTheRimAboveTheExit) {
    const auto maze = made({4, 3});
    ModelSize size;
    size.diameter = 60;
    size.wall = 1.2;
    size.hole = 4;
    // Makes sure that the size itself is printable, so a failure below concerns the hole and not
    // the maze's fineness.
    ASSERT_TRUE(FinenessOf(*maze, MazeStyle(), size).Prints());
    const auto whole = BuildMazeModel(*maze, MazeStyle(), size);
    const auto floor = BuildMazeModel(*maze, MazeStyle(), size, 0.05, ModelPiece::Floor);
    const auto walls = BuildMazeModel(*maze, MazeStyle(), size, 0.05, ModelPiece::Walls);
    ASSERT_TRUE(whole && floor && walls);
    EXPECT_TRUE(solidOf(*whole).closed);
    EXPECT_TRUE(solidOf(*floor).closed);
    // The hole's centre lies on the y axis in the middle of the rim: from the disc's edge at 30 mm
    // it is half the rim's width inwards.
    const double holeY = size.diameter / 2 - size.Rim() / 2;
    // The small offset keeps the point off the edges of triangles, where coverAt would count no
    // cover even on solid floor.
    EXPECT_EQ(coverAt(*whole, 0.01, holeY + 0.01), 0);
    EXPECT_EQ(coverAt(*floor, 0.01, holeY + 0.01), 0);
    // Just beside the hole the disc is whole: its top and its underside.
    EXPECT_EQ(coverAt(*floor, 0.01, holeY + *size.hole / 2 + 0.3), 2);
    // Measured on the walls alone, because the floor reaches the disc's edge in any case and would
    // hide walls standing in the rim.
    double farthest = 0;
    for (const ModelVertex& v : walls->vertices)
        farthest = std::max(farthest, std::hypot(double(v.x), double(v.y)));
    EXPECT_LE(farthest, size.diameter / 2 - size.Rim() + 1e-4);
    EXPECT_GE(size.Rim(), *size.hole + 2 * ModelSize::HOLE_BORDER);
}

// The solution's ridge is closed, stands low on the floor and keeps clear of every wall, from
// the centre's entrance out through the exit.
TEST(ModelParts, RouteRidgeStandsOnTheFloorClearOfTheWalls) {
    // Includes a maze of a single ring, walls of a given width, very low walls and a disc with a
    // hole.
    const struct {
        MazeId id;
        ModelSize size;
    } cases[] = {
        {{4, 1}, {}},
        {{10, 8, Carving::Prim, 0}, {}},
        {{20, 6, Carving::Wilson, 50}, {200, 2, 5, 1.2, {}}},
        {{30, 4}, {180, 2, 0.8, {}, {}}},
        {{1, 2}, {120, 2, 5, {}, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.cellRings);
        const auto maze = made(c.id, true);
        const MazeStyle style;
        ASSERT_TRUE(FinenessOf(*maze, style, c.size).Prints());
        const auto ridge = BuildRouteRidge(*maze, style, c.size);
        ASSERT_TRUE(ridge);
        const Solid r = solidOf(*ridge);
        EXPECT_TRUE(r.closed);
        EXPECT_GT(r.volume, 0);
        EXPECT_NEAR(r.minZ, c.size.base, 1e-5);
        // The ridge is never more than half as high as the walls, so it stays below their tops:
        // for walls 0.8 mm high that limit is 0.4 mm.
        EXPECT_NEAR(r.maxZ, c.size.base + std::min(ROUTE_RIDGE_HEIGHT, c.size.wallHeight / 2),
                    1e-5);
        // The walls' footprint in logical units, square at their ends as the model makes them.
        const double scale = ModelScale(*maze, c.size);
        const std::vector<OutlinePolygon> walls = WallOutline(
            *maze, {ModelWallWidth(*maze, style, c.size) / scale, 0.01, OutlineJoin::Square});
        double reach = 0;
        for (const ModelVertex& v : ridge->vertices) {
            // A ridge vertex within the walls' footprint would mean that the two solids run into
            // each other.
            ASSERT_FALSE(inRegion(walls, v.x / scale, v.y / scale)) << v.x << ", " << v.y;
            reach = std::max(reach, std::hypot(double(v.x), double(v.y)));
        }
        // Out through the exit, past the outer wall, up to the end of the exit's posts.
        EXPECT_GT(reach / scale, (maze->m_nRings - 1) * RingWidth(*maze));
        EXPECT_LE(reach / scale, (maze->m_nRings - 0.5) * RingWidth(*maze) + 1e-3);
    }
    // A maze made without its solution has no route, so the result has to be empty and not an
    // empty mesh.
    EXPECT_FALSE(BuildRouteRidge(*made({4, 1}), MazeStyle(), ModelSize()));
}

// A 3MF package in parts holds an object for each, named, each in the build with the same move
// onto the plate, as lib3mf reads it back.
TEST(ModelParts, ThreeMfHoldsEachPartAsANamedObjectOfOneBuild) {
    // Solved, because the third part asked for is the route.
    const auto maze = made({6, 2}, true);
    const PrintedMaze printed{*maze, {6, 2}, MazeStyle(), ModelSize(), true, true};
    const auto parts = ModelPartsOf(printed);
    ASSERT_TRUE(parts);
    QString error;
    QByteArray bytes = ThreeMfBytes(*parts, QStringLiteral("6-2"), error);
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();

    using namespace NMR;
    // lib3mf hands out counted references, so whatever is created or fetched here has to be
    // released, as is done below.
    PLib3MFModel* model = nullptr;
    ASSERT_EQ(lib3mf_createmodel(&model), LIB3MF_OK);
    PLib3MFModelReader* reader = nullptr;
    ASSERT_EQ(lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
    ASSERT_EQ(lib3mf_reader_readfrombuffer(reader, reinterpret_cast<BYTE*>(bytes.data()),
                                           static_cast<ULONG64>(bytes.size())),
              LIB3MF_OK);
    PLib3MFModelBuildItemIterator* items = nullptr;
    ASSERT_EQ(lib3mf_model_getbuilditems(model, &items), LIB3MF_OK);
    std::vector<std::string> names;
    std::vector<DWORD> triangles;
    std::vector<std::array<float, 3>> moves;
    BOOL more = false;
    // The iterator starts before the first item, so it has to be moved before getcurrent is
    // called; more turns false after the last one.
    while (lib3mf_builditemiterator_movenext(items, &more) == LIB3MF_OK && more) {
        PLib3MFModelBuildItem* item = nullptr;
        ASSERT_EQ(lib3mf_builditemiterator_getcurrent(items, &item), LIB3MF_OK);
        PLib3MFModelObjectResource* object = nullptr;
        ASSERT_EQ(lib3mf_builditem_getobjectresource(item, &object), LIB3MF_OK);
        // Large enough for the short part names, with the zero bytes ending the text.
        char name[64] = {};
        ULONG needed = 0;
        lib3mf_object_getnameutf8(object, name, sizeof name, &needed);
        names.emplace_back(name);
        DWORD count = 0;
        lib3mf_meshobject_gettrianglecount(object, &count);
        triangles.push_back(count);
        MODELTRANSFORM move{};
        lib3mf_builditem_getobjecttransform(item, &move);
        // The move stands in the fourth column of the transform, a row each for x, y and z.
        moves.push_back({move.m_fFields[0][3], move.m_fFields[1][3], move.m_fFields[2][3]});
        // Released on each pass, since every item and object fetched is a reference of its own.
        lib3mf_release(object);
        lib3mf_release(item);
    }
    lib3mf_release(items);
    lib3mf_release(reader);
    lib3mf_release(model);
    // The order counts as well as the names: floor, walls, route.
    EXPECT_EQ(names, (std::vector<std::string>{FLOOR_PART, WALLS_PART, ROUTE_PART}));
    ASSERT_EQ(triangles.size(), parts->size());
    for (std::size_t k = 0; k < parts->size(); ++k) {
        EXPECT_EQ(triangles[k], (*parts)[k].mesh.triangles.size()) << names[k];
        // The parts share one coordinate system, so they only stay fitted together when all of
        // them are moved alike.
        EXPECT_EQ(moves[k], moves[0]) << names[k];
    }
    // The disc is centred on the origin, so a move of zero would leave half of it off the plate.
    EXPECT_GT(moves[0][0], 0);
}

// --parts writes a 3MF package whole, or STL files beside the one named, a part each, and the
// solution as a part of its own with --solution.
TEST(ModelParts, CommandLineWritesTheParts) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::vector<std::string> maze = {"--size", "3", "--seed", "5", "--parts"};
    // The expected files are listed in order of name, as the directory listing gives them. For
    // maze.v2.stl the part's name goes in before the last dot, so the rest of the name is kept.
    const struct {
        std::vector<std::string> flags;
        const char* file;
        std::vector<const char*> written;
    } cases[] = {
        {{}, "m.stl", {"m-floor.stl", "m-walls.stl"}},
        {{"--solution"}, "m.stl", {"m-floor.stl", "m-solution.stl", "m-walls.stl"}},
        {{"--solution"}, "m.3mf", {"m.3mf"}},
        {{"--wall", "1.5", "--hole", "4"},
         "maze.v2.stl",
         {"maze.v2-floor.stl", "maze.v2-walls.stl"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> args = maze;
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        args.insert(args.end(), {"--export", base + "/" + c.file});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        QStringList expected;
        for (const char* name : c.written)
            expected << QLatin1String(name);
        // The whole listing is compared, so a file too many fails as well as one that is missing.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        for (const QString& name : expected) {
            const QByteArray bytes = fileBytes(dir.filePath(name));
            // An STL without triangles is exactly 84 bytes long, so more than that means that the
            // part isn't empty.
            EXPECT_GT(bytes.size(), 84) << name.toStdString();
            if (name.endsWith(QLatin1String(".stl"))) {
                // The space at the end shows that something follows the maze's name in the header.
                EXPECT_TRUE(bytes.startsWith("Gyrelith maze 3-5 ")) << name.toStdString();
            }
            // Leaves the directory empty for the next case, whose listing would otherwise include
            // these files.
            QFile::remove(dir.filePath(name));
        }
    }
}

// What cannot be made is refused in one line, exit 2, nothing written; a refusal that names a
// wall or a hole names one that works.
TEST(ModelParts, RefusesWhatCannotBeMade) {
    QTemporaryDir dir;
    const std::string at = dir.path().toStdString() + "/";
    // The least wall depends on the output: 0.5 is too thin for a printed model, which asks for
    // 0.8, while the laser's outline asks for 0.5. Messages that go on with a computed width are
    // matched only up to that number.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--size", "3", "--parts", "--export", at + "m.png"},
         "--parts makes parts of 3D models, not of '"},
        {{"--size", "3", "--parts", "--laser", "--export", at + "m.svg"}, "--parts"},
        {{"--size", "3", "--solution", "--export", at + "m.stl"},
         "; with --parts a 3D model carries it as a part of its own"},
        {{"--size", "3", "--wall", "1", "--export", at + "m.pdf"}, "--wall sets the walls' width"},
        {{"--size", "3", "--wall", "1", "--line", "thick", "--export", at + "m.stl"},
         "--wall and --line both give the walls' width"},
        {{"--size", "3", "--wall", "1", "--laser", "--export", at + "m.svg"},
         "--laser score scores them as lines"},
        {{"--size", "3", "--wall", "0.5", "--export", at + "m.stl"},
         "--wall 0.5 is thinner than printers make walls: give --wall 0.8 or more"},
        {{"--size", "3", "--wall", "21", "--export", at + "m.stl"}, "invalid wall '21'"},
        {{"--rings", "4", "--diameter", "40", "--wall", "2.5", "--export", at + "m.stl"},
         "--wall 2.5 leaves passages "},
        {{"--rings", "10", "--diameter", "60", "--wall", "4", "--laser", "outline", "--export",
          at + "m.svg"},
         "--wall 4 leaves passages "},
        {{"--rings", "10", "--wall", "0.3", "--laser", "outline", "--export", at + "m.svg"},
         "give --wall 0.5 or more"},
        {{"--size", "3", "--hole", "3", "--export", at + "m.png"}, "--hole makes a hole"},
        {{"--rings", "4", "--diameter", "40", "--wall", "1.2", "--hole", "4", "--export",
          at + "m.stl"},
         "--hole 4 would cut into the maze of a model 40 mm across: give "},
        {{"--size", "3", "--diameter", "20", "--hole", "20", "--export", at + "m.3mf"},
         "--hole 20 would cut into the maze"},
        {{"--size", "3", "--hole", "0.5", "--export", at + "m.stl"}, "invalid hole '0.5'"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, ExitUsage) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
}

// The widest wall and the largest hole a refusal names are made, and a hundredth or a tenth
// more is refused again.
TEST(ModelParts, WhatARefusalAdvisesWorks) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/m.stl";
    // Captures which option the refusal names and the largest value it allows.
    const std::regex advice("give --(wall|hole) ([0-9.]+) or less");
    // The step matches the precision of the advice, a hundredth for walls and a tenth for holes,
    // so the value plus one step is the first that has to fail.
    const struct {
        std::vector<std::string> args;
        double more;
    } cases[] = {
        {{"--rings", "4", "--seed", "2", "--diameter", "40", "--wall", "2.5"}, 0.01},
        {{"--rings", "12", "--seed", "2", "--diameter", "120", "--wall", "4"}, 0.01},
        {{"--rings", "4", "--seed", "2", "--diameter", "60", "--wall", "1.2", "--hole", "12"}, 0.1},
        {{"--rings", "10", "--seed", "2", "--diameter", "80", "--laser", "outline", "--wall", "3"},
         0.01},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const bool laser = std::find(args.begin(), args.end(), "--laser") != args.end();
        // The ending chooses the output, so the laser case appends .svg to the same name.
        args.insert(args.end(), {"--export", laser ? file + ".svg" : file});
        const RunResult refused = run(args);
        ASSERT_EQ(refused.status, ExitUsage) << refused.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(refused.err, m, advice)) << refused.err;
        const std::string option = "--" + m[1].str();
        const double value = std::stod(m[2]);
        const auto with = [&](double v) {
            // Replaces the value after the option in a copy, so args stays as it was for the
            // second try. The option has to be among the arguments already. QString::number writes
            // six significant digits, so a sum such as 1.23 + 0.01 is passed as 1.24 without a
            // tail of rounding.
            std::vector<std::string> tried = args;
            *(std::find(tried.begin(), tried.end(), option) + 1) = QString::number(v).toStdString();
            return run(tried);
        };
        const RunResult works = with(value);
        EXPECT_EQ(works.status, ExitOk) << works.err;
        // One step beyond the advice has to be refused, which shows that the advice is the largest
        // value and not merely one that works.
        const RunResult fails = with(value + c.more);
        EXPECT_EQ(fails.status, ExitUsage) << option << " " << value + c.more;
    }
}

// Walls of a given width stay that wide whatever the model's size, and the passages take the
// rest: at the smallest diameter that prints, no passage is narrower than printers make.
TEST(ModelParts, GivenWallsKeepTheirWidth) {
    for (const double wall : {0.8, 1.2, 2.0}) {
        SCOPED_TRACE(wall);
        const auto maze = made({10, 4});
        ModelSize size;
        size.wall = wall;
        // The diameter depends on the wall, so the wall is set first, and the fineness is asked
        // for again at the new diameter.
        size.diameter = FinenessOf(*maze, MazeStyle(), size).smallestDiameter;
        const ModelFineness at = FinenessOf(*maze, MazeStyle(), size);
        EXPECT_TRUE(at.Prints());
        EXPECT_DOUBLE_EQ(at.wall, wall);
        // The thin line weight is passed on purpose: a given wall has to win over it.
        EXPECT_DOUBLE_EQ(ModelWallWidth(*maze, MazeStyle(Ink::Colour, LineWeight::Thin), size),
                         wall);
        // A millimetre less has to fail, and since the wall keeps its width, it is the passages
        // that become too narrow.
        size.diameter -= 1;
        EXPECT_FALSE(FinenessOf(*maze, MazeStyle(), size).Prints());
        // The walls' tops: their width across the ring is the wall's.
        size.diameter += 1;
        const auto mesh = BuildMazeModel(*maze, MazeStyle(), size);
        ASSERT_TRUE(mesh);
        std::vector<double> radii;
        // Collects the distinct radii of the walls' tops, rounded to thousandths so that float
        // noise doesn't keep equal radii apart.
        for (const ModelVertex& v : mesh->vertices) {
            if (std::abs(v.z - (size.base + size.wallHeight)) < 1e-4)
                radii.push_back(std::round(std::hypot(double(v.x), double(v.y)) * 1000) / 1000);
        }
        // Both unique and the binary searches below need the radii in order.
        std::sort(radii.begin(), radii.end());
        radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
        // The width of a ring in millimetres, passage and wall together.
        const double ring = RingWidth(*maze) * ModelScale(*maze, size);
        const double outer = (maze->m_nRings - 1) * ring;
        // The outer wall's edges lie half a wall inside and outside its centre line, 0.6 mm each
        // for a wall of 1.2. The value looked for is rounded just like the stored radii, since the
        // search compares exactly.
        EXPECT_TRUE(std::binary_search(radii.begin(), radii.end(),
                                       std::round((outer - wall / 2) * 1000) / 1000));
        EXPECT_TRUE(std::binary_search(radii.begin(), radii.end(),
                                       std::round((outer + wall / 2) * 1000) / 1000));
    }
}

// The laser's outline cuts walls of the given width: the fineness tells it, and the piece
// grows with the passages only.
TEST(ModelParts, LaserOutlineCutsWallsOfTheGivenWidth) {
    const auto maze = made({10, 4});
    LaserOptions options;
    options.cut = LaserCut::Outline;
    options.wall = 1.5;
    QString error;
    const auto plan = PlanLaser(*maze, MazeStyle(), options, error);
    ASSERT_TRUE(plan) << error.toStdString();
    // Asked at the plan's own scale, so it describes the piece that was planned.
    const LaserFineness fineness =
        LaserFinenessOf(*maze, MazeStyle(), LaserCut::Outline, plan->place.scale, options.wall);
    ASSERT_TRUE(fineness.wall);
    EXPECT_DOUBLE_EQ(*fineness.wall, 1.5);
    // The plan has to be scaled until the passages reach the least width in the options; the small
    // allowance is for rounding.
    EXPECT_GE(fineness.passage, options.narrowest - 1e-9);
    // The outline's area: the walls' centre lines, 1.5 mm wide, less what their joins share.
    double length = 0;
    for (const auto& line : WallCentreLines(*maze, 0.01)) {
        // Starts at the second point, so an empty line or a single point adds no length.
        for (std::size_t k = 1; k < line.size(); ++k)
            length += std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
    }
    // The centre lines are in logical units; the plan's scale turns their length into millimetres,
    // the unit of the outline.
    length *= plan->place.scale;
    double area = 0;
    for (const OutlinePolygon& polygon : plan->outline) {
        // The areas are signed, and the holes are added rather than subtracted. This relies on a
        // hole being wound against its outer ring, which makes its area negative.
        area += TwiceArea(polygon.outer) / 2;
        for (const auto& hole : polygon.holes)
            area += TwiceArea(hole) / 2;
    }
    // Area divided by length is the mean width: 1000 mm of wall 1.5 mm wide cover 1500 square
    // millimetres. Where walls meet, their area counts once but both lengths count in full, hence
    // the wide tolerance.
    EXPECT_NEAR(area / length, 1.5, 0.1);
}
