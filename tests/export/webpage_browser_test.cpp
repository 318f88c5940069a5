#include "childprocess.h"
#include "files.h"

#include "maze.h"
#include "mazegame.h"
#include "mazetitle.h"
#include "picturefile.h"
#include "webpage.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

// The page played in headless Chromium by tests/export/webpage_play.py, with what the window's
// game does on the same maze as the measure of what the page should do.

namespace {

constexpr std::array<MazeGame::Key, 4> kKeys = {MazeGame::Key::Up, MazeGame::Key::Down,
                                                MazeGame::Key::Left, MazeGame::Key::Right};
constexpr const char* kKeyNames[] = {"Up", "Down", "Left", "Right"};
// The cells of the way out that the drags go along.
constexpr int kDragCells = 7;

QJsonArray cellJson(GameCell cell) {
    return QJsonArray{cell.pos, cell.ring};
}

QJsonValue cellJson(const std::optional<GameCell>& cell) {
    return cell ? QJsonValue(cellJson(*cell)) : QJsonValue(QJsonValue::Null);
}

QJsonArray cellsJson(const std::vector<GameCell>& cells) {
    QJsonArray array;
    for (const GameCell& cell : cells)
        array.append(cellJson(cell));
    return array;
}

// A game whose marker stands on cell, having come from cameFrom when given.
MazeGame gameAt(const CMaze& maze, GameCell cell, std::optional<GameCell> cameFrom) {
    MazeGame game;
    game.Start(maze);
    game.m_trail = {cameFrom.value_or(cell)};
    if (cameFrom) {
        EXPECT_TRUE(game.MoveTo(maze, cell));
    }
    return game;
}

// The cells the marker can stand on before the game ends: the carvable ones and the start.
std::vector<GameCell> playableCells(const CMaze& maze) {
    MazeGame game;
    game.Start(maze);
    std::vector<GameCell> cells;
    if (game.Marker().ring > maze.m_nRings - 2)
        cells.push_back(game.Marker());
    for (int ring = 2; ring <= maze.m_nRings - 2; ++ring) {
        for (int pos = 0; pos < maze.m_nUnits; pos += maze.m_nSpan[ring])
            cells.push_back({pos, ring});
    }
    return cells;
}

// What the page is asked to do, and what the window's game does in its place.
struct Plan {
    QJsonObject json;
    QJsonArray expectedTargets;
    QJsonArray expectedWays;
    int keys = 0;
    GameCell wallCell;
    int wallMoves = 0;
    GameCell dragMarker;
    int dragMoves = 0;
};

Plan planFor(const CMaze& maze) {
    Plan plan;
    // Every key from every cell, and from the cells with more open neighbours than keys after
    // coming from each of them.
    QJsonArray targets;
    QJsonArray ways;
    for (const GameCell& cell : playableCells(maze)) {
        std::vector<std::optional<GameCell>> cameFrom = {std::nullopt};
        const std::vector<GameCell> open = MazeGame::OpenNeighbors(maze, cell);
        if (open.size() > kKeys.size())
            cameFrom.insert(cameFrom.end(), open.begin(), open.end());
        for (const std::optional<GameCell>& from : cameFrom) {
            const MazeGame game = gameAt(maze, cell, from);
            for (std::size_t k = 0; k < kKeys.size(); ++k) {
                targets.append(QJsonObject{
                    {"cell", cellJson(cell)}, {"cameFrom", cellJson(from)}, {"key", kKeyNames[k]}});
                plan.expectedTargets.append(cellJson(game.KeyTarget(maze, kKeys[k])));
            }
        }
        MazeGame game = gameAt(maze, cell, std::nullopt);
        ways.append(cellJson(cell));
        plan.expectedWays.append(cellsJson(game.Hint(maze)));
    }

    // The keys along the solution path, and the first key on the way that leads nowhere.
    QJsonArray keys;
    QJsonObject wall;
    MazeGame game;
    game.Start(maze);
    for (int k = 1; k < maze.m_nPathLen; ++k) {
        const GameCell next{maze.m_path[k].pos, maze.m_path[k].ring};
        for (std::size_t key = 0; key < kKeys.size() && wall.isEmpty(); ++key) {
            if (!game.KeyTarget(maze, kKeys[key])) {
                wall = {{"after", k - 1}, {"key", kKeyNames[key]}};
                plan.wallCell = game.Marker();
                plan.wallMoves = game.m_nMoves;
            }
        }
        const auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](MazeGame::Key key) {
            return game.KeyTarget(maze, key) == next;
        });
        EXPECT_NE(key, kKeys.end()) << "no key to step " << k;
        if (key == kKeys.end())
            break;
        keys.append(kKeyNames[key - kKeys.begin()]);
        game.MoveToward(maze, *key);
    }
    EXPECT_EQ(game.m_nState, MazeGame::GAME_SOLVED);
    EXPECT_FALSE(wall.isEmpty()) << "no key leads into a wall on the way";
    plan.keys = static_cast<int>(keys.size());

    // A drag through the centres of the first cells of the way out.
    QJsonArray drag;
    MazeGame dragged;
    dragged.Start(maze);
    for (int k = 0; k < kDragCells; ++k) {
        const GamePoint p =
            MazeGame::CellCentre(maze, GameCell{maze.m_path[k].pos, maze.m_path[k].ring});
        drag.append(QJsonArray{p.x, p.y});
        if (k == 0)
            dragged.Press(maze, p);
        else
            dragged.Drag(maze, p);
    }
    dragged.Release();
    plan.dragMarker = dragged.Marker();
    plan.dragMoves = dragged.m_nMoves;

    plan.json = QJsonObject{{"targets", targets}, {"ways", ways}, {"keys", keys},  {"wall", wall},
                            {"drag", drag},       {"width", 900}, {"height", 1000}};
    return plan;
}

