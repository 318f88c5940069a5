#pragma once

#include <QString>

#include <optional>

// The best time of each maze solved in a game, kept in the program's settings under its name
// ("5-1234", "r30-77") for the MAX_MAZES mazes solved most recently.
namespace BestTimes {

constexpr int MAX_MAZES = 200;

// The best time of the maze so far, in milliseconds; none when it was never solved (or was
// forgotten among older ones).
std::optional<qint64> Best(const QString& maze);

// Records a solved game's time: the maze becomes the most recent, keeping the shorter of its
// times, and the oldest beyond MAX_MAZES are forgotten. Returns the best time before this one.
std::optional<qint64> Record(const QString& maze, qint64 milliseconds);

} // namespace BestTimes
