/*
 * Checks the 3D models made from mazes and the STL and 3MF files they are written to, partly by
 * calling the model functions directly and partly by running the command line. The helpers measure
 * a mesh from nothing but its vertices and triangles, and read packages back by running unzip or
 * by walking the ZIP records. A typical test makes a maze, asks for the fineness at a size, builds
 * the mesh and compares the measured figures with the size asked for. Tests that write files use a
 * temporary directory of their own, and the one that changes SOURCE_DATE_EPOCH puts it back at its
 * end.
 */
#include "mazemodel.h"
#include "modelfile.h"
#include "modelfineness.h"

#include "runcommandline.h"

#include "carving.h"
#include "maze.h"
#include "mazename.h"
#include "mazestyle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace {

// The id gives only rings and seed, so carving and braid stay at their defaults. The caller owns
// the maze.
std::unique_ptr<CMaze> generated(int cellRings, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed});
    return maze;
}

// Lengths, areas and volume are in the units of the mesh's vertices, which the tests compare with
// sizes in millimetres.
struct Figures {
    bool closed = true;      // every edge in two triangles, once each way
    int parts = 0;           // triangles joined through shared edges
    double smallestArea = 0; // of a triangle
    double volume = 0;       // positive when the normals point out
    double minZ = 0, maxZ = 0, radius = 0;
};

// Works from vertex indices for the topology and from coordinates for the sizes. Two vertices at
// the same place with different indices count as different, so a seam that only looks joined shows
// as open edges.
Figures figuresOf(const ModelMesh& mesh) {
    Figures f;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (const auto& t : mesh.triangles) {
        // Edges are counted with their direction: the triangle 0, 1, 2 adds 0 to 1, 1 to 2 and,
        // through the remainder, 2 to 0.
        for (int k = 0; k < 3; ++k)
            ++edges[{t[k], t[(k + 1) % 3]}];
    }
    // A closed surface with one sense of winding runs along an edge once in each direction. A
    // missing reverse edge means a border; a count of two means that triangles overlap, are wound
    // against each other or meet more than two at the edge.
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            f.closed = false;
    }
    // Parts: triangles joined by vertices they share.
    std::vector<std::uint32_t> parent(mesh.vertices.size());
    // Each vertex starts as the root of a group of its own; the triangles then merge the groups.
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&parent](std::uint32_t v) {
        // Each step also hangs the vertex on its grandparent, which halves the path and keeps
        // later searches short on large meshes.
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    // These starting values lie far outside a model's size, so the first triangle or vertex
    // replaces them. A mesh without triangles keeps 1e30 as its smallest area.
    f.smallestArea = 1e30;
    f.minZ = 1e30;
    f.maxZ = -1e30;
    for (const auto& t : mesh.triangles) {
        // Roots are linked, not the vertices themselves, or the rest of a group would be left
        // behind. The root of the first corner is looked up again for the second link, because the
        // first link may have moved it.
        parent[root(t[1])] = root(t[0]);
        parent[root(t[2])] = root(t[0]);
        const ModelVertex& a = mesh.vertices[t[0]];
        const ModelVertex& b = mesh.vertices[t[1]];
        const ModelVertex& c = mesh.vertices[t[2]];
        // Two sides of the triangle from corner a; the length of their cross product is twice the
        // triangle's area, hence the half below.
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        f.smallestArea = std::min(f.smallestArea, std::sqrt(nx * nx + ny * ny + nz * nz) / 2);
        // Adds the signed volume of the tetrahedron between the origin and the triangle. The
        // corners (1,0,0), (0,1,0), (0,0,1) give 1/6, and the same corners in reverse order give
        // -1/6, so over a closed mesh the sum is positive only when the normals point out.
        f.volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
                     a.z * (b.x * c.y - b.y * c.x)) /
                    6;
    }
    // The three corners of a triangle share a root by now, so one of them is enough. Going through
    // triangles rather than vertices keeps a vertex that no triangle uses from counting as a part.
    std::map<std::uint32_t, int> roots;
    for (const auto& t : mesh.triangles)
        roots[root(t[0])] = 1;
    f.parts = static_cast<int>(roots.size());
    for (const ModelVertex& v : mesh.vertices) {
        f.minZ = std::min(f.minZ, double(v.z));
        f.maxZ = std::max(f.maxZ, double(v.z));
        // Distance from the z axis, so it equals half the diameter only for a model centred on
        // that axis.
        f.radius = std::max(f.radius, std::hypot(double(v.x), double(v.y)));
    }
    return f;
}

