#include "quoted.h"
#include "runcommandline.h"

#include <QDir>
#include <QSizeF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CommandLine, WordValuesTakeAnyCaseAndColorSpelling) {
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
        {"--format", "PNG",
         [](const CommandLineOptions& o) { return o.format == PictureFormat::Png; }},
        {"--page", "A4",
         [](const CommandLineOptions& o) { return o.page->PageSize().id() == QPageSize::A4; }},
        {"--page", "Letter",
         [](const CommandLineOptions& o) { return o.page->PageSize().id() == QPageSize::Letter; }},
        {"--page", "210X297MM",
         [](const CommandLineOptions& o) {
             return o.page->PageSize().size(QPageSize::Millimeter) == QSizeF(210, 297);
         }},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        Refusal refusal;
        const auto options =
            ParseCommandLine({"--size", "1", "--count", "2", "--export", dir.path().toStdString(),
                              "--format", "pdf", c.option, c.value},
                             refusal);
        ASSERT_TRUE(options) << c.option << ' ' << c.value << ": " << refusal.message;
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
        Refusal refusal;
        const auto options =
            ParseCommandLine({"--size", "1", "--export", "m.pdf", "--page", c.page}, refusal);
        EXPECT_EQ(options.has_value(), c.taken)
            << Quoted(std::string(c.page)) << ": " << refusal.message;
    }
}

// --export is looked at once: an existing directory takes files in the format of --format,
// BMP without it; a file takes the format its name's extension names, in any case.
TEST(CommandLine, ExportTargetIsADirectoryOrAFileWithItsFormat) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const struct {
        std::string path;
        std::optional<PictureFormat> format; // --format
        bool directory;
        std::optional<PictureFormat> written;
    } cases[] = {
        {folder, std::nullopt, true, PictureFormat::Bmp},
        {folder + "/", PictureFormat::Svg, true, PictureFormat::Svg},
        {folder + "/maze.PNG", std::nullopt, false, PictureFormat::Png},
        {folder + "/maze.pdf", PictureFormat::Svg, false, PictureFormat::Pdf},
        {folder + "/maze.gif", std::nullopt, false, std::nullopt},
        {folder + "/maze", std::nullopt, false, std::nullopt},
        {folder + "/new/", std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const ExportTarget target = ExportTargetNamed(c.path, c.format);
        EXPECT_EQ(target.path, c.path);
        EXPECT_EQ(target.directory, c.directory) << c.path;
        EXPECT_EQ(target.format, c.written) << c.path;
    }
}

// A length is millimetres, with "mm" after it or without, in any case; nothing else follows.
TEST(CommandLine, LengthsMayEndInMillimetres) {
    const struct {
        std::vector<std::string> args;
        std::optional<double> CommandLineOptions::*member;
        std::optional<double> value; // nothing when refused
    } cases[] = {
        {{"--export", "m.stl", "--diameter", "120mm"}, &CommandLineOptions::diameter, 120},
        {{"--export", "m.stl", "--diameter", "120"}, &CommandLineOptions::diameter, 120},
        {{"--export", "m.stl", "--base", "2.5MM"}, &CommandLineOptions::base, 2.5},
        {{"--export", "m.3mf", "--wall-height", "5Mm"}, &CommandLineOptions::wallHeight, 5},
        {{"--export", "l.svg", "--laser", "--margin", "8mm"}, &CommandLineOptions::margin, 8},
        {{"--export", "p.pdf", "--poster", "a1", "--overlap", "0mm"},
         &CommandLineOptions::overlap,
         0},
        {{"--export", "m.stl", "--diameter", "mm"}, &CommandLineOptions::diameter, std::nullopt},
        {{"--export", "m.stl", "--diameter", "120 mm"},
         &CommandLineOptions::diameter,
         std::nullopt},
        {{"--export", "m.stl", "--diameter", "120mmm"},
         &CommandLineOptions::diameter,
         std::nullopt},
        {{"--export", "m.stl", "--diameter", "120cm"}, &CommandLineOptions::diameter, std::nullopt},
        {{"--export", "m.stl", "--diameter", "-120mm"},
         &CommandLineOptions::diameter,
         std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--size", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Refusal refusal;
        const auto options = ParseCommandLine(args, refusal);
        ASSERT_EQ(options.has_value(), c.value.has_value()) << c.args.back() << refusal.message;
        if (options) {
            EXPECT_EQ((*options).*c.member, c.value) << c.args.back();
        } else {
            EXPECT_NE(refusal.message.find("give millimetres from"), std::string::npos)
                << refusal.message;
        }
    }
}
