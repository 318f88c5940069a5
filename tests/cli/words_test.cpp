#include "formatwords.h"
#include "machineformat.h"
#include "machineprofile.h"
#include "modelfile.h"
#include "outputkinds.h"
#include "paper.h"
#include "paperwords.h"
#include "runcommandline.h"
#include "stylewords.h"
#include "usage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace {

std::string upperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The paragraph of --help that starts with an option's column, such as "--page PAPER", with
// its lines joined by single spaces.
std::string helpParagraph(const std::string& help, const std::string& option) {
    const auto start = help.find("\n  " + option);
    if (start == std::string::npos)
        return {};
    std::string text;
    for (auto at = start + 1;;) {
        const auto end = help.find('\n', at);
        std::string line = help.substr(at, end - at);
        text += ' ' + line.substr(line.find_first_not_of(' '));
        at = end + 1;
        if (help.compare(at, 16, std::string(16, ' ')) != 0)
            break;
    }
    return text;
}

// Whether text names the words in their order.
bool namesInOrder(const std::string& text, const std::vector<std::string>& words) {
    std::size_t at = 0;
    for (const std::string& word : words) {
        at = text.find(word, at);
        if (at == std::string::npos)
            return false;
        at += word.size();
    }
    return true;
}

// The manual page's entry for an option, from its line (".BI \-\-page " PAPER"") to the next
// ".TP", with the roff requests left out and its lines joined by single spaces.
std::string manualEntry(const std::string& option) {
    QFile file(QStringLiteral(GYRELITH_MANUAL));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString start = QString::fromStdString(option);
    start.replace(QLatin1String("-"), QLatin1String("\\-"));
    start = QStringLiteral(".BI ") + start;
    static const QRegularExpression kRequest(QStringLiteral("^\\.[A-Z]+ "));
    std::string text;
    bool inside = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == start)
            inside = true;
        else if (inside && line.startsWith(QLatin1String(".TP")))
            break;
        else if (inside)
            text += ' ' + line.remove(kRequest).toStdString();
    }
    return text;
}

struct WordTable {
    const char* option;     // as the synopsis and the refusals write it
    const char* helpColumn; // the option's column in --help
    const char* manualName; // the name of its value in the manual page: "PAPER"
    std::vector<std::string> words;
    std::string refusedList; // what a refusal of a wrong word offers
    bool synopsis;           // --help's synopsis lists the words as "a|b|c"
    // Whether the command line took the word for the table's entry i.
    std::function<bool(const CommandLineOptions&, std::size_t)> took;
    // What the command line needs besides to take the option.
    std::vector<std::string> alongside = {};
    // The command line that takes the option, when it is not that of several mazes in a
    // directory.
    std::vector<std::string> command = {};
};

// The words as a list: "a, b or c", or "a, b, c, or d" when last is ", or ".
std::string listed(const std::vector<std::string>& words, const std::string& last = " or ") {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? last : ", ") + words[i];
    return text;
}

template <class Table>
std::vector<std::string> wordsOf(const Table& table, const std::string& prefix = {}) {
    std::vector<std::string> words;
    for (const auto& entry : table)
        words.push_back(prefix + entry.word);
    return words;
}

} // namespace

