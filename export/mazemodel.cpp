#include "mazemodel.h"

#include "mazegeometry.h"
#include "mazestyle.h"
#include "modelfineness.h"
#include "wallgrid.h"

#include "pathstep.h"
#include "regionshapes.h"

#include "maze.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Angles closer than this on a circle are one vertex.
constexpr double kSame = 1e-4;

// One band between two circles: where across it the walls begin and end. A cut runs
// straight from angle `inner` on the inner circle to `outer` on the outer one; the band is
// wall from each cut with wall set to the next cut.
struct Cut {
    double inner;
    double outer;
    bool wallAfter;
};

struct Band {
    int innerCircle;
    int outerCircle;
    bool wall = false; // when it has no cuts
    std::vector<Cut> cuts;
};

double normalised(double angle) {
    angle = std::fmod(angle, kTurn);
    return angle < 0 ? angle + kTurn : angle;
}

class ModelBuilder {
public:
    ModelBuilder(const CMaze& maze, double wall, double ringWidth, const ModelSize& size,
                 double tolerance, ModelPiece piece)
        : m_grid(maze), m_wall(wall), m_ringWidth(ringWidth), m_size(size), m_tolerance(tolerance),
          m_piece(piece) {}

    std::optional<ModelMesh> Build();

private:
    int AddCircle(double radius) {
        m_radii.push_back(radius);
        return static_cast<int>(m_radii.size()) - 1;
    }
    double Half(double radius) const { return std::asin(std::min(1.0, m_wall / 2 / radius)); }
    // The band between two circles with its segments: junctions at the units of events, each
    // a wall or not, and the stretches between them. Walls end square, but for the ends that
    // frame an opening when openingsParallel: those are cut parallel to the opening's middle.
    bool AddBand(int inner, int outer, const std::vector<int>& events,
                 const std::vector<char>& junctionWall, const std::vector<char>& stretchWall,
                 bool uniform, bool openingsParallel = false);
    // The index of the circle's vertex angle that stands for angle.
    std::size_t IndexOf(int circle, double angle) const;
    std::uint32_t Vertex(int circle, double angle, bool top);
    std::uint32_t Point(double x, double y, double z);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, double nx, double ny,
                  double nz);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, double nx,
              double ny, double nz);
    // The circle's vertex angles from a to b, both on it, clockwise; the whole circle when
    // whole, from a and back to it.
    std::vector<double> Run(int circle, double a, double b, bool whole) const;
    // At the floor's height, faces up, or when down, the walls' undersides.
    void Ladder(int inner, std::vector<double> in, int outer, std::vector<double> out, bool top,
                bool down = false);
    // The wall's top, and with the walls alone its underside; the floor of the whole model.
    void BandFace(int inner, const std::vector<double>& in, int outer,
                  const std::vector<double>& out, bool wall);
    // The floor between the exit's posts and the rim with the hole through it, the disc's edge
    // and its underside; false when they cannot be triangulated.
    bool HoledRim(int posts, int rim);
    bool WallAt(const Band& band, double angle, bool atInner) const;

    WallGrid m_grid;
    double m_wall;
    double m_ringWidth;
    ModelSize m_size;
    double m_tolerance;
    ModelPiece m_piece;
    std::vector<double> m_radii;
    std::vector<std::vector<double>> m_angles; // each circle's vertex angles, ascending
    std::vector<Band> m_bands;
    std::map<std::tuple<int, std::size_t, bool>, std::uint32_t> m_vertexOf;
    ModelMesh m_mesh;
};

