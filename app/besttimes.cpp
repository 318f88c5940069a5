#include "besttimes.h"

#include "settings.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

using Times = QList<std::pair<QString, qint64>>; // the most recent first

const QString kGroup = QStringLiteral("BestTimes");
const QString kMaze = QStringLiteral("maze");
const QString kMilliseconds = QStringLiteral("ms");

Times readTimes() {
    QSettings settings = ProgramSettings();
    Times times;
    const int count = settings.beginReadArray(kGroup);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool ok = false;
        const qint64 ms = settings.value(kMilliseconds).toLongLong(&ok);
        const QString maze = settings.value(kMaze).toString();
        if (ok && ms >= 0 && !maze.isEmpty())
            times.append({maze, ms});
    }
    settings.endArray();
    return times;
}

void writeTimes(const Times& times) {
    QSettings settings = ProgramSettings();
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, static_cast<int>(times.size()));
    for (int i = 0; i < times.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kMaze, times[i].first);
        settings.setValue(kMilliseconds, times[i].second);
    }
    settings.endArray();
}

} // namespace

std::optional<qint64> BestTimes::Best(const QString& maze) {
    for (const auto& [name, ms] : readTimes()) {
        if (name == maze)
            return ms;
    }
    return std::nullopt;
}

std::optional<qint64> BestTimes::Record(const QString& maze, qint64 milliseconds) {
    Times times = readTimes();
    std::optional<qint64> before;
    const auto found = std::find_if(times.begin(), times.end(),
                                    [&](const auto& entry) { return entry.first == maze; });
    if (found != times.end()) {
        before = found->second;
        times.erase(found);
    }
    times.prepend({maze, before ? std::min(*before, milliseconds) : milliseconds});
    if (times.size() > MAX_MAZES)
        times.resize(MAX_MAZES);
    writeTimes(times);
    return before;
}