// The narrowest gap between walls along any circle that the tops of the walls have vertices
// on: between two vertices next to each other round the circle that no top edge joins. Across
// such a gap lies floor, so it is a passage's width there.
double narrowestGapRoundCircles(const ModelMesh& mesh, double top) {
    // Heights are stored as floats, so the top is matched within a small tolerance instead of
    // exactly.
    const auto isTop = [&](std::uint32_t v) { return std::abs(mesh.vertices[v].z - top) < 1e-4; };
    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    // The key is the radius in thousandths, rounded, so vertices of one circle meet under one key
    // in spite of float noise: 59.9996 and 60.0002 both become 60000.
    std::map<long, std::vector<std::pair<double, std::uint32_t>>> circles;
    for (const auto& t : mesh.triangles) {
        // Only triangles lying flat on the walls' tops count. A side face has corners at the top
        // too, but its edges must not be taken for wall tops.
        if (!isTop(t[0]) || !isTop(t[1]) || !isTop(t[2]))
            continue;
        for (int k = 0; k < 3; ++k) {
            // The smaller index goes first, so the lookup further down finds an edge whichever way
            // its triangle runs along it.
            edges.insert(std::minmax(t[k], t[(k + 1) % 3]));
            const ModelVertex& v = mesh.vertices[t[k]];
            // The angle is measured from the y axis, since x is passed first. A vertex is added
            // once for each top triangle it belongs to, and the copies are removed later.
            circles[std::lround(std::hypot(v.x, v.y) * 1000)].push_back(
                {std::atan2(v.x, v.y), t[k]});
        }
    }
    double narrowest = 1e30;
    for (auto& [radius, round] : circles) {
        // Sorting by angle puts neighbours on the circle side by side, and also the copies of one
        // vertex, which unique needs because it removes only adjacent equals.
        std::sort(round.begin(), round.end());
        round.erase(std::unique(round.begin(), round.end()), round.end());
        // The remainder pairs the last vertex with the first to close the circle. A circle with a
        // single vertex is passed over: the vertex would be its own neighbour and give a gap of
        // zero.
        for (std::size_t k = 0; k < round.size() && round.size() > 1; ++k) {
            const std::uint32_t a = round[k].second, b = round[(k + 1) % round.size()].second;
            // A top edge between the two means that wall, not passage, lies there.
            if (edges.count(std::minmax(a, b)))
                continue;
            const ModelVertex& p = mesh.vertices[a];
            const ModelVertex& q = mesh.vertices[b];
            // This is the straight distance, which is never longer than the arc between the two
            // points, so a curved gap is measured on the narrow side.
            narrowest = std::min(narrowest, std::hypot(double(p.x) - q.x, double(p.y) - q.y));
        }
    }
    // Stays at 1e30 when no circle has a gap.
    return narrowest;
}

// What a 3MF package holds in its model part, as unzip reads it: the first object's name and
// the first build item's move; nothing when unzip is not there or the package is not read.
struct ReadThreeMf {
    // The attribute's text as it stands in the XML, with no entities decoded.
    std::string name;
    // Along x, y and z, in the model's units.
    double move[3] = {0, 0, 0};
};

// The package goes through a file because unzip reads from disk; the directory and the file go
// away with dir on return. Every failure gives nothing, so callers can't tell a missing unzip from
// an unreadable package.
std::optional<ReadThreeMf> readThreeMf(const QByteArray& bytes) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("m.3mf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return std::nullopt;
    // Closing writes out what QFile still buffers; without it the other process could read a
    // package cut short.
    file.close();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), file.fileName(), QStringLiteral("3D/3dmodel.model")});
    // The wait also fails when the program could not be started, which is how a machine without
    // unzip ends up here.
    if (!unzip.waitForFinished(60000) || unzip.exitStatus() != QProcess::NormalExit ||
        unzip.exitCode() != 0)
        return std::nullopt;
    const std::string xml = unzip.readAllStandardOutput().toStdString();
    std::smatch name, item;
    // The matches point into xml, which therefore has to stay alive and unchanged until the name
    // and the transform are copied out. The pattern for the object expects its id directly before
    // its name.
    if (!std::regex_search(xml, name, std::regex("<object id=\"1\" name=\"([^\"]*)\"")) ||
        !std::regex_search(xml, item, std::regex("<item [^>]*transform=\"([^\"]*)\"")))
        return std::nullopt;
    ReadThreeMf read{name[1], {}};
    std::istringstream fields(item[1]);
    // A 3MF transform is twelve numbers, with the move in the last three: "1 0 0 0 1 0 0 0 1 75 75
    // 0" moves by 75, 75 and 0.
    double m[12];
    for (double& value : m)
        fields >> value;
    // Fewer than twelve numbers, or text that is no number, leaves the stream failed. Ones on the
    // diagonal, at 0, 4 and 8, are required because callers add the move to the coordinates
    // without scaling them.
    if (!fields || m[0] != 1 || m[4] != 1 || m[8] != 1)
        return std::nullopt;
    for (int k = 0; k < 3; ++k)
        read.move[k] = m[9 + k];
    return read;
}