// Every word of each table is taken in any case, offered by the refusal of a wrong word and
// named by --help and the manual page, in the table's order; so a word added to a table is
// added everywhere.
TEST(Words, EveryWordOfATableIsTakenOfferedAndListed) {
    const std::vector<WordTable> tables = {
        {"--page", "--page PAPER", "PAPER", wordsOf(PAPER_WORDS),
         listed(wordsOf(PAPER_WORDS), ", ") + ", or WxHmm", false,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.page && o.page->PageSize().id() == PAPER_WORDS[i].id;
         }},
        {"--format", "--format F", "F", wordsOf(FORMAT_WORDS), listed(wordsOf(FORMAT_WORDS)), true,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.format == FORMAT_WORDS[i].format;
         }},
        {"--ink", "--ink INK", "INK", wordsOf(INK_WORDS), listed(wordsOf(INK_WORDS)), true,
         [](const CommandLineOptions& o, std::size_t i) { return o.ink == INK_WORDS[i].ink; }},
        {"--line", "--line WEIGHT", "WEIGHT", wordsOf(LINE_WEIGHT_WORDS),
         listed(wordsOf(LINE_WEIGHT_WORDS)), true,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.line == LINE_WEIGHT_WORDS[i].line;
         }},
        {"--colour", "--colour HOW", "HOW", wordsOf(CELL_COLOURING_WORDS),
         listed(wordsOf(CELL_COLOURING_WORDS)), true,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.colour == CELL_COLOURING_WORDS[i].colouring;
         }},
        {"--palette",
         "--palette MAP",
         "MAP",
         wordsOf(PALETTE_WORDS),
         listed(wordsOf(PALETTE_WORDS)),
         true,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.palette == PALETTE_WORDS[i].palette;
         },
         {"--colour", "distance"}},
        {"--machine",
         "--machine NAME",
         "NAME",
         wordsOf(MACHINE_WORDS),
         listed(wordsOf(MACHINE_WORDS)),
         true,
         [](const CommandLineOptions& o, std::size_t i) {
             return o.machine == MACHINE_WORDS[i].machine;
         },
         {},
         {"--size", "1", "--export", "maze.gcode"}},
    };
    QTemporaryDir dir;
    const std::string help = UsageText();
    for (const WordTable& table : tables) {
        for (std::size_t i = 0; i < table.words.size(); ++i) {
            Refusal refusal;
            std::vector<std::string> args = table.command;
            if (args.empty())
                args = {"--size",   "1",   "--count",  "2",
                        "--format", "pdf", "--export", dir.path().toStdString()};
            args.insert(args.end(), {table.option, upperCase(table.words[i])});
            args.insert(args.end(), table.alongside.begin(), table.alongside.end());
            const auto options = ParseCommandLine(args, refusal);
            ASSERT_TRUE(options) << table.option << ' ' << table.words[i] << ": "
                                 << refusal.message;
            EXPECT_TRUE(table.took(*options, i)) << table.option << ' ' << table.words[i];
        }
        const RunResult wrong = run({"--size", "1", "--json", "-", table.option, "wrong"});
        EXPECT_NE(wrong.err.find(": give " + table.refusedList), std::string::npos) << wrong.err;

        const std::string paragraph = helpParagraph(help, table.helpColumn);
        EXPECT_TRUE(namesInOrder(paragraph, table.words)) << paragraph;
        const std::string manual =
            manualEntry(std::string(table.option) + " \" " + table.manualName + '"');
        EXPECT_TRUE(namesInOrder(manual, table.words)) << table.option << ":" << manual;
        if (table.synopsis) {
            std::string bar;
            for (const std::string& word : table.words)
                bar += (bar.empty() ? "" : "|") + word;
            EXPECT_NE(help.find(std::string("[") + table.option + ' ' + bar + ']'),
                      std::string::npos)
                << table.option << ' ' << bar;
        }
    }
    // --export names the extensions of every format, pictures', models', machines' and then the
    // other files'.
    std::vector<std::string> extensions = wordsOf(FORMAT_WORDS, ".");
    for (const std::string& model : wordsOf(MODEL_FORMAT_WORDS, "."))
        extensions.push_back(model);
    for (const std::string& machine : wordsOf(MACHINE_FORMAT_WORDS, "."))
        extensions.push_back(machine);
    for (const OutputRow& row : OutputRows()) {
        if (row.ByExtension())
            extensions.push_back(std::string(".") + row.extension);
    }
    EXPECT_TRUE(namesInOrder(helpParagraph(help, "--export FILE"), extensions));
    EXPECT_TRUE(namesInOrder(manualEntry("--export \" FILE\""), wordsOf(FORMAT_WORDS, ".")));
    const RunResult unknown = run({"--size", "1", "--export", "maze.tiff"});
    EXPECT_NE(unknown.err.find("give a name ending in " + listed(extensions)), std::string::npos)
        << unknown.err;
}

// Each word names its value and each value its word, the way the settings and file names use
// them.
TEST(Words, WordsAndValuesNameEachOther) {
    for (const InkWord& entry : INK_WORDS) {
        EXPECT_STREQ(InkName(entry.ink), entry.word);
        EXPECT_EQ(InkNamed(entry.word), entry.ink);
    }
    EXPECT_EQ(InkNamed(INK_COLOUR_OTHER_SPELLING), Ink::Colour);
    for (const LineWeightWord& entry : LINE_WEIGHT_WORDS) {
        EXPECT_STREQ(LineWeightName(entry.line), entry.word);
        EXPECT_EQ(LineWeightNamed(entry.word), entry.line);
    }
    for (const PaletteWord& entry : PALETTE_WORDS) {
        EXPECT_STREQ(PaletteName(entry.palette), entry.word);
        EXPECT_EQ(PaletteNamed(entry.word), entry.palette);
    }
    EXPECT_EQ(PaletteNamed(PALETTE_GREY_OTHER_SPELLING), Palette::Grey);
    for (const CellColouringWord& entry : CELL_COLOURING_WORDS)
        EXPECT_EQ(CellColouringNamed(entry.word), entry.colouring);
    for (const FormatWord& entry : FORMAT_WORDS) {
        EXPECT_EQ(PictureFormatExtension(entry.format), QLatin1String(entry.word));
        EXPECT_EQ(PictureFormatOfFileName(QStringLiteral("maze.") + QLatin1String(entry.word)),
                  entry.format);
    }
    for (const PaperWord& entry : PAPER_WORDS) {
        EXPECT_EQ(PaperNamed(QLatin1String(entry.word))->id(), entry.id) << entry.word;
        EXPECT_EQ(PaperNamed(QLatin1String(entry.label))->id(), entry.id) << entry.label;
    }
}