bool ModelBuilder::AddBand(int inner, int outer, const std::vector<int>& events,
                           const std::vector<char>& junctionWall,
                           const std::vector<char>& stretchWall, bool uniform,
                           bool openingsParallel) {
    Band band{inner, outer, uniform, {}};
    const double rIn = m_radii[inner], rOut = m_radii[outer];
    const double unitAngle = kTurn / m_grid.units;
    const std::size_t n = events.size();
    // Segments in order: junction 0, stretch 0, junction 1, ..., stretch n - 1 (round to 0).
    for (std::size_t k = 0; k < n; ++k) {
        const double theta = events[k] * unitAngle;
        const bool before = stretchWall[(k + n - 1) % n];
        if (before != bool(junctionWall[k]))
            band.cuts.push_back({theta - Half(rIn), theta - Half(rOut), bool(junctionWall[k])});
        if (bool(junctionWall[k]) != bool(stretchWall[k]))
            band.cuts.push_back({theta + Half(rIn), theta + Half(rOut), bool(stretchWall[k])});
    }
    // An opening between square ends narrows inward, as the radii through its ends close in.
    // Cut parallel to its middle, it is as wide on the inner circle as on the outer one.
    const std::size_t cuts = band.cuts.size();
    for (std::size_t k = 0; openingsParallel && cuts > 1 && k < cuts; ++k) {
        Cut& open = band.cuts[k];
        Cut& close = band.cuts[(k + 1) % cuts];
        const double turn = k + 1 == cuts ? kTurn : 0;
        const double half = (close.outer + turn - open.outer) / 2;
        // How far the outer corners stand from the line through the centre and the middle.
        const double offset = rOut * std::sin(half);
        if (open.wallAfter || half <= 0 || half >= std::numbers::pi / 2 || offset >= rIn)
            continue;
        const double middle = open.outer + half;
        const double inner = std::asin(offset / rIn);
        open.inner = middle - inner;
        close.inner = middle + inner - turn;
    }
    // Cuts must not cross or touch: the walls would be too close for this size.
    for (std::size_t k = 0; k + 1 < band.cuts.size(); ++k) {
        if (band.cuts[k + 1].inner <= band.cuts[k].inner + 2 * kSame ||
            band.cuts[k + 1].outer <= band.cuts[k].outer + 2 * kSame)
            return false;
    }
    if (band.cuts.size() > 1) {
        const Cut& first = band.cuts.front();
        const Cut& last = band.cuts.back();
        if (first.inner + kTurn <= last.inner + 2 * kSame ||
            first.outer + kTurn <= last.outer + 2 * kSame)
            return false;
    }
    for (Cut& cut : band.cuts) {
        cut.inner = normalised(cut.inner);
        cut.outer = normalised(cut.outer);
        m_angles[inner].push_back(cut.inner);
        m_angles[outer].push_back(cut.outer);
    }
    m_bands.push_back(std::move(band));
    return true;
}

std::uint32_t ModelBuilder::Point(double x, double y, double z) {
    m_mesh.vertices.push_back(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    return static_cast<std::uint32_t>(m_mesh.vertices.size() - 1);
}

std::size_t ModelBuilder::IndexOf(int circle, double angle) const {
    const std::vector<double>& angles = m_angles[circle];
    return static_cast<std::size_t>(
               std::lower_bound(angles.begin(), angles.end(), normalised(angle) - kSame) -
               angles.begin()) %
           angles.size();
}

std::uint32_t ModelBuilder::Vertex(int circle, double angle, bool top) {
    const std::vector<double>& angles = m_angles[circle];
    const std::size_t index = IndexOf(circle, angle);
    const auto key = std::make_tuple(circle, index, top);
    if (const auto found = m_vertexOf.find(key); found != m_vertexOf.end())
        return found->second;
    const double r = m_radii[circle];
    const double a = angles[index];
    const std::uint32_t v = Point(r * std::sin(a), r * std::cos(a),
                                  top ? m_size.base + m_size.wallHeight : m_size.base);
    m_vertexOf.emplace(key, v);
    return v;
}

// Adds the triangle turned so that its normal points along (nx, ny, nz).
void ModelBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, double nx, double ny,
                            double nz) {
    const ModelVertex& p = m_mesh.vertices[a];
    const ModelVertex& q = m_mesh.vertices[b];
    const ModelVertex& s = m_mesh.vertices[c];
    const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
    const double vx = s.x - p.x, vy = s.y - p.y, vz = s.z - p.z;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    if (cx * nx + cy * ny + cz * nz < 0)
        std::swap(b, c);
    m_mesh.triangles.push_back({a, b, c});
}

void ModelBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                        double nx, double ny, double nz) {
    Triangle(a, b, c, nx, ny, nz);
    Triangle(a, c, d, nx, ny, nz);
}

