/*
 * Checks how values typed by the user come back in messages. One table pins down the escaping and
 * shortening that Quoted does; the other drives whole command lines through run() and looks for
 * the escaped value in what went to the error stream. Both are plain loops over cases, so a new
 * case is one more table row.
 */
#include "quoted.h"
#include "runcommandline.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Quotes each argument, so that line breaks and control characters in a case can't garble the
// failure text.
std::string joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args)
        text += Quoted(a) + ' ';
    return text;
}

} // namespace

TEST(Quoted, EscapesControlCharactersAndShortensLongTexts) {
    const std::string long60(60, 'x');
    // A text of 60 characters is shown whole. A longer one keeps 30 in front of the dots and 27
    // behind, again 60 in all: here the 27 are 16 letters and the 11 of /friday.pdf. An escape
    // counts with its full length, so 100 line breaks keep 15 escapes in front but only 13 behind,
    // as a 14th would make 28. The text with a NUL needs its explicit length 8, or the string
    // would end at the NUL.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"a4", "'a4'"},
        {"", "''"},
        {"\n3", "'\\n3'"},
        {"tab\there\r", "'tab\\there\\r'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {std::string("nul\0byte", 8), "'nul\\x00byte'"},
        {"del\x7f", "'del\\x7f'"},
        {"caf\xc3\xa9 \xe2\x80\x94 ok", "'caf\xc3\xa9 \xe2\x80\x94 ok'"},
        {"latin1 \xe9t\xe9", "'latin1 \\xe9t\\xe9'"},
        {"c1 \xc2\x9b", "'c1 \\u009b'"},
        {"line\xe2\x80\xa8sep", "'line\\u2028sep'"},
        {"cut \xe2\x80", "'cut \\xe2\\x80'"},
        {long60, "'" + long60 + "'"},
        {std::string(20000, 'a') + "/friday.pdf",
         "'" + std::string(30, 'a') + "..." + std::string(16, 'a') + "/friday.pdf'"},
        // An escape is never cut in two.
        {std::string(100, '\n'), "'" + repeated("\\n", 15) + "..." + repeated("\\n", 13) + "'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quoted(c.text), c.shown) << c.shown;
    }
}

// Whatever the user typed, a refusal or a failed write is one line of at most a few hundred
// bytes that shows the value escaped.
TEST(CommandLine, MessagesEchoValuesAndFileNamesOnOneShortLine) {
    // The folder exists, so the cases with ExitFailure fail on the missing folder named below it.
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string hugePage(20000, 'w');
    const struct {
        std::vector<std::string> args;
        int status;
        std::string shows;
    } cases[] = {
        {{"--rings", "\n3", "--json", "-"}, ExitUsage, "invalid rings '\\n3'"},
        {{"--size", "3\r", "--json", "-"}, ExitUsage, "'3\\r'"},
        {{"--ink", "black\n", "--size", "1", "--export", base + "/m.svg"}, ExitUsage, "'black\\n'"},
        {{"--size", "1", "--page", hugePage, "--export", base + "/m.pdf"},
         ExitUsage,
         "invalid page '" + std::string(30, 'w') + "..." + std::string(27, 'w') + "'"},
        {{"--size", "1", "--format", "p\x1b[2Jng", "--export", base}, ExitUsage, "'p\\x1b[2Jng'"},
        {{"--size", "1", "--per-page", "\t4", "--count", "2", "--export", base + "/m.pdf"},
         ExitUsage,
         "'\\t4'"},
        {{"--size\nx", "1"}, ExitUsage, "unknown option '--size\\nx'"},
        {{"--size", "1", "--json", "-", "stray\nword"}, ExitUsage, "'stray\\nword'"},
        {{"--solution=\n", "--size", "1"}, ExitUsage, "'--solution'"},
        {{"--size", "1", "--export", base + "/new\nline.txt"}, ExitUsage, "/new\\nline.txt'"},
        {{"--size", "1", "--export", base + "/no\ndir/m.svg"}, ExitFailure, "/no\\ndir/m.svg'"},
        {{"--size", "1", "--json", base + "/no\ndir/m.json"},
         ExitFailure,
         "folder '" + base + "/no\\ndir'"},
        {{"--size", "1", "--export", base + "/no\ndir/"}, ExitFailure, "/no\\ndir/'"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << joined(c.args);
        // One line break in all and, checked next, one as the last byte: together they mean
        // exactly one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined(c.args) << r.err;
        EXPECT_EQ(r.err.back(), '\n') << r.err;
        EXPECT_LT(r.err.size(), 300u) << joined(c.args);
        EXPECT_NE(r.err.find(c.shows), std::string::npos) << r.err;
    }
}