// The MS-DOS date and time of every ZIP entry, from the central directory and from the local
// header it names; the package's end record is taken to have no comment.
std::vector<std::pair<std::uint16_t, std::uint16_t>> zipEntryTimes(const QByteArray& zip) {
    // The readers take any offset, aligned or not, but don't check it, so the code that calls them
    // has to keep it within the package.
    const auto u16 = [&zip](qsizetype at) {
        return qFromLittleEndian<std::uint16_t>(zip.constData() + at);
    };
    const auto u32 = [&zip](qsizetype at) {
        return qFromLittleEndian<std::uint32_t>(zip.constData() + at);
    };
    // The value becomes signed, so an offset beyond the signed range turns negative and fails the
    // checks against zero below.
    const auto u64 = [&zip](qsizetype at) {
        return static_cast<qsizetype>(qFromLittleEndian<std::uint64_t>(zip.constData() + at));
    };
    std::vector<std::pair<std::uint16_t, std::uint16_t>> times;
    // The end record without a comment is 22 bytes long, which fixes where it starts.
    const qsizetype end = zip.size() - 22;
    // Asking for 20 bytes before the end record leaves room for the ZIP64 locator, so it can be
    // read without leaving the package. Anything shorter than 42 bytes gives an empty list.
    if (end < 20 || u32(end) != 0x06054b50u)
        return times;
    qsizetype entries = u16(end + 10);
    qsizetype at = u32(end + 16);
    // All ones in the 32-bit offset mean that the true one stands in the ZIP64 end record. Its
    // locator takes the 20 bytes before the end record and holds the record's place 8 bytes in,
    // thus at end - 12.
    if (at == 0xffffffff) {
        const qsizetype record = u64(end - 12);
        if (u32(end - 20) != 0x07064b50u || record < 0 || record + 56 > zip.size())
            return times;
        // Both the count and the offset are taken from the 64-bit record, replacing the short
        // ones.
        entries = u64(record + 32);
        at = u64(record + 48);
    }
    // The fixed part of a central header is 46 bytes; the walk also ends early when the next one
    // would not fit.
    for (qsizetype k = 0; k < entries && at >= 0 && at + 46 <= zip.size(); ++k) {
        qsizetype local = u32(at + 42);
        if (local == 0xffffffff) {
            // From the 64-bit extra field, after the sizes the header leaves to it.
            qsizetype field = at + 46 + u16(at + 28);
            // An extra field starts with a two-byte id and a two-byte length, so the next one is 4
            // bytes plus that length further on. The search ends at id 1, the ZIP64 field, or at
            // the package's end.
            while (field + 4 <= zip.size() && u16(field) != 0x0001)
                field += 4 + u16(field + 2);
            // Steps over the field's own 4 bytes and over the sizes, which are there only when the
            // header holds all ones in their place. With both present the offset is 4 + 8 + 8 = 20
            // bytes into the field.
            field +=
                4 + (u32(at + 24) == 0xffffffff ? 8 : 0) + (u32(at + 20) == 0xffffffff ? 8 : 0);
            // With -1 the local header is passed over below, and the entry adds only its central
            // time.
            local = field + 8 <= zip.size() ? u64(field) : -1;
        }
        // ZIP headers store the time before the date, so the reads are swapped to give the date
        // first.
        times.push_back({u16(at + 14), u16(at + 12)});
        // A local header has 30 fixed bytes, and its time and date stand two bytes earlier than in
        // the central one.
        if (local >= 0 && local + 30 <= zip.size())
            times.push_back({u16(local + 12), u16(local + 10)});
        // Name, extra field and comment follow the fixed part, and their three lengths lead to the
        // next header.
        at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
    }
    return times;
}

} // namespace