std::vector<double> ModelBuilder::Run(int circle, double a, double b, bool whole) const {
    const std::vector<double>& angles = m_angles[circle];
    const std::size_t first = IndexOf(circle, a);
    const std::size_t last = IndexOf(circle, b);
    std::vector<double> run{angles[first]};
    for (std::size_t k = first;;) {
        const std::size_t next = (k + 1) % angles.size();
        double angle = angles[next];
        while (angle <= run.back())
            angle += kTurn;
        run.push_back(angle);
        k = next;
        if (k == last && (!whole || run.size() > 2 || angles.size() == 1))
            break;
    }
    return run;
}

// Triangles between a run of the inner circle and one of the outer, both clockwise and
// starting and ending across from each other, at the floor's height or the walls'.
void ModelBuilder::Ladder(int inner, std::vector<double> in, int outer, std::vector<double> out,
                          bool top, bool down) {
    std::size_t i = 0, j = 0;
    const double in0 = in.front(), out0 = out.front();
    const double inSpan = in.back() - in0, outSpan = out.back() - out0;
    const auto where = [](double angle, double start, double span) {
        return span > 0 ? (angle - start) / span : 0;
    };
    while (i + 1 < in.size() || j + 1 < out.size()) {
        const bool stepIn = j + 1 >= out.size() ||
                            (i + 1 < in.size() &&
                             where(in[i + 1], in0, inSpan) <= where(out[j + 1], out0, outSpan));
        const std::uint32_t a = Vertex(inner, normalised(in[i]), top);
        const std::uint32_t b = Vertex(outer, normalised(out[j]), top);
        const double up = down ? -1 : 1;
        if (stepIn) {
            Triangle(a, Vertex(inner, normalised(in[i + 1]), top), b, 0, 0, up);
            ++i;
        } else {
            Triangle(a, Vertex(outer, normalised(out[j + 1]), top), b, 0, 0, up);
            ++j;
        }
    }
}

void ModelBuilder::BandFace(int inner, const std::vector<double>& in, int outer,
                            const std::vector<double>& out, bool wall) {
    if (m_piece == ModelPiece::Walls) {
        if (!wall)
            return;
        Ladder(inner, in, outer, out, false, true);
    }
    Ladder(inner, in, outer, out, wall);
}

