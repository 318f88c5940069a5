#include "mazemodel.h"

#include "mazegeometry.h"
#include "mazestyle.h"
#include "modelfineness.h"
#include "wallgrid.h"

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
    ModelBuilder(const CMaze& maze, double scale, double wall, double ringWidth,
                 const ModelSize& size, double tolerance)
        : m_grid(maze), m_scale(scale), m_wall(wall), m_ringWidth(ringWidth), m_size(size),
          m_tolerance(tolerance) {}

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
    void Ladder(int inner, std::vector<double> in, int outer, std::vector<double> out, bool top);
    bool WallAt(const Band& band, double angle, bool atInner) const;

    WallGrid m_grid;
    double m_scale;
    double m_wall;
    double m_ringWidth;
    ModelSize m_size;
    double m_tolerance;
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
                          bool top) {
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
        if (stepIn) {
            Triangle(a, Vertex(inner, normalised(in[i + 1]), top), b, 0, 0, 1);
            ++i;
        } else {
            Triangle(a, Vertex(outer, normalised(out[j + 1]), top), b, 0, 0, 1);
            ++j;
        }
    }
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
            Ladder(band.innerCircle, Run(band.innerCircle, a, a, true), band.outerCircle,
                   Run(band.outerCircle, b, b, true), band.wall);
            continue;
        }
        const std::size_t n = band.cuts.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Cut& from = band.cuts[k];
            const Cut& to = band.cuts[(k + 1) % n];
            Ladder(band.innerCircle, Run(band.innerCircle, from.inner, to.inner, n == 1),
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

    // The open centre and the floor between the posts and the rim.
    const std::uint32_t middle = Point(0, 0, m_size.base);
    const std::vector<double>& round = m_angles[centre];
    for (std::size_t k = 0; k < round.size(); ++k)
        Triangle(middle, Vertex(centre, round[k], false),
                 Vertex(centre, round[(k + 1) % round.size()], false), 0, 0, 1);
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

} // namespace

std::optional<ModelMesh> BuildMazeModel(const CMaze& maze, const MazeStyle& style,
                                        const ModelSize& size, double tolerance) {
    const double scale = ModelScale(maze, size.diameter);
    if (scale <= 0)
        return std::nullopt;
    ModelBuilder builder(maze, scale, style.WallWidth() * PenScale(maze) * scale,
                         RingWidth(maze) * scale, size, tolerance);
    return builder.Build();
}
