#pragma once

#include "mazedrawing.h"
#include "mazestyle.h"

#include <string>
#include <string_view>

class CMaze;

// The SVG picture file of a maze, with no library behind it: the maze's logical square (700 x
// 700 up to 20 rings of cells, more for a larger maze) as the view box, 700 CSS pixels across,
// with the maze centre at (0, 0) and y upward through a flipping transform; white under the
// maze, drawn in the pens of style with what shown selects of its path; title (UTF-8) as the
// file's title.
std::string MazeSvg(const CMaze& maze, const SolutionShown& shown, const MazeStyle& style,
                    std::string_view title);
