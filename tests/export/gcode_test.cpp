/*
 * Checks how machine files change a machine profile and what G-code the program then exports. The
 * MachineFile tests pass text straight to ReadMachineFile and look at the profile and the error it
 * leaves. The other tests run the command line into a temporary directory and read the exported
 * file back. There codeLines strips the comments so that order and counts can be checked line by
 * line, while headings and machine names are looked up in the raw text. The laser's expected
 * powers and feeds come from MachineProfileOf, so they follow the built-in profile.
 */
#include "machineprofile.h"
#include "runcommandline.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A function that returns a value cannot use ASSERT, so a failed open is only recorded here and
// the caller goes on with empty bytes.
QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT returns from this helper but not from the test that called it. The file is
// flushed and closed when the QFile goes out of scope, so the program run afterwards sees all the
// bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines of a G-code file without its comments and blank lines.
QList<QByteArray> codeLines(const QByteArray& gcode) {
    QList<QByteArray> lines;
    for (QByteArray line : gcode.split('\n')) {
        // Cutting comes before trimming, so "G0 Z3 ; up" gives "G0 Z3", and a line with nothing
        // but a comment becomes empty and is dropped below.
        if (const qsizetype semicolon = line.indexOf(';'); semicolon >= 0)
            line.truncate(semicolon);
        line = line.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// Compares whole lines: "G1 Z-0.5" does not count "G1 Z-0.5 F900", so a caller that wants both
// forms adds two counts.
qsizetype countOf(const QList<QByteArray>& lines, const QByteArray& line) {
    return std::count(lines.begin(), lines.end(), line);
}

} // namespace

// A machine file's settings replace the machine's; its first start and end lines replace the
// machine's lines and further ones add to them.
TEST(MachineFile, SettingsReplaceTheMachinesAndStartLinesAddUp) {
    MachineProfile profile = MachineProfileOf(Machine::PenServo);
    QString error;
    // The text mixes the forms the reader has to accept: a comment, a CRLF ending, a blank line, a
    // name in capitals, spaces round the name and the value, and an end with no value.
    ASSERT_TRUE(ReadMachineFile("# my plotter\r\n"
                                "start = G28\n"
                                "  START=M117 Plotting  \n"
                                "\n"
                                "end =\n"
                                "up = z 3.5\n"
                                "down = z -0.25\n"
                                "draw-feed = 1200\n"
                                "travel-feed = 6000.5\n"
                                "dwell = 0\n"
                                "arcs = lines\n"
                                "tolerance = 0.005\n"
                                "power = 12\n"
                                "engrave-power = 1\n"
                                "engrave-feed = 2\n"
                                "score-power = 3\n"
                                "score-feed = 4\n"
                                "cut-power = 5\n"
                                "cut-feed = 6\n",
                                profile, error))
        << error.toStdString();
    // Both lines are kept in file order. The name is matched in any case, but the value keeps its
    // own and loses only the outer spaces.
    EXPECT_EQ(profile.start, (QList<QByteArray>{"G28", "M117 Plotting"}));
    // An empty value is allowed for end and takes the machine's end lines away; for up it is an
    // error, as the next test shows.
    EXPECT_TRUE(profile.end.isEmpty());
    // A value of z and a number is stored as a height. Other G-code is stored as a command, as the
    // laser's "M3 S0" shows further down.
    EXPECT_EQ(profile.up.z, 3.5);
    EXPECT_EQ(profile.down.z, -0.25);
    EXPECT_EQ(profile.drawFeed, 1200);
    EXPECT_EQ(profile.travelFeed, 6000.5);
    EXPECT_EQ(profile.dwell, 0);
    EXPECT_FALSE(profile.arcs);
    // Exact comparison works for 0.005 too, because the text and the literal round to the same
    // double.
    EXPECT_EQ(profile.tolerance, 0.005);
    EXPECT_EQ(profile.power, 12);
    // The six layer settings have different values, so two of them swapped in the reader would
    // show.
    EXPECT_EQ(profile.engrave.power, 1);
    EXPECT_EQ(profile.engrave.feed, 2);
    EXPECT_EQ(profile.score.power, 3);
    EXPECT_EQ(profile.score.feed, 4);
    EXPECT_EQ(profile.cut.power, 5);
    EXPECT_EQ(profile.cut.feed, 6);

    // A setting left out keeps the machine's.
    MachineProfile laser = MachineProfileOf(Machine::Laser);
    ASSERT_TRUE(ReadMachineFile("up = M3 S0\n", laser, error));
    EXPECT_EQ(laser.up.command, "M3 S0");
    // The profile keeps the {power} placeholder as text; the number goes in at export, as the
    // laser test below sees.
    EXPECT_EQ(laser.down.command, "M3 S{power}");
    EXPECT_EQ(laser.cut.feed, MachineProfileOf(Machine::Laser).cut.feed);
}

// An unknown or malformed setting is refused with its line's number, and the profile is left
// as it was.
TEST(MachineFile, RefusesAnUnknownOrMalformedSettingNamingItsLine) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"# a\nfeed = 100\n", "line 2: unknown setting 'feed': give start, end, up, down,"},
        {"draw-feed = 1000\nM3 S90\n", "line 2: 'M3 S90' is not a setting: give NAME = VALUE"},
        {"draw-feed = fast\n", "line 1: invalid draw-feed 'fast': give millimetres a minute from "
                               "1 to 100000"},
        {"travel-feed = 0\n", "line 1: invalid travel-feed '0'"},
        {"travel-feed = -100\n", "line 1: invalid travel-feed '-100'"},
        {"dwell = 1e3\n", "line 1: invalid dwell '1e3': give seconds from 0 to 10"},
        {"dwell = 11\n", "line 1: invalid dwell '11'"},
        {"tolerance = 0\n", "line 1: invalid tolerance '0': give millimetres from 0.001 to 1"},
        {"arcs = yes\n", "line 1: invalid arcs 'yes': give g2g3 or lines"},
        {"power = 1.2.3\n", "line 1: invalid power '1.2.3'"},
        {"cut-power = 100001\n", "line 1: invalid cut-power '100001': give a power from 0"},
        {"up =\n", "line 1: invalid up '': give a line of G-code"},
        {"down = z\n", "line 1: invalid down 'z'"},
        {"down = z two\n", "line 1: invalid down 'z two'"},
        {"up = pen up\n", "line 1: invalid up 'pen up'"},
        {"down = M3 S{watts}\n", "line 1: invalid down 'M3 S{watts}'"},
        {"start = G28 \xc3\xa9\n", "line 1: invalid start"},
        {"end = M5 S{power}\n", "line 1: invalid end 'M5 S{power}'"},
    };
    for (const auto& c : cases) {
        MachineProfile profile = MachineProfileOf(Machine::PenZ);
        QString error;
        EXPECT_FALSE(ReadMachineFile(c.text, profile, error)) << c.text;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.says))) << error.toStdString();
        // The message carries no line break, so it can be shown as one line.
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << error.toStdString();
        // The second case has a good draw-feed = 1000 before its bad line, so the comparison with
        // the built-in feed checks that earlier lines are not applied either.
        EXPECT_EQ(profile.drawFeed, MachineProfileOf(Machine::PenZ).drawFeed) << c.text;
    }
}

