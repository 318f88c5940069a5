// Machine files: "NAME = VALUE" a line. A file that is read leaves every setting within its
// limits and every line of G-code plain printable ASCII; a file that is refused says so in one
// line that names the line of the file, and changes nothing.
#include "machineprofile.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Aborting makes the fuzzer report the input; a plain return would let the broken promise pass
// unseen.
void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// An empty line passes, so callers that need some text test isEmpty themselves. Bytes from 0x80 up
// fail whether char is signed or not.
bool printable(const QByteArray& line) {
    for (const char c : line) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// Both limits are allowed values; NaN and the infinities fail.
bool within(double value, double min, double max) {
    return std::isfinite(value) && value >= min && value <= max;
}

// A pen move is either a height or a command. The test is whether z is set, so a height of 0 still
// counts, and only a move without one must have a command.
void requirePenMove(const PenMove& move) {
    if (move.z)
        require(within(*move.z, -MachineProfile::MAX_HEIGHT, MachineProfile::MAX_HEIGHT),
                "a pen height within its limits");
    else
        require(!move.command.isEmpty() && printable(move.command),
                "a pen move of printable G-code");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The profile starts as a copy of this one, so after a refusal the two can be compared.
    const MachineProfile before = MachineProfileOf(Machine::PenServo);
    MachineProfile profile = before;
    QString error;
    if (!ReadMachineFile(text, profile, error)) {
        require(error.startsWith(QStringLiteral("line ")), "a refusal names its line");
        require(!error.contains(QLatin1Char('\n')), "a refusal is one line");
        // Three settings stand for the whole profile. Comparing the feed with == is right, as an
        // untouched copy is exactly equal.
        require(profile.drawFeed == before.drawFeed && profile.start == before.start &&
                    profile.up.command == before.up.command,
                "a refused file changes nothing");
        return 0;
    }
    require(error.isEmpty(), "a file that is read says nothing");
    // Either list may be empty; it is a blank line inside one that breaks the promise.
    for (const QList<QByteArray>* lines : {&profile.start, &profile.end}) {
        for (const QByteArray& line : *lines)
            require(!line.isEmpty() && printable(line), "start and end lines of printable G-code");
    }
    requirePenMove(profile.up);
    requirePenMove(profile.down);
    // Feeds have a lower limit of their own, MIN_FEED, while the powers below may go down to 0.
    const double feeds[] = {profile.drawFeed, profile.travelFeed, profile.engrave.feed,
                            profile.score.feed, profile.cut.feed};
    for (const double feed : feeds)
        require(within(feed, MachineProfile::MIN_FEED, MachineProfile::MAX_FEED),
                "feeds within their limits");
    const double powers[] = {profile.power, profile.engrave.power, profile.score.power,
                             profile.cut.power};
    for (const double power : powers)
        require(within(power, 0, MachineProfile::MAX_POWER), "powers within their limits");
    // The whole profile is checked, whichever settings the input names.
    require(within(profile.dwell, 0, MachineProfile::MAX_DWELL), "a dwell within its limits");
    require(within(profile.tolerance, MachineProfile::MIN_TOLERANCE, MachineProfile::MAX_TOLERANCE),
            "a tolerance within its limits");
    return 0;
}
