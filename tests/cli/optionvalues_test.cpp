/*
 * Checks which spellings of option values are accepted and what they are turned into. Two tests
 * stop at ParseCommandLine and look at the parsed options, or at whether there are any. The seed
 * test goes through run() and reads the result from the names of the files written.
 */
#include "quoted.h"
#include "runcommandline.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, WordValuesTakeAnyCaseAndColorSpelling) {
    // Each row carries its own check, a lambda without captures, which converts to a plain
    // function pointer.
    const struct {
        const char* option;
        const char* value;
        bool (*holds)(const CommandLineOptions&);
    } cases[] = {
        {"--ink", "BLACK", [](const CommandLineOptions& o) { return o.ink == Ink::Black; }},
        {"--ink", "Black", [](const CommandLineOptions& o) { return o.ink == Ink::Black; }},
        {"--ink", "color", [](const CommandLineOptions& o) { return o.ink == Ink::Colour; }},
        {"--ink", "Color", [](const CommandLineOptions& o) { return o.ink == Ink::Colour; }},
        {"--ink", "COLOUR", [](const CommandLineOptions& o) { return o.ink == Ink::Colour; }},
        {"--line", "THICK",
         [](const CommandLineOptions& o) { return o.line == LineWeight::Thick; }},
        {"--line", "Thin", [](const CommandLineOptions& o) { return o.line == LineWeight::Thin; }},
        {"--format", "PNG", [](const CommandLineOptions& o) { return o.format == "png"; }},
        {"--page", "A4", [](const CommandLineOptions& o) { return o.page == "a4"; }},
        {"--page", "Letter", [](const CommandLineOptions& o) { return o.page == "letter"; }},
        {"--page", "210X297MM", [](const CommandLineOptions& o) { return o.page == "210x297mm"; }},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto options = ParseCommandLine(
            {"--size", "1", "--count", "2", "--export", "m.pdf", c.option, c.value}, error);
        // Has to stop the test here: the next line dereferences the optional, which holds nothing
        // after a failed parse.
        ASSERT_TRUE(options) << c.option << ' ' << c.value << ": " << error;
        EXPECT_TRUE(c.holds(*options)) << c.option << ' ' << c.value;
    }
}

// Seeds past the largest wrap round to 0, and each maze is named by the seed it was made with.
TEST(CommandLine, ExplicitSeedsWrapPastTheLargest) {
    QTemporaryDir dir;
    const RunResult r = run({"--size", "1", "--seed", "4294967295", "--count", "3", "--export",
                             dir.path().toStdString()});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    // Three mazes from 4294967295, the largest 32-bit number, use that seed, then 0 and 1. The
    // list is sorted by name, so the first one made comes last.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"gyrelith-1-0.bmp", "gyrelith-1-1.bmp", "gyrelith-1-4294967295.bmp"}));
}

// A paper is a name or W x H millimetres, the whole value and nothing after it.
TEST(CommandLine, PaperIsTheWholeValueOrRefused) {
    // The rows bracket the limits: a side of 50 or 5000 mm is taken, 49 or 5001 refused. Line
    // breaks and blanks around a good value are refused too, as is a width not written in ASCII
    // digits.
    const struct {
        const char* page;
        bool taken;
    } cases[] = {
        {"a4", true},           {"TABLOID", true},      {"50x5000mm", true},
        {"210.5x297mm", true},  {"210x297mm\n", false}, {"a4\n", false},
        {"\n210x297mm", false}, {"210x297mm ", false},  {"49x100mm", false},
        {"100x5001mm", false},  {"x297mm", false},      {"\xd9\xa1\xd9\xa0\xd9\xa0x100mm", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto options =
            ParseCommandLine({"--size", "1", "--export", "m.pdf", "--page", c.page}, error);
        EXPECT_EQ(options.has_value(), c.taken) << Quoted(std::string(c.page)) << ": " << error;
    }
}