// Goes from few rings to many over all three line weights, with default and given sizes. The case
// with 20 rings uses the largest seed that fits in 32 bits.
TEST(MazeModel, IsOneClosedSolidWithOutwardNormalsAndNoDegenerateFaces) {
    struct Case {
        int rings;
        std::uint32_t seed;
        LineWeight line;
        ModelSize size;
    };
    const Case cases[] = {
        {4, 1, LineWeight::Normal, {}},
        {12, 7, LineWeight::Thick, {150, 3, 8, {}, {}}},
        {20, 4294967295u, LineWeight::Thin, {200, 1.2, 2, {}, {}}},
        {30, 4, LineWeight::Normal, {175, 2, 5, {}, {}}},
        {64, 9, LineWeight::Normal, {380, 2, 5, {}, {}}},
    };
    for (const Case& c : cases) {
        const auto maze = generated(c.rings, c.seed);
        const MazeStyle style{Ink::Colour, c.line};
        // The fineness is asserted before the mesh is built, so a case that is too fine for its
        // size stops with that reason and not with a missing mesh.
        const ModelFineness fineness = FinenessOf(*maze, style, c.size);
        ASSERT_GE(fineness.wall, ModelSize::MIN_WALL) << c.rings;
        ASSERT_GE(fineness.passage, ModelSize::MIN_PASSAGE) << c.rings;
        const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, style, c.size);
        ASSERT_TRUE(mesh) << c.rings;
        // One part means that walls and floor share vertices, so the walls are joined to the disc
        // and don't merely rest on it.
        const Figures f = figuresOf(*mesh);
        EXPECT_TRUE(f.closed) << c.rings;
        EXPECT_EQ(f.parts, 1) << c.rings;
        EXPECT_GT(f.smallestArea, 1e-6) << c.rings;
        EXPECT_NEAR(f.minZ, 0, 1e-6);
        // The height is base and wall height together: 3 and 8 give 11 mm. The tolerances here
        // allow for coordinates stored as floats.
        EXPECT_NEAR(f.maxZ, c.size.base + c.size.wallHeight, 1e-5);
        EXPECT_NEAR(f.radius, c.size.diameter / 2, 1e-3);
        // The disc, and walls on it that cover some but not all of it.
        const double disc = std::numbers::pi * c.size.diameter * c.size.diameter / 4;
        // The walls have to cover more than a tenth and less than seven tenths of the disc. The
        // lower bound also checks the normals, since a mesh turned inside out has a negative
        // volume.
        EXPECT_GT(f.volume, disc * (c.size.base + 0.1 * c.size.wallHeight)) << c.rings;
        EXPECT_LT(f.volume, disc * (c.size.base + 0.7 * c.size.wallHeight)) << c.rings;
    }
}

// Feeds the advised diameter back in: it has to meet both limits, and a millimetre less has to
// miss at least one, so the advice is neither too small nor needlessly large.
TEST(MazeModel, SmallestDiameterIsTheFirstThatPrints) {
    for (const int rings : {4, 20, 30, 100}) {
        const auto maze = generated(rings, 4);
        const MazeStyle style;
        ModelSize size;
        // Asked at the default diameter, for this one value only; the widths have to be asked for
        // again once the diameter is set.
        size.diameter = FinenessOf(*maze, style, size).smallestDiameter;
        const ModelFineness at = FinenessOf(*maze, style, size);
        EXPECT_GE(at.wall, ModelSize::MIN_WALL - 1e-9) << rings;
        EXPECT_GE(at.passage, ModelSize::MIN_PASSAGE - 1e-9) << rings;
        size.diameter -= 1;
        const ModelFineness below = FinenessOf(*maze, style, size);
        // Either width may be the one that falls short first, depending on the maze, so one of
        // them is enough.
        EXPECT_TRUE(below.wall < ModelSize::MIN_WALL || below.passage < ModelSize::MIN_PASSAGE)
            << rings;
    }
}

// Reads the STL bytes by their fixed layout, then checks that the same mesh also packs as 3MF
// without an error.
TEST(ModelFile, BinaryStlHoldsEveryTriangleWithItsUnitNormal) {
    const auto maze = generated(4, 2);
    const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, MazeStyle(), ModelSize());
    ASSERT_TRUE(mesh);
    const QByteArray stl = StlBytes(*mesh, QStringLiteral("r4-2"));
    // A binary STL has an 80-byte header, a 4-byte count and 50 bytes a triangle, so two triangles
    // would take 184 bytes.
    ASSERT_EQ(stl.size(), qsizetype(84 + 50 * mesh->triangles.size()));
    // Text STL files begin with this word, and a reader that goes by it would take the binary file
    // for text.
    EXPECT_FALSE(stl.startsWith("solid"));
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(stl.constData() + 80), mesh->triangles.size());
    for (std::size_t i = 0; i < mesh->triangles.size(); ++i) {
        // The normal is the first 12 of the triangle's 50 bytes, before its three corners.
        const char* at = stl.constData() + 84 + 50 * i;
        float n[3];
        for (int k = 0; k < 3; ++k) {
            // The bits are read as a little-endian integer and then copied into the float, which
            // works on any host byte order and at unaligned places.
            const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(at + 4 * k);
            std::memcpy(&n[k], &bits, 4);
        }
        // Only the length is checked here; that the triangles face outwards is tested on the mesh
        // itself.
        ASSERT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1, 1e-5) << i;
    }
    QString error;
    const QByteArray package = ThreeMfBytes(*mesh, QStringLiteral("r4-2"), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(package.startsWith("PK")) << "a 3MF file is a ZIP package";
}