bool ModelBuilder::HoledRim(int posts, int rim) {
    const double r = m_radii[rim];
    const double hole = *m_size.hole / 2;
    // On the line from the centre up through the exit, in the middle of the rim.
    const double holeY = r - m_size.Rim() / 2;
    const double most = m_tolerance >= hole ? 1.0 : 2 * std::acos(1 - m_tolerance / hole);
    const int count = std::max(16, static_cast<int>(std::ceil(kTurn / most)));
    std::vector<OutlinePoint> holeRing;
    for (int k = 0; k < count; ++k) {
        const double a = kTurn * k / count;
        holeRing.push_back({hole * std::sin(a), holeY + hole * std::cos(a)});
    }
    // Each level's vertices by their points, which the triangles give back bit for bit.
    std::map<std::pair<double, double>, std::uint32_t> top, bottom;
    const auto circleRing = [&](int circle, std::map<std::pair<double, double>, std::uint32_t>& at,
                                bool low) {
        std::vector<OutlinePoint> ring;
        const double radius = m_radii[circle];
        for (const double a : m_angles[circle]) {
            const OutlinePoint p{radius * std::sin(a), radius * std::cos(a)};
            ring.push_back(p);
            at[{p.x, p.y}] = low ? Point(p.x, p.y, 0) : Vertex(circle, a, false);
        }
        return ring;
    };
    const auto holeVertices = [&](std::map<std::pair<double, double>, std::uint32_t>& at,
                                  double z) {
        std::vector<std::uint32_t> vertices;
        for (const OutlinePoint& p : holeRing)
            vertices.push_back(at[{p.x, p.y}] = Point(p.x, p.y, z));
        return vertices;
    };
    // Rising angles run clockwise seen from above: the edges' rings are turned round.
    const auto turned = [](std::vector<OutlinePoint> ring) {
        std::reverse(ring.begin(), ring.end());
        return ring;
    };
    const OutlinePolygon floor{turned(circleRing(rim, top, false)),
                               {circleRing(posts, top, false), holeRing}};
    const std::vector<std::uint32_t> holeTop = holeVertices(top, m_size.base);
    const OutlinePolygon underside{turned(circleRing(rim, bottom, true)), {holeRing}};
    const std::vector<std::uint32_t> holeBottom = holeVertices(bottom, 0);
    const auto cover = [&](const OutlinePolygon& polygon,
                           std::map<std::pair<double, double>, std::uint32_t>& at, double nz) {
        const auto triangles = TrianglesOf(polygon);
        for (const auto& t : triangles) {
            const auto a = at.find({t[0].x, t[0].y}), b = at.find({t[1].x, t[1].y}),
                       c = at.find({t[2].x, t[2].y});
            if (a == at.end() || b == at.end() || c == at.end())
                return false;
            Triangle(a->second, b->second, c->second, 0, 0, nz);
        }
        return !triangles.empty();
    };
    if (!cover(floor, top, 1) || !cover(underside, bottom, -1))
        return false;
    // The hole's side faces in towards its middle.
    for (int k = 0; k < count; ++k) {
        const int next = (k + 1) % count;
        const double mid = kTurn * (k + 0.5) / count;
        Quad(holeBottom[k], holeBottom[next], holeTop[next], holeTop[k], -std::sin(mid),
             -std::cos(mid), 0);
    }
    // The disc's edge.
    const std::vector<double>& edge = m_angles[rim];
    for (std::size_t k = 0; k < edge.size(); ++k) {
        const std::size_t next = (k + 1) % edge.size();
        const double mid =
            edge[k] + (next == 0 ? kTurn - edge[k] + edge[0] : edge[next] - edge[k]) / 2;
        const OutlinePoint p{r * std::sin(edge[k]), r * std::cos(edge[k])};
        const OutlinePoint q{r * std::sin(edge[next]), r * std::cos(edge[next])};
        Quad(bottom[{p.x, p.y}], bottom[{q.x, q.y}], Vertex(rim, edge[next], false),
             Vertex(rim, edge[k], false), std::sin(mid), std::cos(mid), 0);
    }
    return true;
}

bool ModelBuilder::WallAt(const Band& band, double angle, bool atInner) const {
    if (band.cuts.empty())
        return band.wall;
    // The state after the nearest cut before the angle, going round.
    bool wall = band.cuts.back().wallAfter;
    double nearest = kTurn + 1;
    for (const Cut& cut : band.cuts) {
        const double d = normalised(angle - (atInner ? cut.inner : cut.outer));
        if (d < nearest) {
            nearest = d;
            wall = cut.wallAfter;
        }
    }
    return wall;
}