// The pixels of an image that hold ink: wall or path, not the white ground.
std::vector<bool> inkOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> ink(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            ink[static_cast<std::size_t>(y) * rgb.width() + x] = qGray(rgb.pixel(x, y)) < 200;
    }
    return ink;
}

// The share of the ink of one drawing that has ink of the other at most two pixels away, the
// lesser of the two ways round: 1 for the same drawing, less the more two drawings of one size
// differ.
double sameDrawing(const QImage& a, const QImage& b) {
    constexpr int kNear = 2;
    const int side = a.width();
    const std::vector<bool> inkA = inkOf(a);
    const std::vector<bool> inkB = inkOf(b);
    const auto covered = [side](const std::vector<bool>& from, const std::vector<bool>& in) {
        int inked = 0;
        int near = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (!from[static_cast<std::size_t>(y) * side + x])
                    continue;
                ++inked;
                bool found = false;
                for (int v = std::max(0, y - kNear); v <= std::min(side - 1, y + kNear) && !found;
                     ++v) {
                    for (int u = std::max(0, x - kNear);
                         u <= std::min(side - 1, x + kNear) && !found; ++u)
                        found = in[static_cast<std::size_t>(v) * side + u];
                }
                near += found ? 1 : 0;
            }
        }
        return inked ? static_cast<double>(near) / inked : 0.0;
    };
    return std::min(covered(inkA, inkB), covered(inkB, inkA));
}

QImage pngOf(const CMaze& maze, const MazeId& id, int side) {
    PictureOutput output;
    output.format = PictureFormat::Png;
    output.pixels = side;
    return QImage::fromData(PictureFileBytes(MazePicture(maze, false, MazeTitle(id)), output));
}

GameCell markerOf(const QJsonObject& state) {
    const QJsonObject m = state[QLatin1String("marker")].toObject();
    return {m[QLatin1String("pos")].toInt(), m[QLatin1String("ring")].toInt()};
}

