#include "quickcommand.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The program's executable writes these command lines itself, with no library loaded: every
// one returns its status and leaves what it was asked for.
TEST(QuickCommandLine, WritesWhatNeedsNoLibraryItself) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string at = dir.path().toStdString() + "/";
    const struct {
        std::vector<std::string> args;
        int status;
        const char* file; // written, or null
    } cases[] = {
        {{"--help"}, ExitOk, nullptr},
        {{"--version"}, ExitOk, nullptr},
        {{"--size", "0", "--json", "-"}, ExitUsage, nullptr},
        {{"--size", "3", "--seed", "1", "--json", at + "m.json"}, ExitOk, "m.json"},
        {{"--size", "3", "--seed", "1", "--count", "3", "--json", at + "m.jsonl"},
         ExitOk,
         "m.jsonl"},
        {{"--rings", "20", "--seed", "1", "--export", at + "m.svg"}, ExitOk, "m.svg"},
        {{"--size", "2", "--solution", "--pixels", "99", "--export", at + "m.bmp"},
         ExitOk,
         "m.bmp"},
        {{"--size", "2", "--json", at + "j.json", "--export", at + "b.svg"}, ExitOk, "b.svg"},
        {{"--size", "2", "--export", at + "none/m.svg"}, ExitFailure, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::ostringstream out, err;
        const std::optional<int> status = RunQuickCommandLine(c.args, out, err);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, c.status) << err.str();
        if (c.file) {
            EXPECT_TRUE(QDir(dir.path()).exists(QString::fromLatin1(c.file)));
        }
    }
}

// Every other output is left to the commands library, before anything is written or said.
TEST(QuickCommandLine, LeavesOtherOutputsUntouched) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string at = dir.path().toStdString() + "/";
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "2", "--export", at + "m.png"},
        {"--size", "2", "--export", at + "m.pdf"},
        {"--size", "2", "--json", at + "m.json", "--export", at + "m.pdf"},
        {"--size", "2", "--count", "2", "--export", at + "w.pdf"},
        {"--size", "2", "--count", "2", "--export", at},
        {"--rings", "20", "--plotter", "--export", at + "p.svg"},
        {"--rings", "20", "--laser", "--page", "a3", "--export", at + "l.svg"},
        {"--rings", "20", "--poster", "a1", "--page", "a4", "--export", at + "p.pdf"},
        {"--rings", "5", "--export", at + "m.stl"},
        {"--rings", "5", "--export", at + "m.3mf"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        std::ostringstream out, err;
        EXPECT_FALSE(RunQuickCommandLine(args, out, err).has_value());
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