std::optional<ModelMesh> ModelBuilder::Build() {
    const int first = m_grid.FirstRing();
    const int last = m_grid.rings - 1;
    const double half = m_wall / 2;
    const auto ringRadius = [&](int r) { return r * m_ringWidth; };
    const int units = m_grid.units;

    // The circles, inside out: round each ring's inner wall, then the posts' ends and the rim.
    const int centre = AddCircle(ringRadius(first) - half);
    std::vector<int> inside(last + 1), outside(last + 1);
    for (int r = first; r <= last; ++r) {
        inside[r] = r == first ? centre : AddCircle(ringRadius(r) - half);
        outside[r] = AddCircle(ringRadius(r) + half);
    }
    const int posts = AddCircle(ringRadius(last) + m_ringWidth / 2);
    const int rim = AddCircle(m_size.diameter / 2);
    m_angles.assign(m_radii.size(), {});
    // Enough points on each circle to keep its chords within the tolerance.
    for (std::size_t c = 0; c < m_radii.size(); ++c) {
        const double r = m_radii[c];
        const double most = m_tolerance >= r ? 1.0 : 2 * std::acos(1 - m_tolerance / r);
        const int count = std::max(16, static_cast<int>(std::ceil(kTurn / most)));
        for (int k = 0; k < count; ++k)
            m_angles[c].push_back(kTurn * k / count);
    }

    for (int r = first; r <= last; ++r) {
        // The wall round ring r's inner edge, with the radial walls that meet it.
        std::vector<int> events;
        for (int u = 0; u < units; ++u) {
            const bool changes = m_grid.arc[r][u] != m_grid.arc[r][(u + units - 1) % units];
            const bool meets = m_grid.radial[r][u] || (r > 0 && m_grid.radial[r - 1][u]) ||
                               (r == last && m_grid.jamb[u]);
            if (changes || meets)
                events.push_back(u);
        }
        std::vector<char> junction, stretch;
        for (const int u : events) {
            junction.push_back(m_grid.radial[r][u] || (r > 0 && m_grid.radial[r - 1][u]) ||
                               (r == last && m_grid.jamb[u]) || m_grid.arc[r][u] ||
                               m_grid.arc[r][(u + units - 1) % units]);
            stretch.push_back(m_grid.arc[r][u]);
        }
        // The centre's wall: its entrance as wide on the centre's side as on the ring's.
        if (!AddBand(inside[r], outside[r], events, junction, stretch, m_grid.arc[r][0],
                     r == first))
            return std::nullopt;
        // The radial walls across ring r, or the exit's posts beyond the boundary.
        events.clear();
        for (int u = 0; u < units; ++u) {
            if (r < last ? m_grid.radial[r][u] : m_grid.jamb[u])
                events.push_back(u);
        }
        junction.assign(events.size(), 1);
        stretch.assign(events.size(), 0);
        if (!AddBand(outside[r], r < last ? inside[r + 1] : posts, events, junction, stretch,
                     r == first))
            return std::nullopt;
    }
    for (std::vector<double>& angles : m_angles) {
        std::sort(angles.begin(), angles.end());
        angles.erase(std::unique(angles.begin(), angles.end(),
                                 [](double a, double b) { return b - a < kSame; }),
                     angles.end());
        while (angles.size() > 1 && angles.front() + kTurn - angles.back() < kSame)
            angles.pop_back();
    }

    // The tops of the bands, cell by cell, and the walls' sides along the cuts.
    for (const Band& band : m_bands) {
        if (band.cuts.empty()) {
            const double a = m_angles[band.innerCircle].front();
            const double b = m_angles[band.outerCircle].front();
            BandFace(band.innerCircle, Run(band.innerCircle, a, a, true), band.outerCircle,
                     Run(band.outerCircle, b, b, true), band.wall);
            continue;
        }
        const std::size_t n = band.cuts.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Cut& from = band.cuts[k];
            const Cut& to = band.cuts[(k + 1) % n];
            BandFace(band.innerCircle, Run(band.innerCircle, from.inner, to.inner, n == 1),
                     band.outerCircle, Run(band.outerCircle, from.outer, to.outer, n == 1),
                     from.wallAfter);
            // The cut's side faces the floor: clockwise past it when the wall comes before.
            const double mid = (from.inner + from.outer) / 2;
            const double sign = from.wallAfter ? -1 : 1;
            Quad(Vertex(band.innerCircle, from.inner, false),
                 Vertex(band.outerCircle, from.outer, false),
                 Vertex(band.outerCircle, from.outer, true),
                 Vertex(band.innerCircle, from.inner, true), sign * std::cos(mid),
                 -sign * std::sin(mid), 0);
        }
    }

    // The walls' sides along the circles, wherever wall meets floor across one.
    std::vector<const Band*> below(m_radii.size(), nullptr), above(m_radii.size(), nullptr);
    for (const Band& band : m_bands) {
        above[band.innerCircle] = &band;
        below[band.outerCircle] = &band;
    }
    for (std::size_t c = 0; c < m_radii.size(); ++c) {
        const std::vector<double>& angles = m_angles[c];
        for (std::size_t k = 0; k < angles.size(); ++k) {
            const double a = angles[k];
            const double b = k + 1 < angles.size() ? angles[k + 1] : angles[0] + kTurn;
            const double mid = normalised((a + b) / 2);
            const bool in = below[c] && WallAt(*below[c], mid, false);
            const bool out = above[c] && WallAt(*above[c], mid, true);
            if (in == out)
                continue;
            const double sign = in ? 1 : -1;
            const int circle = static_cast<int>(c);
            Quad(Vertex(circle, a, false), Vertex(circle, normalised(b), false),
                 Vertex(circle, normalised(b), true), Vertex(circle, a, true), sign * std::sin(mid),
                 sign * std::cos(mid), 0);
        }
    }

    if (m_piece == ModelPiece::Walls)
        return std::move(m_mesh);
    // The open centre and the floor between the posts and the rim.
    const std::uint32_t middle = Point(0, 0, m_size.base);
    const std::vector<double>& round = m_angles[centre];
    for (std::size_t k = 0; k < round.size(); ++k)
        Triangle(middle, Vertex(centre, round[k], false),
                 Vertex(centre, round[(k + 1) % round.size()], false), 0, 0, 1);
    if (m_size.hole) {
        if (!HoledRim(posts, rim))
            return std::nullopt;
        return std::move(m_mesh);
    }
    Ladder(posts, Run(posts, m_angles[posts].front(), 0, true), rim,
           Run(rim, m_angles[rim].front(), 0, true), false);

    // The disc's edge and its underside.
    const std::vector<double>& edge = m_angles[rim];
    const double r = m_radii[rim];
    std::vector<std::uint32_t> low;
    for (const double a : edge)
        low.push_back(Point(r * std::sin(a), r * std::cos(a), 0));
    const std::uint32_t bottom = Point(0, 0, 0);
    for (std::size_t k = 0; k < edge.size(); ++k) {
        const std::size_t next = (k + 1) % edge.size();
        const double mid =
            edge[k] + (next == 0 ? kTurn - edge[k] + edge[0] : edge[next] - edge[k]) / 2;
        Quad(low[k], low[next], Vertex(rim, edge[next], false), Vertex(rim, edge[k], false),
             std::sin(mid), std::cos(mid), 0);
        Triangle(bottom, low[k], low[next], 0, 0, -1);
    }
    return std::move(m_mesh);
}