// The file opens with the millimetres and absolute moves, then the machine's start lines, the
// pen up; each stroke travels at the travel feed, puts the pen down as the machine does, dwells,
// draws at the drawing feed and lifts the pen again; the end lines close it.
TEST(PlotterGCode, SendsTheMachinesLinesAroundEachStrokeAndTheJob) {
    // The directory and the files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString machine = dir.filePath(QStringLiteral("plotter.machine"));
    // The end line's height of 20 differs from the pen-up height of 3, which keeps it out of the
    // count of "G0 Z3" below.
    writeFile(machine, "start = G28\nstart = M117 go\nend = G0 Z20\nend = M84\nup = z 3\n"
                       "down = z -0.5\ndraw-feed = 900\ntravel-feed = 5000\ndwell = 0.25\n");
    const QString gcode = dir.filePath(QStringLiteral("maze.nc"));
    const RunResult r = run({"--size", "2", "--seed", "2", "--page", "a4", "--machine-file",
                             machine.toStdString(), "--export", gcode.toStdString()});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray text = readFile(gcode);
    EXPECT_TRUE(text.startsWith("; Gyrelith maze 2-2\n")) << text.left(200).toStdString();
    // Without --machine the base is pen-servo, and the machine file is named without its
    // directory.
    EXPECT_TRUE(text.contains("; machine: pen-servo with plotter.machine\n"));
    const QList<QByteArray> lines = codeLines(text);
    // Makes sure there are enough lines for the slices taken below; a shorter list ends the test
    // here.
    ASSERT_GT(lines.size(), 10);
    EXPECT_EQ(lines.mid(0, 6),
              (QList<QByteArray>{"G21", "G90", "G28", "M117 go", "G0 Z3", "G4 P0.25"}));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QList<QByteArray>{"G0 Z3", "G4 P0.25", "G0 Z20", "M84"}));
    // The pen-down line counts with or without its feed.
    const qsizetype downs = countOf(lines, "G1 Z-0.5") + countOf(lines, "G1 Z-0.5 F900");
    EXPECT_GT(downs, 5);
    // The pen is lifted once after each stroke and once before the first. With 10 pen-downs that
    // makes 11 lifts and 21 dwells, one dwell after each movement of the pen.
    EXPECT_EQ(countOf(lines, "G0 Z3"), downs + 1);
    EXPECT_EQ(countOf(lines, "G4 P0.25"), 2 * downs + 1);
    // When the slices above hold, no pen-down is among the first six lines or the last four, so i
    // - 1, i + 1 and i + 2 stay inside the list.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("G1 Z-0.5"))
            continue;
        // The travel before, at its feed; the pen down at the drawing feed; the dwell after.
        EXPECT_TRUE(lines[i - 1].startsWith("G1 X")) << lines[i - 1].toStdString();
        EXPECT_TRUE(lines[i - 1].endsWith(" F5000")) << lines[i - 1].toStdString();
        // A feed stays in force in G-code until the next F, so after the travel's 5000 the
        // pen-down has to name 900 again.
        EXPECT_TRUE(lines[i].endsWith(" F900")) << lines[i].toStdString();
        EXPECT_EQ(lines[i + 1], "G4 P0.25");
        // The first drawing move can leave the feed out, since the pen-down has just set it.
        EXPECT_FALSE(lines[i + 2].contains(" F")) << lines[i + 2].toStdString();
    }
    // The machine file says nothing of arcs, so the base profile's setting stands and at least one
    // arc is expected.
    EXPECT_TRUE(text.contains("\nG2 X") || text.contains("\nG3 X"));
}