TEST(ModelFile, CommandLineWritesBothFormatsAndRefusesWhatCannotPrint) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    // The second name has its ending in capitals, so the format has to be chosen without regard to
    // case.
    for (const char* name : {"/maze.stl", "/maze.3MF"}) {
        const RunResult r = run({"--size", "1", "--seed", "3", "--export", path + name});
        EXPECT_EQ(r.status, ExitOk) << r.err;
        EXPECT_GT(QFile(QString::fromStdString(path + name)).size(), 1000) << name;
        // The directory has to be empty again, because the refusals below check that nothing was
        // written to it.
        QFile::remove(QString::fromStdString(path + name));
    }
    // Arguments with a piece of the message expected for them. The diameters 19 and 1001 and the
    // wall heights -1 and 51 are refused as out of range.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--rings", "30", "--diameter", "120", "--export", path + "/maze.stl"},
         "it prints 171 mm across or more (--diameter 171)"},
        {{"--rings", "1000", "--export", path + "/maze.3mf"}, "no model up to 1000 mm across"},
        {{"--rings", "200", "--diameter", "1000", "--export", path + "/maze.stl"},
         "no model up to 1000 mm across"},
        {{"--size", "3", "--count", "2", "--export", path + "/maze.stl"}, "several mazes"},
        {{"--size", "3", "--answers", "--export", path + "/maze.3mf"}, "several mazes"},
        {{"--size", "3", "--poster", "a1", "--export", path + "/maze.stl"}, "--poster"},
        {{"--size", "3", "--diameter", "150", "--export", path}, "--diameter"},
        {{"--size", "3", "--base", "2", "--export", path + "/maze.png"}, "--base"},
        {{"--size", "3", "--laser", "--export", path + "/maze.stl"}, "--laser"},
        {{"--size", "3", "--solution", "--export", path + "/maze.stl"}, "--solution"},
        {{"--size", "3", "--diameter", "19", "--export", path + "/maze.stl"}, "diameter"},
        {{"--size", "3", "--diameter", "1001", "--export", path + "/maze.stl"}, "diameter"},
        {{"--size", "3", "--base", "0.3", "--export", path + "/maze.stl"}, "base"},
        {{"--size", "3", "--wall-height", "51", "--export", path + "/maze.stl"}, "wall height"},
        {{"--size", "3", "--wall-height", "-1", "--export", path + "/maze.stl"}, "wall height"},
    };
    for (const auto& [args, says] : refused) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, ExitUsage) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        // Exactly one line end: the refusal is a single line, with no usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
}

// At the smallest diameter the fineness gives, no passage of the model is narrower than
// printers make, the centre's entrance and the exit included, and the fineness tells no
// passage wider than the model has, with the walls as wide as the line weight or as given.
TEST(MazeModel, EveryPassageIsAsWideAsTheFinenessSays) {
    // The wall comes last with a default, so the first cases can leave it out and have the line
    // weight set the width.
    const struct {
        int rings;
        std::uint32_t seed;
        LineWeight line;
        Carving carving;
        int braid;
        std::optional<double> wall = std::nullopt;
    } cases[] = {
        {4, 3, LineWeight::Normal, Carving::HuntAndKill, 0},
        {10, 8, LineWeight::Thick, Carving::Prim, 0},
        {20, 5, LineWeight::Normal, Carving::HuntAndKill, 0},
        {20, 6, LineWeight::Thin, Carving::Wilson, 50},
        {30, 4, LineWeight::Normal, Carving::HuntAndKill, 0},
        {30, 77, LineWeight::Normal, Carving::Prim, 50},
        {60, 2, LineWeight::Thick, Carving::Backtracker, 0},
        {4, 3, LineWeight::Normal, Carving::HuntAndKill, 0, 1.2},
        {4, 5, LineWeight::Normal, Carving::HuntAndKill, 0, 3},
        {20, 6, LineWeight::Normal, Carving::Wilson, 50, 0.8},
        {30, 4, LineWeight::Normal, Carving::HuntAndKill, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rings);
        auto maze = std::make_unique<CMaze>();
        MakeMaze(*maze, {c.rings, c.seed, c.carving, c.braid});
        const MazeStyle style{Ink::Colour, c.line};
        ModelSize size;
        // The wall is set before the fineness is asked for, since wider walls leave less for the
        // passages and so change the smallest diameter.
        size.wall = c.wall;
        size.diameter = FinenessOf(*maze, style, size).smallestDiameter;
        // Asked again, because the first answer held the widths at the default diameter.
        const ModelFineness fineness = FinenessOf(*maze, style, size);
        ASSERT_TRUE(fineness.Prints());
        const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, style, size);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(figuresOf(*mesh).closed);
        const double narrowest = narrowestGapRoundCircles(*mesh, size.base + size.wallHeight);
        // The mesh is measured independently of the fineness and held against both: the printers'
        // limit and the width that was told. It may be wider than told, but not narrower beyond
        // float noise.
        EXPECT_GE(narrowest, ModelSize::MIN_PASSAGE - 1e-4) << size.diameter;
        EXPECT_GE(narrowest, fineness.passage - 1e-4) << size.diameter;
    }
}