// Adds the triangle turned so that its normal points along (nx, ny, nz).
void addTriangle(ModelMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, double nx,
                 double ny, double nz) {
    const ModelVertex& p = mesh.vertices[a];
    const ModelVertex& q = mesh.vertices[b];
    const ModelVertex& s = mesh.vertices[c];
    const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
    const double vx = s.x - p.x, vy = s.y - p.y, vz = s.z - p.z;
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    if (cx * nx + cy * ny + cz * nz < 0)
        std::swap(b, c);
    mesh.triangles.push_back({a, b, c});
}

// Adds closed solids that stand upright on the polygons from z0 to z1; false when one cannot
// be triangulated.
bool addPrisms(ModelMesh& mesh, const std::vector<OutlinePolygon>& polygons, double z0, double z1) {
    for (const OutlinePolygon& polygon : polygons) {
        const auto triangles = TrianglesOf(polygon);
        if (triangles.empty())
            return false;
        std::map<std::pair<double, double>, std::uint32_t> low;
        const auto add = [&mesh](const OutlinePoint& p, double z) {
            mesh.vertices.push_back(
                {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(z)});
            return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
        };
        std::vector<const std::vector<OutlinePoint>*> rings{&polygon.outer};
        for (const auto& hole : polygon.holes)
            rings.push_back(&hole);
        for (const auto* ring : rings) {
            for (const OutlinePoint& p : *ring) {
                low[{p.x, p.y}] = add(p, z0);
                add(p, z1);
            }
        }
        // Each point's upper vertex follows its lower one.
        const auto at = [&low](const OutlinePoint& p, bool high) {
            const auto found = low.find({p.x, p.y});
            return found == low.end() ? std::optional<std::uint32_t>()
                                      : std::optional<std::uint32_t>(found->second + high);
        };
        for (const auto& t : triangles) {
            for (const bool high : {false, true}) {
                const auto a = at(t[0], high), b = at(t[1], high), c = at(t[2], high);
                if (!a || !b || !c)
                    return false;
                addTriangle(mesh, *a, *b, *c, 0, 0, high ? 1 : -1);
            }
        }
        // The sides face out of the solid: to the right going round a ring as the polygon
        // gives it, its outer boundary counter-clockwise and its holes clockwise.
        for (const auto* ring : rings) {
            for (std::size_t k = 0; k < ring->size(); ++k) {
                const OutlinePoint& p = (*ring)[k];
                const OutlinePoint& q = (*ring)[(k + 1) % ring->size()];
                const double nx = q.y - p.y, ny = p.x - q.x;
                addTriangle(mesh, *at(p, false), *at(q, false), *at(q, true), nx, ny, 0);
                addTriangle(mesh, *at(p, false), *at(q, true), *at(p, true), nx, ny, 0);
            }
        }
    }
    return true;
}

