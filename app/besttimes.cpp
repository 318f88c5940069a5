/*
 * Reads and rewrites a list in the settings that runs from the most recently solved maze to the
 * oldest. Record moves the maze to the front and writes the whole list back.
 */
#include "besttimes.h"

#include "settings.h"

#include <algorithm>
#include <utility>

std::optional<qint64> BestTimes::Best(const QString& maze) {
    for (const auto& [name, ms] : BestTimesSetting()) {
        if (name == maze)
            return ms;
    }
    return std::nullopt;
}

std::optional<qint64> BestTimes::Record(const QString& maze, qint64 milliseconds) {
    BestTimeList times = BestTimesSetting();
    std::optional<qint64> before;
    const auto found = std::find_if(times.begin(), times.end(),
                                    [&](const auto& entry) { return entry.first == maze; });
    if (found != times.end()) {
        before = found->second;
        times.erase(found);
    }
    // The front is the newest place, so the resize below cuts off the oldest. With 5000 stored, a
    // solve in 7000 keeps 5000.
    times.prepend({maze, before ? std::min(*before, milliseconds) : milliseconds});
    if (times.size() > MAX_MAZES)
        times.resize(MAX_MAZES);
    SetBestTimesSetting(times);
    return before;
}