// The fineness is told in hundredths of a millimetre and checked in the same: a model refused
// never reads as wide as the limit, and one that reads as wide as it is made.
TEST(ModelFineness, ChecksWhatItTells) {
    const std::regex told("(walls|passages) ([0-9.]+) mm wide, less than ([0-9.]+) mm");
    int refused = 0;
    for (const int rings : {4, 12, 20, 30, 45}) {
        const auto maze = generated(rings, 1);
        for (const LineWeight line : {LineWeight::Thin, LineWeight::Normal, LineWeight::Thick}) {
            const MazeStyle style{Ink::Colour, line};
            ModelSize size;
            const double smallest = FinenessOf(*maze, style, size).smallestDiameter;
            // Steps of an eighth are exact in binary, so from a whole number the loop lands
            // exactly on the smallest diameter and the comparisons with == hold. It tries 17
            // diameters.
            for (double d = smallest - 2; d <= smallest; d += 0.125) {
                size.diameter = d;
                const ModelFineness f = FinenessOf(*maze, style, size);
                // A width told in hundredths is a whole number when multiplied by 100: 1.19 gives
                // 119.
                EXPECT_DOUBLE_EQ(f.passage * 100, std::round(f.passage * 100)) << d;
                EXPECT_DOUBLE_EQ(f.wall * 100, std::round(f.wall * 100)) << d;
                // The smallest diameter is whole: some way between it and a millimetre less, the
                // model starts to print.
                if (d <= smallest - 1 || d == smallest) {
                    EXPECT_EQ(f.Prints(), d == smallest) << rings << " rings, " << d << " mm";
                }
                if (f.Prints())
                    continue;
                ++refused;
                const std::string text = TooFineText(f, d).toStdString();
                std::smatch m;
                ASSERT_TRUE(std::regex_search(text, m, told)) << text;
                // Compares the numbers as printed, so a width rounded up to read like its limit
                // fails here.
                EXPECT_LT(std::stod(m[2]), std::stod(m[3])) << text;
            }
        }
    }
    // Makes sure that the loop met refusals at all; otherwise the checks on their text would pass
    // without having run.
    EXPECT_GT(refused, 0);
}

// The refusal names what is too narrow and advises only a diameter that the command line takes.
TEST(ModelFineness, RefusalSaysWhatIsTooNarrowAndWhatPrints) {
    // The fineness lists wall, passage and smallest diameter. A width equal to its limit isn't
    // named: 0.8 for the walls leaves only the passages in the message. A diameter of 1000 is
    // still advised, while 1001 brings the text that no model prints it.
    const struct {
        ModelFineness fineness;
        double diameter;
        const char* says;
    } cases[] = {
        {{0.79, 1.5, 140},
         120,
         "this maze is too fine to print 120 mm across: walls 0.79 mm wide, less than 0.80 mm; "
         "it prints 140 mm across or more (--diameter 140)"},
        {{0.8, 1.19, 121},
         120.5,
         "this maze is too fine to print 120.5 mm across: passages 1.19 mm wide, less than 1.20 "
         "mm; it prints 121 mm across or more (--diameter 121)"},
        {{0.5, 0.75, 1000},
         600,
         "this maze is too fine to print 600 mm across: walls 0.50 mm and passages 0.75 mm wide, "
         "less than 0.80 mm and 1.20 mm; it prints 1000 mm across or more (--diameter 1000)"},
        {{0.5, 1.13, 1001},
         1000,
         "this maze is too fine to print 1000 mm across: walls 0.50 mm and passages 1.13 mm wide, "
         "less than 0.80 mm and 1.20 mm; no model up to 1000 mm across prints it"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.fineness.Prints());
        EXPECT_EQ(TooFineText(c.fineness, c.diameter).toStdString(), c.says);
    }
    EXPECT_TRUE((ModelFineness{0.8, 1.2, 120}).Prints());
    // The smallest diameter is kept between 120 and 1000: 40 gives 120, 173 stays as it is and
    // 5000 gives 1000.
    EXPECT_EQ(DefaultModelDiameter({2, 3, 40}), 120);
    EXPECT_EQ(DefaultModelDiameter({0.7, 1, 173}), 173);
    EXPECT_EQ(DefaultModelDiameter({0.1, 0.1, 5000}), 1000);
}

