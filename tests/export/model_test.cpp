#include "mazemodel.h"
#include "modelfile.h"

#include "runcommandline.h"

#include "maze.h"
#include "mazestyle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace {

std::unique_ptr<CMaze> generated(int cellRings, std::uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeMaze(*maze, MazeId{cellRings, seed});
    return maze;
}

struct Figures {
    bool closed = true;      // every edge in two triangles, once each way
    int parts = 0;           // triangles joined through shared edges
    double smallestArea = 0; // of a triangle
    double volume = 0;       // positive when the normals point out
    double minZ = 0, maxZ = 0, radius = 0;
};

Figures figuresOf(const ModelMesh& mesh) {
    Figures f;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (const auto& t : mesh.triangles) {
        for (int k = 0; k < 3; ++k)
            ++edges[{t[k], t[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            f.closed = false;
    }
    // Parts: triangles joined by vertices they share.
    std::vector<std::uint32_t> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    const auto root = [&parent](std::uint32_t v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    f.smallestArea = 1e30;
    f.minZ = 1e30;
    f.maxZ = -1e30;
    for (const auto& t : mesh.triangles) {
        parent[root(t[1])] = root(t[0]);
        parent[root(t[2])] = root(t[0]);
        const ModelVertex& a = mesh.vertices[t[0]];
        const ModelVertex& b = mesh.vertices[t[1]];
        const ModelVertex& c = mesh.vertices[t[2]];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        f.smallestArea = std::min(f.smallestArea, std::sqrt(nx * nx + ny * ny + nz * nz) / 2);
        f.volume += (a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
                     a.z * (b.x * c.y - b.y * c.x)) /
                    6;
    }
    std::map<std::uint32_t, int> roots;
    for (const auto& t : mesh.triangles)
        roots[root(t[0])] = 1;
    f.parts = static_cast<int>(roots.size());
    for (const ModelVertex& v : mesh.vertices) {
        f.minZ = std::min(f.minZ, double(v.z));
        f.maxZ = std::max(f.maxZ, double(v.z));
        f.radius = std::max(f.radius, std::hypot(double(v.x), double(v.y)));
    }
    return f;
}

} // namespace

TEST(MazeModel, IsOneClosedSolidWithOutwardNormalsAndNoDegenerateFaces) {
    struct Case {
        int rings;
        std::uint32_t seed;
        LineWeight line;
        ModelSize size;
    };
    const Case cases[] = {
        {4, 1, LineWeight::Normal, {}},
        {12, 7, LineWeight::Thick, {150, 3, 8}},
        {20, 4294967295u, LineWeight::Thin, {200, 1.2, 2}},
        {30, 4, LineWeight::Normal, {175, 2, 5}},
        {64, 9, LineWeight::Normal, {380, 2, 5}},
    };
    for (const Case& c : cases) {
        const auto maze = generated(c.rings, c.seed);
        const MazeStyle style{Ink::Colour, c.line};
        const ModelFineness fineness = FinenessOf(*maze, style, c.size);
        ASSERT_GE(fineness.wall, ModelSize::MIN_WALL) << c.rings;
        ASSERT_GE(fineness.passage, ModelSize::MIN_PASSAGE) << c.rings;
        const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, style, c.size);
        ASSERT_TRUE(mesh) << c.rings;
        const Figures f = figuresOf(*mesh);
        EXPECT_TRUE(f.closed) << c.rings;
        EXPECT_EQ(f.parts, 1) << c.rings;
        EXPECT_GT(f.smallestArea, 1e-6) << c.rings;
        EXPECT_NEAR(f.minZ, 0, 1e-6);
        EXPECT_NEAR(f.maxZ, c.size.base + c.size.wallHeight, 1e-5);
        EXPECT_NEAR(f.radius, c.size.diameter / 2, 1e-3);
        // The disc, and walls on it that cover some but not all of it.
        const double disc = std::numbers::pi * c.size.diameter * c.size.diameter / 4;
        EXPECT_GT(f.volume, disc * (c.size.base + 0.1 * c.size.wallHeight)) << c.rings;
        EXPECT_LT(f.volume, disc * (c.size.base + 0.7 * c.size.wallHeight)) << c.rings;
    }
}

TEST(MazeModel, SmallestDiameterIsTheFirstThatPrints) {
    for (const int rings : {4, 20, 30, 100}) {
        const auto maze = generated(rings, 4);
        const MazeStyle style;
        ModelSize size;
        size.diameter = FinenessOf(*maze, style, size).smallestDiameter;
        const ModelFineness at = FinenessOf(*maze, style, size);
        EXPECT_GE(at.wall, ModelSize::MIN_WALL - 1e-9) << rings;
        EXPECT_GE(at.passage, ModelSize::MIN_PASSAGE - 1e-9) << rings;
        size.diameter -= 1;
        const ModelFineness below = FinenessOf(*maze, style, size);
        EXPECT_TRUE(below.wall < ModelSize::MIN_WALL || below.passage < ModelSize::MIN_PASSAGE)
            << rings;
    }
}

TEST(ModelFile, BinaryStlHoldsEveryTriangleWithItsUnitNormal) {
    const auto maze = generated(4, 2);
    const std::optional<ModelMesh> mesh = BuildMazeModel(*maze, MazeStyle(), ModelSize());
    ASSERT_TRUE(mesh);
    const QByteArray stl = StlBytes(*mesh, QStringLiteral("r4-2"));
    ASSERT_EQ(stl.size(), qsizetype(84 + 50 * mesh->triangles.size()));
    EXPECT_FALSE(stl.startsWith("solid"));
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(stl.constData() + 80), mesh->triangles.size());
    for (std::size_t i = 0; i < mesh->triangles.size(); ++i) {
        const char* at = stl.constData() + 84 + 50 * i;
        float n[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(at + 4 * k);
            std::memcpy(&n[k], &bits, 4);
        }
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
    for (const char* name : {"/maze.stl", "/maze.3MF"}) {
        const RunResult r = run({"--size", "1", "--seed", "3", "--export", path + name});
        EXPECT_EQ(r.status, ExitOk) << r.err;
        EXPECT_GT(QFile(QString::fromStdString(path + name)).size(), 1000) << name;
        QFile::remove(QString::fromStdString(path + name));
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--rings", "30", "--export", path + "/maze.stl"}, "give --diameter 173 or more"},
        {{"--rings", "1000", "--export", path + "/maze.3mf"}, "cannot be printed"},
        {{"--size", "3", "--count", "2", "--export", path + "/maze.stl"}, "one maze"},
        {{"--size", "3", "--answers", "--export", path + "/maze.3mf"}, "one maze"},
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
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << r.err;
    }
}
