#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

// How the pen or the laser goes up or down: a line of G-code sent as it is, in which
// "{power}" stands for the power of what is drawn, or a move of the Z axis to a height in
// millimetres (up at once, down at the drawing feed).
struct PenMove {
    QByteArray command; // when z is not set
    std::optional<double> z;
};

// The power ({power}) and the feed, millimetres a minute, of one layer of a laser's work.
struct LaserLayer {
    double power = 0;
    double feed = 0;
};

// A machine that G-code drives: what it is sent around the job, how its pen or laser goes
// up and down, and how fast it moves.
struct MachineProfile {
    QByteArray name;         // the profile's word, or the machine file's name
    QList<QByteArray> start; // lines sent after G21 and G90, before the first move
    QList<QByteArray> end;   // lines sent after the last move
    PenMove up;
    PenMove down;
    double drawFeed = 1000;   // millimetres a minute with the pen down
    double travelFeed = 3000; // millimetres a minute with the pen up
    double dwell = 0;         // seconds of G4 after each move of the pen up or down
    bool arcs = true;         // arcs as G2 and G3; otherwise as lines within tolerance
    double tolerance = 0.01;  // millimetres from the arc that its lines may stray
    double power = 1000;      // {power} when a plotter's strokes are drawn
    // The laser's layers, in the order they are worked.
    LaserLayer engrave;
    LaserLayer score;
    LaserLayer cut;

    static constexpr double MIN_FEED = 1;
    static constexpr double MAX_FEED = 100000;
    static constexpr double MAX_DWELL = 10;
    static constexpr double MIN_TOLERANCE = 0.001;
    static constexpr double MAX_TOLERANCE = 1;
    static constexpr double MAX_POWER = 100000;
    static constexpr double MAX_HEIGHT = 1000;
};

// The machines that have a profile of their own (--machine).
enum class Machine { PenServo, PenZ, Laser };

struct MachineWord {
    Machine machine;
    const char* word;
};
inline constexpr std::array<MachineWord, 3> MACHINE_WORDS = {{
    {Machine::PenServo, "pen-servo"},
    {Machine::PenZ, "pen-z"},
    {Machine::Laser, "laser"},
}};

// The machine a word of MACHINE_WORDS names, in any case.
std::optional<Machine> MachineNamed(std::string_view word);
MachineProfile MachineProfileOf(Machine machine);

// The settings a machine file may give, in the order the help lists them.
inline constexpr std::array<const char*, 16> MACHINE_SETTINGS = {
    "start",       "end",        "up",        "down",     "draw-feed",     "travel-feed",
    "dwell",       "arcs",       "tolerance", "power",    "engrave-power", "engrave-feed",
    "score-power", "score-feed", "cut-power", "cut-feed",
};

// Reads a machine file into profile: one setting a line, "NAME = VALUE", blank lines and
// lines that begin with # left out. The settings it gives replace the profile's; the first
// start or end line of the file replaces the profile's lines, and each further one adds a line.
// On an unknown or malformed setting returns false with error set to one line that names the
// line of the file, "line 3: unknown setting 'feed': give ...", and leaves profile as it was.
bool ReadMachineFile(const QByteArray& text, MachineProfile& profile, QString& error);
