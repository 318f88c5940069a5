#pragma once

#include <array>
#include <optional>
#include <string_view>

// Where a maze's route begins and ends: out of the centre through a gap in the outer wall (the
// default), in through a gap to the centre, or across, in at one gap and out at another with
// the centre closed.
enum class Route { Out, In, Across };
// Where the route's gaps lie: the goal's gap at the top (and across, the start's at the
// bottom), or as far along the passages from the other end as the rim allows.
enum class ExitPlace { Top, Farthest };

// The gaps in the outer wall of a maze that runs out or in: one leads to the centre, the others
// into parts of the maze closed off from it.
constexpr int MIN_ENTRANCES = 1;
constexpr int MAX_ENTRANCES = 4;
// More than one entrance needs this many rings of cells: in thinner mazes the parts of the
// false gaps can cut the centre off from the route's gap.
constexpr int MIN_CELL_RINGS_FOR_ENTRANCES = 3;

// The words of the routes and the exit places in options, names and settings, in the order of
// their values; the first of each is the default.
inline constexpr std::array<std::string_view, 3> kRouteWords = {"out", "in", "across"};
inline constexpr std::array<std::string_view, 2> kExitWords = {"top", "farthest"};

constexpr std::string_view RouteWord(Route route) {
    return kRouteWords[static_cast<std::size_t>(route)];
}
constexpr std::string_view ExitWord(ExitPlace exit) {
    return kExitWords[static_cast<std::size_t>(exit)];
}
// The route or the exit place of that word, in any case; nothing for any other text.
std::optional<Route> RouteNamed(std::string_view word);
std::optional<ExitPlace> ExitNamed(std::string_view word);