// Enough points round a circle of radius to keep its chords within tolerance of it.
int pointsRound(double radius, double tolerance) {
    const double most = tolerance >= radius ? 1.0 : 2 * std::acos(1 - tolerance / radius);
    return std::max(16, static_cast<int>(std::ceil(kTurn / most)));
}

// The circle counter-clockwise seen from above, as a polygon's outer boundary runs, or
// clockwise as a hole's does.
std::vector<OutlinePoint> circle(double x, double y, double radius, int count, bool clockwise) {
    std::vector<OutlinePoint> ring;
    for (int k = 0; k < count; ++k) {
        const double a = kTurn * k / count * (clockwise ? 1 : -1);
        ring.push_back({x + radius * std::sin(a), y + radius * std::cos(a)});
    }
    return ring;
}

// The disc alone, with its hole: what the model's floor is as a part of its own.
std::optional<ModelMesh> floorPart(const ModelSize& size, double tolerance) {
    const double r = size.diameter / 2;
    OutlinePolygon disc{circle(0, 0, r, pointsRound(r, tolerance), false), {}};
    if (size.hole) {
        const double hole = *size.hole / 2;
        disc.holes.push_back(
            circle(0, r - size.Rim() / 2, hole, pointsRound(hole, tolerance), true));
    }
    ModelMesh mesh;
    if (!addPrisms(mesh, {disc}, 0, size.base))
        return std::nullopt;
    return mesh;
}

// Keeps the lines of the solution's steps, in logical units, as polylines.
class RouteLines : public CDC {
public:
    std::vector<std::vector<OutlinePoint>> lines;

protected:
    void DrawLine(CPoint from, CPoint to, const CPen&) override {
        if (lines.empty() || from != m_last)
            lines.push_back({{double(from.x), double(from.y)}});
        lines.back().push_back({double(to.x), double(to.y)});
        m_last = to;
    }

private:
    CPoint m_last;
};

} // namespace

std::optional<ModelMesh> BuildRouteRidge(const CMaze& maze, const MazeStyle& style,
                                         const ModelSize& size, double tolerance) {
    const double scale = ModelScale(maze, size);
    if (maze.m_nPathLen <= 0 || !(scale > 0))
        return std::nullopt;
    RouteLines route;
    CPen pen(PS_SOLID, 1, 0);
    for (int k = 0; k < maze.m_nPathLen; ++k)
        DrawStep(maze, k, &route, RingWidth(maze), UnitAngle(maze), &pen, &pen);
    const double width = FinenessOf(maze, style, size).passage / 2;
    // The step out through the exit ends with the exit's posts, clear of the rim and its hole.
    const double farthest = (maze.m_nRings - 0.5) * RingWidth(maze) * scale - width / 2;
    for (auto& line : route.lines) {
        for (OutlinePoint& p : line) {
            p = {p.x * scale, p.y * scale};
            if (const double r = std::hypot(p.x, p.y); r > farthest)
                p = {p.x * farthest / r, p.y * farthest / r};
        }
    }
    const double height = std::min(ROUTE_RIDGE_HEIGHT, size.wallHeight / 2);
    ModelMesh mesh;
    if (!addPrisms(mesh, SnappedToGrid(LinesOutline(route.lines, width, tolerance), 1e-4),
                   size.base, size.base + height))
        return std::nullopt;
    return mesh;
}

std::optional<ModelMesh> BuildMazeModel(const CMaze& maze, const MazeStyle& style,
                                        const ModelSize& size, double tolerance, ModelPiece piece) {
    const double scale = ModelScale(maze, size);
    if (scale <= 0)
        return std::nullopt;
    if (piece == ModelPiece::Floor)
        return floorPart(size, tolerance);
    ModelBuilder builder(maze, ModelWallWidth(maze, style, size), RingWidth(maze) * scale, size,
                         tolerance, piece);
    return builder.Build();
}