// Without --diameter a model is made as small as prints, 120 mm at least, and stderr says so
// when that is more than 120 mm.
TEST(ModelFile, CommandLineMakesTheSmallestModelThatPrintsByDefault) {
    QTemporaryDir dir;
    // The last field is the whole of stderr and not a part of it, so an empty one requires
    // silence.
    const struct {
        std::vector<std::string> args;
        double diameter;
        const char* says;
    } cases[] = {
        {{"--size", "9", "--seed", "2"}, 120, ""},
        {{"--rings", "30", "--seed", "4"},
         171,
         "gyrelith: the model is 171 mm across, the smallest that prints; --diameter sets "
         "another\n"},
        {{"--rings", "30", "--seed", "4", "--diameter", "200"}, 200, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        const QString file = dir.filePath(QStringLiteral("maze.stl"));
        args.insert(args.end(), {"--export", file.toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << r.err;
        EXPECT_EQ(r.err, c.says);
        QFile stl(file);
        ASSERT_TRUE(stl.open(QIODevice::ReadOnly));
        const QByteArray bytes = stl.readAll();
        float widest = 0;
        // Starts behind the 84 bytes at the front and the first triangle's 12-byte normal. The 36
        // bytes from there are its three corners, and the next triangle's corners come 50 bytes
        // later.
        for (qsizetype at = 84 + 12; at + 36 <= bytes.size(); at += 50) {
            // Runs over x and y of the three corners and leaves z out: k = 5 is corner 2 and y, at
            // 12 * 2 + 4 = 28 bytes.
            for (int k = 0; k < 6; ++k) {
                float xy = 0;
                std::memcpy(&xy, bytes.constData() + at + 12 * (k / 2) + 4 * (k % 2), 4);
                widest = std::max(widest, std::abs(xy));
            }
        }
        // The widest coordinate is half the model's breadth, since the model is centred on the
        // origin.
        EXPECT_NEAR(2 * widest, c.diameter, 0.01);
    }
}

// The 3MF model lies on the build plate: its build item moves it into the positive octant, the
// corner of its box at the origin to a hundredth of a millimetre, no part of it below zero.
TEST(ModelFile, ThreeMfModelStandsOnThePlate) {
    const auto maze = generated(9, 5);
    ModelSize size;
    size.diameter = 150;
    const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, MazeStyle(), size);
    ASSERT_TRUE(mesh);
    QString error;
    const std::optional<ReadThreeMf> read =
        readThreeMf(ThreeMfBytes(*mesh, QStringLiteral("9-5"), error));
    // Without the package's XML there is nothing to compare, so the test is skipped and not
    // failed.
    if (!read)
        GTEST_SKIP() << "unzip is needed to read the package";
    EXPECT_EQ(read->name, "9-5");
    double low[3] = {1e9, 1e9, 1e9};
    for (const ModelVertex& v : mesh->vertices) {
        // The lowest corner of the box after the move. At 150 mm across, the mesh reaches to about
        // -75 in x and y, so the move has to be about 75 there.
        low[0] = std::min(low[0], v.x + read->move[0]);
        low[1] = std::min(low[1], v.y + read->move[1]);
        low[2] = std::min(low[2], v.z + read->move[2]);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(low[k], 0) << k;
        EXPECT_LT(low[k], 0.01) << k;
    }
}

// Every entry of a 3MF package is dated: by SOURCE_DATE_EPOCH in UTC when it can be read, else
// 1980-01-01 00:00; the same mesh gives the same bytes.
TEST(ModelFile, ThreeMfEntriesCarryAValidDate) {
    const auto maze = generated(4, 2);
    const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, MazeStyle(), ModelSize());
    ASSERT_TRUE(mesh);
    const QByteArray before = qgetenv("SOURCE_DATE_EPOCH");
    // Kept apart from the value, because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH");
    // A ZIP date holds years since 1980, month and day, so 46, 12 and 31 are the last day of 2026.
    // The time counts seconds in twos, which makes 59 seconds 29. An epoch before 1980 or one that
    // is no number falls back to 1 << 5 | 1, the first of January 1980.
    const struct {
        const char* epoch; // nullptr: unset
        std::uint16_t date, time;
    } cases[] = {
        {nullptr, 1 << 5 | 1, 0},
        {"1798675200", 46 << 9 | 12 << 5 | 31, 0},                       // 2026-12-31 00:00:00
        {"1798718399", 46 << 9 | 12 << 5 | 31, 11 << 11 | 59 << 5 | 29}, // 11:59:59
        {"315532799", 1 << 5 | 1, 0}, // 1979: the earliest a ZIP holds
        {"soon", 1 << 5 | 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epoch ? c.epoch : "unset");
        if (c.epoch)
            qputenv("SOURCE_DATE_EPOCH", c.epoch);
        else
            qunsetenv("SOURCE_DATE_EPOCH");
        QString error;
        const QByteArray package = ThreeMfBytes(*mesh, QStringLiteral("r4-2"), error);
        ASSERT_FALSE(package.isEmpty()) << error.toStdString();
        EXPECT_EQ(package, ThreeMfBytes(*mesh, QStringLiteral("r4-2"), error));
        const auto times = zipEntryTimes(package);
        // Guards the loop below, which would check nothing if the walk through the package had
        // found no entries.
        ASSERT_GE(times.size(), 6u) << "three entries, each twice";
        for (const auto& [date, time] : times) {
            EXPECT_EQ(date, c.date);
            EXPECT_EQ(time, c.time);
        }
    }
    // The environment belongs to the whole process, so tests run later would otherwise see the
    // last case's setting.
    if (wasSet)
        qputenv("SOURCE_DATE_EPOCH", before);
    else
        qunsetenv("SOURCE_DATE_EPOCH");
}

// A styled, braided maze is named the same in every output that carries a name, so that the
// name, typed again, makes that maze: the models, the pictures' titles and the JSON's fields.
TEST(OutputNames, EveryOutputNamesAStyledBraidedMazeAlike) {
    QTemporaryDir dir;
    const std::string name = "r30-77-prim-braid50";
    const MazeId id = *ParseMazeName(name);
    const auto file = [&dir](const char* base) { return dir.filePath(QLatin1String(base)); };
    // A file that can't be opened gives an empty array, so the checks below fail in the ordinary
    // way.
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct {
        std::vector<std::string> flags;
        const char* file;
    } outputs[] = {
        {{}, "m.stl"},          {{}, "m.3mf"}, {{}, "m.svg"},
        {{}, "m.png"},          {{}, "m.pdf"}, {{"--plotter"}, "p.svg"},
        {{"--laser"}, "l.svg"},
    };
    // The same maze as the name, spelled out in options, so the outputs have to work out the name
    // themselves.
    const std::vector<std::string> maze = {"--rings", "30",   "--seed",  "77",
                                           "--style", "prim", "--braid", "50"};
    for (const auto& o : outputs) {
        std::vector<std::string> args = maze;
        args.insert(args.end(), o.flags.begin(), o.flags.end());
        args.insert(args.end(), {"--export", file(o.file).toStdString()});
        const RunResult r = run(args);
        ASSERT_EQ(r.status, ExitOk) << o.file << ": " << r.err;
    }
    const QByteArray titled = QByteArray::fromStdString("Gyrelith maze " + name);
    // The zero byte after the title shows that the name ends there and nothing else is added to
    // it.
    EXPECT_TRUE(bytesOf(file("m.stl")).startsWith(titled + '\0'));
    if (const std::optional<ReadThreeMf> model = readThreeMf(bytesOf(file("m.3mf")))) {
        EXPECT_EQ(model->name, name);
    }
    for (const char* svg : {"m.svg", "p.svg", "l.svg"})
        EXPECT_TRUE(bytesOf(file(svg)).contains("<title>" + titled + "</title>")) << svg;
    EXPECT_EQ(QImage(file("m.png")).text(QStringLiteral("Title")), QString::fromUtf8(titled));
    // The PDF title is expected in big-endian UTF-16 after a byte order mark. The title is plain
    // ASCII, so each character is a zero byte and itself: G becomes 00 47.
    QByteArray utf16 = "\xfe\xff";
    for (const char c : titled)
        utf16 += QByteArray(1, '\0') + c;
    EXPECT_TRUE(bytesOf(file("m.pdf")).contains("/Title (" + utf16 + ")"));
    const RunResult json =
        run({"--rings", "30", "--seed", "77", "--style", "prim", "--braid", "50", "--json", "-"});
    const QJsonObject fields =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    // Three is taken off the JSON's rings before they are compared with the id's. The seed goes
    // through a double because toInt can't hold the upper half of the 32-bit seeds.
    EXPECT_EQ(
        (MazeId{fields["rings"].toInt() - 3, static_cast<std::uint32_t>(fields["seed"].toDouble()),
                *CarvingNamed(fields["style"].toString().toStdString()), fields["braid"].toInt()}),
        id);
}
