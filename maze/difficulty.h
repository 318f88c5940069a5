#pragma once

#include "mazeid.h"

#include <optional>
#include <string_view>

class CMaze;

// How hard a maze is to solve, as a model of the effort it asks, not a measured solving time.
// Every part is exact. The route is the shortest one from the start cell to the goal cell, as
// WayOut finds it; an opening of a cell is an open passage to a neighbour, or the entrance.
struct MazeDifficulty {
    double score = 0;   // DifficultyScore of the parts below
    int routeCells = 0; // cells on the route, both ends included
    // Changes between moving round a ring and moving in or out, from one move between cells of
    // the route to the next.
    int turns = 0;
    int decisions = 0; // cells on the route, the goal left out, with three or more openings
    int sideCells = 0; // carvable cells off the route
    // The expected number of moves of a walker who starts in the start cell and, until it
    // reaches the goal cell, takes any open passage of the cell it is in with equal chance.
    double walkSteps = 0;
    bool operator==(const MazeDifficulty&) const = default;
};

// One number from the parts of a difficulty, larger for a harder maze of the same recipe:
// the route's cells, plus its turns, plus three for each decision, plus the walker's moves
// per cell of the maze; cells is the number of carvable cells.
double DifficultyScore(const MazeDifficulty& parts, int cells);

// Measures a generated maze; reads it only. A maze whose goal no route reaches has a
// difficulty of zeros but for its side cells.
MazeDifficulty MeasureDifficulty(const CMaze& maze);

// The walker's expected moves from the start cell to the goal cell (MazeDifficulty::walkSteps):
// on a perfect maze the sum over the route's passages of twice the cells that hang behind each,
// less one; with loops the solution of the walker's linear equations, in which the parts that
// hang off by one passage and the corridors between junctions are folded in exactly first.
// 0 when the start is the goal or no route reaches the goal.
double WalkSteps(const CMaze& maze);

// A maze chosen by how hard it is, among DIFFICULTY_CANDIDATES of one recipe.
enum class DifficultyLevel { Any, Easy, Medium, Hard };

// The candidates for one chosen maze: the seeds from a first seed on.
constexpr int DIFFICULTY_CANDIDATES = 64;

// "any", "easy", "medium", "hard"; DifficultyLevelNamed reads them in any case.
std::string_view DifficultyLevelName(DifficultyLevel level);
std::optional<DifficultyLevel> DifficultyLevelNamed(std::string_view text);

// The percentile of the candidates' scores that a level aims at: 10, 50 or 90; 0 for Any.
double DifficultyPercentile(DifficultyLevel level);
// The percentile for maze index (from 0) of count mazes ordered from easy to hard: from the
// 10th for the first to the 90th for the last, evenly between; the 50th for a single maze.
double RampPercentile(int index, int count);

// The maze of first's recipe, with one of the seeds first.seed .. first.seed +
// DIFFICULTY_CANDIDATES - 1 (wrapping at 2^32), whose score is nearest the given percentile
// of the candidates' scores; of two as near, the one with the smaller offset from first.seed.
// The candidates are made and measured on up to threads threads at once (0: one for each
// processor).
MazeId PickByPercentile(const MazeId& first, double percentile, int threads = 0);

// How the mazes of a series, from a first seed on, are chosen: each the next seed, or one of
// its own DIFFICULTY_CANDIDATES seeds chosen by a level, or ramped from easy to hard.
struct MazeSelection {
    DifficultyLevel level = DifficultyLevel::Any;
    bool ramp = false;

    bool Searches() const { return ramp || level != DifficultyLevel::Any; }
    // Maze index (from 0) of count made from first: with no search the maze of seed
    // first.seed + index; otherwise the one PickByPercentile chooses among the seeds from
    // first.seed + index * DIFFICULTY_CANDIDATES on.
    MazeId Maze(const MazeId& first, int index, int count, int threads = 0) const;
    bool operator==(const MazeSelection&) const = default;
};