QJsonArray cellsOf(const QJsonArray& ways) {
    QJsonArray out;
    for (const QJsonValue way : ways) {
        QJsonArray cells;
        for (const QJsonValue c : way.toArray()) {
            const QJsonObject o = c.toObject();
            cells.append(QJsonArray{o[QLatin1String("pos")], o[QLatin1String("ring")]});
        }
        out.append(cells);
    }
    return out;
}

QJsonArray targetsOf(const QJsonArray& targets) {
    QJsonArray out;
    for (const QJsonValue t : targets) {
        if (t.isNull()) {
            out.append(QJsonValue::Null);
            continue;
        }
        const QJsonObject o = t.toObject();
        out.append(QJsonArray{o[QLatin1String("pos")], o[QLatin1String("ring")]});
    }
    return out;
}

} // namespace

// A braided maze, whose loops give cells of five open neighbours and several shortest ways,
// played in the browser from its file:// address: every key moves as the window's game moves,
// every hint shows the window's next cells, the keys of the way out solve it and a key into a
// wall leaves the marker where it was; drags by mouse and by finger walk the same cells as in
// the window; it prints the maze without the game, fits a phone's screen, loads nothing else and
// keeps nothing, and it looks like the PNG export.
TEST(WebPageInBrowser, PlaysAsTheWindowsGameAndLooksLikeThePng) {
    const QString python = QStringLiteral(GYRELITH_CHECK_PYTHON);
    if (python.isEmpty())
        GTEST_SKIP() << "Python 3 is needed to drive the browser";
    const MazeId id{12, 36, Carving::HuntAndKill, 30};
    CMaze maze;
    MakeMaze(maze, id, true);

    const QString out = QStringLiteral(GYRELITH_WEBPAGE_OUT);
    QDir(out).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(out));
    const QString page = out + QStringLiteral("/maze.html");
    WriteFileBytes(page, WebPageBytes(maze, id, MazeStyle()));
    const Plan plan = planFor(maze);
    const QString planFile = out + QStringLiteral("/plan.json");
    WriteFileBytes(planFile, QJsonDocument(plan.json).toJson(QJsonDocument::Compact));

    const ChildResult played =
        RunChild(python, {QStringLiteral(GYRELITH_WEBPAGE_PLAY), page, planFile, out}, 120000);
    if (played.exited && played.exitCode == 77)
        GTEST_SKIP() << played.out.trimmed().toStdString();
    ASSERT_TRUE(played.Succeeded()) << played.out.toStdString() << played.err.toStdString();
    const QJsonObject result =
        QJsonDocument::fromJson(ReadFileBytes(out + QStringLiteral("/result.json"))).object();
    const auto text = [&](const char* key) { return result[QLatin1String(key)].toString(); };
    const auto state = [&](const char* key) { return result[QLatin1String(key)].toObject(); };

    EXPECT_EQ(text("name"), MazeName(id));
    EXPECT_EQ(text("footer"), QLatin1String("Made with Gyrelith"));
    EXPECT_EQ(text("status"), QLatin1String("Playing: 0:00, 0 moves"));

    EXPECT_EQ(targetsOf(result[QLatin1String("targets")].toArray()), plan.expectedTargets);
    EXPECT_EQ(cellsOf(result[QLatin1String("ways")].toArray()), plan.expectedWays);

    const QJsonObject wall = state("wall");
    const QJsonObject before = wall[QLatin1String("before")].toObject();
    const QJsonObject after = wall[QLatin1String("after")].toObject();
    EXPECT_EQ(markerOf(before), plan.wallCell);
    EXPECT_EQ(markerOf(after), plan.wallCell) << "the marker passed a wall";
    EXPECT_EQ(after[QLatin1String("moves")].toInt(), plan.wallMoves);

    const QJsonObject solved = state("played");
    EXPECT_EQ(solved[QLatin1String("state")].toString(), QLatin1String("solved"));
    EXPECT_EQ(solved[QLatin1String("moves")].toInt(), plan.keys);
    EXPECT_EQ(markerOf(solved), MazeGame::ExitCell(maze));
    EXPECT_TRUE(text("playedStatus").startsWith(QLatin1String("Solved in 0:")))
        << text("playedStatus").toStdString();
    EXPECT_TRUE(text("playedStatus").endsWith(QStringLiteral(" with %1 moves").arg(plan.keys)))
        << text("playedStatus").toStdString();
    EXPECT_EQ(state("afterSolved")[QLatin1String("moves")].toInt(), plan.keys)
        << "a solved game moves no more";

    const QJsonObject drags = state("drags");
    for (const char* kind : {"mouse", "touch"}) {
        SCOPED_TRACE(kind);
        const QJsonObject dragged = drags[QLatin1String(kind)].toObject();
        EXPECT_EQ(markerOf(dragged), plan.dragMarker);
        EXPECT_EQ(dragged[QLatin1String("moves")].toInt(), plan.dragMoves);
        EXPECT_EQ(plan.dragMoves, kDragCells - 1);
    }

    EXPECT_EQ(state("hint")[QLatin1String("hints")].toInt(), 1);
    EXPECT_TRUE(state("hint")[QLatin1String("hintShown")].toBool());
    EXPECT_FALSE(state("hintLater")[QLatin1String("hintShown")].toBool()) << "after 3 seconds";
    EXPECT_EQ(state("hintLater")[QLatin1String("hints")].toInt(), 1);
    EXPECT_TRUE(state("solution")[QLatin1String("solutionShown")].toBool());
    EXPECT_EQ(state("solution")[QLatin1String("state")].toString(), QLatin1String("given up"));

    const QJsonObject print = state("print");
    for (const char* part : {"#maze", "#name", "footer"})
        EXPECT_TRUE(print[QLatin1String(part)].toBool()) << part << " is not printed";
    for (const char* part : {"nav", "#status", "#marker", "#trail"})
        EXPECT_FALSE(print[QLatin1String(part)].toBool()) << part << " is printed";

    const QJsonObject phone = state("phone");
    EXPECT_EQ(phone[QLatin1String("ratio")].toInt(), 3);
    EXPECT_LE(phone[QLatin1String("scrollWidth")].toInt(), phone[QLatin1String("width")].toInt());
    EXPECT_LE(phone[QLatin1String("scrollHeight")].toInt(), phone[QLatin1String("height")].toInt());
    const QJsonArray box = phone[QLatin1String("box")].toArray();
    EXPECT_GE(std::min(box[0].toDouble(), box[1].toDouble()), 380) << "the maze fills the width";

    EXPECT_EQ(result[QLatin1String("resources")].toInt(-1), 0) << "the page loaded another file";
    EXPECT_EQ(result[QLatin1String("kept")].toInt(-1), 0) << "the page kept something";
    EXPECT_TRUE(result[QLatin1String("console")].toArray().isEmpty())
        << QJsonDocument(result[QLatin1String("console")].toArray()).toJson().toStdString();

    // The maze as the page shows it, against the PNG export of the same maze and of another.
    const QImage shot(out + QStringLiteral("/page.png"));
    ASSERT_FALSE(shot.isNull());
    const int side = std::min(shot.width(), shot.height());
    ASSERT_GT(side, 300);
    const QImage square =
        shot.copy((shot.width() - side) / 2, (shot.height() - side) / 2, side, side);
    CMaze other;
    const MazeId otherId{id.cellRings, id.seed + 1, id.carving, id.braid};
    MakeMaze(other, otherId);
    const double same = sameDrawing(square, pngOf(maze, id, side));
    const double different = sameDrawing(square, pngOf(other, otherId, side));
    EXPECT_GT(same, 0.98) << "against another maze: " << different;
    EXPECT_LT(different, 0.9) << "against the same maze: " << same;
}