// With --laser the layers follow the laser file's order, each at its power and feed, and the
// laser is off between strokes and at the end.
TEST(LaserGCode, EngravesScoresAndCutsLastEachAtItsPowerAndFeed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString gcode = dir.filePath(QStringLiteral("maze.gcode"));
    const RunResult r = run({"--rings", "8", "--seed", "5", "--laser", "--solution", "--page", "a4",
                             "--export", gcode.toStdString()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const QByteArray text = readFile(gcode);
    const qsizetype engrave = text.indexOf("\n; Engrave\n");
    const qsizetype score = text.indexOf("\n; Score\n");
    const qsizetype cut = text.indexOf("\n; Cut\n");
    // Only engrave needs the check against -1: the two comparisons that follow put score above it
    // and cut above score.
    ASSERT_GE(engrave, 0);
    EXPECT_LT(engrave, score);
    EXPECT_LT(score, cut);
    const MachineProfile laser = MachineProfileOf(Machine::Laser);
    const auto on = [](const LaserLayer& layer) {
        return "M3 S" + QByteArray::number(layer.power);
    };
    // A negative end means the rest of the text, as a length of -1 does for mid. Otherwise the
    // length is the difference: from 100 to 250 takes 150 bytes.
    const auto layerLines = [&](qsizetype from, qsizetype to) {
        return codeLines(text.mid(from, to < 0 ? -1 : to - from));
    };
    const struct {
        QList<QByteArray> lines;
        // Refers into laser, which has to outlive the array.
        const LaserLayer& settings;
    } layers[] = {{layerLines(engrave, score), laser.engrave},
                  {layerLines(score, cut), laser.score},
                  {layerLines(cut, -1), laser.cut}};
    for (const auto& layer : layers) {
        EXPECT_GT(countOf(layer.lines, on(layer.settings)), 0);
        // Stops one line early so that lines[i + 1] exists.
        for (qsizetype i = 0; i + 1 < layer.lines.size(); ++i) {
            if (!layer.lines[i].startsWith("M3"))
                continue;
            EXPECT_EQ(layer.lines[i], on(layer.settings));
            // The move after the laser comes on may leave its feed out and is then passed over; if
            // it names one, it has to be this layer's.
            if (layer.lines[i + 1].contains(" F")) {
                EXPECT_TRUE(
                    layer.lines[i + 1].endsWith(" F" + QByteArray::number(layer.settings.feed)));
            }
        }
    }
    const QList<QByteArray> lines = codeLines(text);
    EXPECT_EQ(lines.mid(lines.size() - 2), (QList<QByteArray>{"M5", "G0 X0 Y0"}));
    // There is one M5 for each M3 and one more: 10 strokes make 11 of them.
    EXPECT_EQ(countOf(lines, "M5"), std::count_if(lines.begin(), lines.end(), [](const auto& l) {
                                        return l.startsWith("M3");
                                    }) + 1);
}

// An arc-less machine draws no G2 or G3, and --machine picks the profile in any case.
TEST(PlotterGCode, MachineNamesItsProfileAndArcsMayBeLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString machine = dir.filePath(QStringLiteral("lines.machine"));
    writeFile(machine, "arcs = lines\n");
    // The extension is recognised in capitals as well; the other tests use .nc and .gcode.
    const QString gcode = dir.filePath(QStringLiteral("maze.GCODE"));
    const RunResult r = run({"--size", "3", "--seed", "9", "--machine", "PEN-Z", "--machine-file",
                             machine.toStdString(), "--export", gcode.toStdString()});
    ASSERT_EQ(r.status, 0) << r.err;
    const QByteArray text = readFile(gcode);
    EXPECT_TRUE(text.contains("; machine: pen-z with lines.machine\n"));
    // The machine file sets only the arcs, so the profile's own pen-up height of 2 is still used.
    EXPECT_TRUE(text.contains("\nG0 Z2\n"));
    EXPECT_FALSE(text.contains("\nG2 ") || text.contains("\nG3 "));
    // The whole text is searched, comments included. An M3 would point to another profile's
    // pen-down, such as the laser's.
    EXPECT_FALSE(text.contains("M3"));
}
