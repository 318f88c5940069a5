/*
 * Runs the program without its window, turning arguments into options and options into pictures,
 * PDF pages or JSON. RunCommandLine parses first, answers help and version, checks the export
 * target, settles the seed, and then takes one of three ways: files in a directory, a worksheet
 * PDF or a single maze. Parsing is driven by optionTable, where an entry checks and stores its own
 * value and returns a message, empty on success. The export functions rely on the checks made
 * before them and use the picture format without testing it again.
 */
#include "commandline.h"

#include "export.h"
#include "maze.h"
#include "mazedisplay.h"
#include "mazejson.h"
#include "savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>

namespace {

constexpr int kMaxSize = 9;
constexpr int kMaxCount = 500;

// Takes plain decimal digits, and all of the text has to be used: "12x" stops before end and
// fails. A number too large for 64 bits makes from_chars report an error, so no wrapped value
// reaches the test against max. value may have changed even when the result is false.
bool parseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && value <= max;
}

// Changes only the letters A to Z, so the result does not depend on the locale.
std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// One row of the option table. apply checks the text before it stores anything: on a mistake it
// returns the message and leaves the options as they were, otherwise it returns an empty string.
struct OptionSpec {
    const char* name;
    bool takesValue;
    std::function<std::string(CommandLineOptions&, const std::string&)> apply;
};

// The pointer to member says which bool to set, so one lambda serves every option without a value.
OptionSpec flag(const char* name, bool CommandLineOptions::*member) {
    return {name, false, [member](CommandLineOptions& o, const std::string&) {
                o.*member = true;
                return std::string();
            }};
}

// T follows from the member, so the same code fills the int size and the optional seed. The range
// is tested on 64 bits before the cast, so max has to fit the member's type; for the seed that is
// 0xFFFFFFFF, the largest 32-bit number.
template <class T>
OptionSpec wholeNumber(const char* name, const char* what, std::uint64_t min, std::uint64_t max,
                       T CommandLineOptions::*member) {
    // The lambda lives on in the static table after this call has returned, so it captures by
    // value. Of what it copies only the pointer, which is enough for a string literal.
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                std::uint64_t n = 0;
                if (!parseNumber(v, max, n) || n < min)
                    return "invalid " + std::string(what) + " '" + v +
                           "': give a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max);
                o.*member = static_cast<T>(n);
                return std::string();
            }};
}

// Refusing an empty value here lets later code read an empty path as "option not given", and lets
// checkExportTarget look at the last character.
OptionSpec fileName(const char* name, std::string CommandLineOptions::*member,
                    const char* whenEmpty) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                if (v.empty())
                    return std::string(whenEmpty);
                o.*member = v;
                return std::string();
            }};
}

// Built at the first call and kept until the program ends, so ParseCommandLine may hold a pointer
// to an entry.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        flag("--help", &CommandLineOptions::help),
        flag("--version", &CommandLineOptions::version),
        wholeNumber("--size", "size", 1, kMaxSize, &CommandLineOptions::size),
        wholeNumber("--seed", "seed", 0, 0xFFFFFFFFull, &CommandLineOptions::seed),
        fileName("--json", &CommandLineOptions::jsonPath,
                 "--json needs a file name, or - for standard output"),
        fileName("--export", &CommandLineOptions::exportPath,
                 "--export needs a file or directory name"),
        flag("--solution", &CommandLineOptions::solution),
        {"--page", true,
         [](CommandLineOptions& o, const std::string& v) {
             // paperSize compares with lower-case names, so "A4" is stored as "a4"; the message
             // repeats the text as it was typed.
             const std::string page = lowerCase(v);
             if (page != "a4" && page != "letter")
                 return "invalid page '" + v + "': give a4 or letter";
             o.page = page;
             return std::string();
         }},
        wholeNumber("--count", "count", 1, kMaxCount, &CommandLineOptions::count),
        flag("--answers", &CommandLineOptions::answers),
        {"--format", true,
         [](CommandLineOptions& o, const std::string& v) {
             // exportToDirectory dereferences what PictureFormatNamed gives for the stored name,
             // so an unknown name has to be stopped here.
             if (!PictureFormatNamed(QString::fromStdString(v)))
                 return "invalid format '" + v + "': give bmp, png, svg or pdf";
             o.format = lowerCase(v);
             return std::string();
         }},
    };
    return table;
}

void reportWriteError(const std::string& path, const QString& error, std::ostream& err) {
    err << "gyrelith: cannot write '" << path << "': " << error.toStdString() << '\n';
}

// Returns false when the bytes could not be written. A path of "-" stands for the out stream and
// any other path is a file.
bool writeOutput(const std::string& path, const QByteArray& bytes, std::ostream& out,
                 std::ostream& err) {
    if (path == "-") {
        out.write(bytes.constData(), bytes.size());
        // The flush comes before the test so that an error which shows only when buffered bytes
        // leave the stream, such as a full disk, still counts as a failure.
        out.flush();
        return bool(out);
    }
    QString error;
    if (!WriteFileAtomically(QString::fromStdString(path), bytes, error)) {
        reportWriteError(path, error, err);
        return false;
    }
    return true;
}

bool writePicture(const std::string& path, PictureFormat format, const CMaze& maze,
                  const MazeDisplay& display, const QPageSize& paper, const QString& title,
                  std::ostream& err) {
    QString error;
    if (!WritePictureFile(QString::fromStdString(path), format, maze, display, paper, title,
                          error)) {
        reportWriteError(path, error, err);
        return false;
    }
    return true;
}

// Size 5 with seed 1234 gives "5-1234", used both in titles and in file names.
std::string mazeName(int size, std::uint32_t seed) {
    return std::to_string(size) + "-" + std::to_string(seed);
}

QString mazeTitle(int size, std::uint32_t seed) {
    return QString::fromStdString("Gyrelith maze " + mazeName(size, seed));
}

// The batch exports call this again and again on one CMaze, so the dimensions are set and Reset is
// called before each Generate. Callers pass solve as true when the path will be drawn or written
// as JSON.
void makeMaze(CMaze& maze, int size, std::uint32_t seed, bool solve) {
    maze.m_nUnits = 128;
    // Size 1 gives 7 and size 9 gives 23, which is three more than the 4 and 20 rings of cells
    // that the help text counts.
    maze.m_nRings = 2 * size + 5;
    maze.Reset();
    maze.Generate(seed);
    if (solve)
        maze.Solve();
}

// The display of a maze on show: without the path, or with the whole path as after a
// completed animation.
MazeDisplay pictureDisplay(const CMaze& maze, bool solution) {
    MazeDisplay display;
    display.NewMaze();
    if (solution) {
        display.m_bSolved = 1;
        display.m_nAnimState = MazeDisplay::ANIM_COMPLETE;
        // The path length is read here, so a maze shown with its solution must have been solved
        // before this call.
        display.m_nAnimIndex = maze.m_nPathLen;
    }
    return display;
}

// The paper of PDF pages; the locale is read only when it is needed.
QPageSize paperSize(const CommandLineOptions& options, PictureFormat format) {
    // The other formats have no paper, so a default QPageSize, which is not a valid size, is
    // passed along for them.
    if (format != PictureFormat::Pdf)
        return QPageSize();
    if (options.page == "a4")
        return QPageSize(QPageSize::A4);
    if (options.page == "letter")
        return QPageSize(QPageSize::Letter);
    // Reached when --page was not given, since the parser admits no names but the two above.
    return LocalePaperSize();
}

// Text needs fonts, and fonts need a QGuiApplication; a headless run makes one on the
// offscreen platform for as long as this object lives. Its start-up warnings about the
// desktop session (no XDG_RUNTIME_DIR and the like) mean nothing here and are dropped.
class FontsForHeadlessRun {
public:
    FontsForHeadlessRun() {
        // An application that exists already is used as it is, and m_app stays empty, because Qt
        // allows only one at a time.
        if (QGuiApplication::instance())
            return;
        // The filter is in place only while the application is constructed. The next lines restore
        // the earlier handler, so messages from the export itself are not dropped.
        s_previousHandler = qInstallMessageHandler(&dropWarnings);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        qInstallMessageHandler(s_previousHandler);
    }

private:
    // QGuiApplication keeps a reference to argc and goes on using argv, so both live in members
    // declared before m_app, which are destroyed after it. The texts are writable arrays because
    // argv holds char pointers, each with room for the ending zero: "gyrelith" needs 8 + 1.
    int m_argc = 3;
    char m_program[9] = "gyrelith";
    char m_option[10] = "-platform";
    char m_platform[10] = "offscreen";
    char* m_argv[4] = {m_program, m_option, m_platform, nullptr};
    std::unique_ptr<QGuiApplication> m_app;

    static void dropWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
        // Critical and fatal messages are still passed on, so a start-up that fails can say why.
        if ((type == QtCriticalMsg || type == QtFatalMsg) && s_previousHandler)
            s_previousHandler(type, context, message);
    }
    // Static because a message handler is a plain function with no object to read this from.
    static inline QtMessageHandler s_previousHandler = nullptr;
};

// "gyrelith: page 12 of 200" on one terminal line, shown once the work has taken more than a
// moment, and wiped when it is done.
class ProgressLine {
public:
    // Progress is on only when err is std::cerr itself and standard error is a terminal, so a log
    // file or a string stream receives no carriage returns.
    ProgressLine(std::ostream& err, const char* unit, int total)
        : m_err(err), m_unit(unit), m_total(total),
          m_enabled(&err == &std::cerr && isatty(STDERR_FILENO)), m_start(Clock::now()),
          m_lastShown(m_start) {}
    // "\r" returns to the start of the line and the escape sequence erases to its end. When
    // nothing was shown, nothing is written.
    ~ProgressLine() {
        if (m_shown)
            m_err << "\r\x1b[K" << std::flush;
    }

    void Update(int done) {
        if (!m_enabled)
            return;
        const auto now = Clock::now();
        // The first text waits 500 ms from the start and later ones 100 ms from the last one
        // shown. Of calls at 450, 520, 580 and 630 ms, those at 520 and 630 are printed.
        if (now - m_start < std::chrono::milliseconds(500) ||
            (m_shown && now - m_lastShown < std::chrono::milliseconds(100)))
            return;
        m_err << "\rgyrelith: " << m_unit << ' ' << done << " of " << m_total << std::flush;
        m_shown = true;
        m_lastShown = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& m_err;
    const char* m_unit;
    int m_total;
    bool m_enabled;
    bool m_shown = false;
    // m_lastShown is initialized from m_start, and members are initialized in the order of
    // declaration, so m_start has to stay above it.
    Clock::time_point m_start;
    Clock::time_point m_lastShown;
};

int exportOne(const CommandLineOptions& options, std::uint32_t seed, const CMaze& maze,
              std::ostream& err) {
    // checkExportTarget has already found a format for this name; without that check this would
    // dereference an empty optional.
    const PictureFormat format =
        *PictureFormatOfFileName(QString::fromStdString(options.exportPath));
    return writePicture(options.exportPath, format, maze, pictureDisplay(maze, options.solution),
                        paperSize(options, format), mazeTitle(options.size, seed), err)
               ? ExitOk
               : ExitFailure;
}

// Builds the whole PDF in memory and writes it at the end, so a run cut short while drawing leaves
// no partial file. All mazes come before all answers: with a count of 3 and answers there are 6
// pages, and page 4 solves the maze of page 1.
int exportWorksheet(const CommandLineOptions& options, std::uint32_t seed, std::ostream& out,
                    std::ostream& err) {
    // --count accepts nothing below 1, so a smaller value means it was not given, and one maze is
    // made.
    const int count = options.count > 0 ? options.count : 1;
    const int pages = options.answers ? 2 * count : count;
    // Captions are text, so this has to exist before the first page is drawn, and being declared
    // before the document it also outlives it.
    FontsForHeadlessRun fonts;
    auto maze = std::make_unique<CMaze>();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ProgressLine progress(err, "page", pages);
    {
        // The document has a block of its own so that it is finished and destroyed before bytes is
        // handed to writeOutput.
        PrintedPages document(
            &buffer, paperSize(options, PictureFormat::Pdf),
            QString::fromStdString("Gyrelith worksheet: " + std::to_string(count) +
                                   " mazes of size " + std::to_string(options.size)));
        int page = 0;
        for (const bool solution : {false, true}) {
            if (solution && !options.answers)
                break;
            for (int i = 0; i < count; ++i) {
                // The addition is on unsigned 32-bit numbers and wraps, so seed 4294967295 is
                // followed by 0.
                const std::uint32_t mazeSeed = seed + static_cast<std::uint32_t>(i);
                // An answer page makes its maze again from the same seed, so one CMaze is enough
                // for any count. This relies on Generate giving the same maze for the same size
                // and seed.
                makeMaze(*maze, options.size, mazeSeed, solution);
                QString caption = mazeTitle(options.size, mazeSeed);
                if (solution)
                    caption += QStringLiteral(" (solution)");
                document.AddPage(*maze, pictureDisplay(*maze, solution), caption);
                progress.Update(++page);
            }
        }
        document.Finish();
    }
    return writeOutput(options.exportPath, bytes, out, err) ? ExitOk : ExitFailure;
}

// Writes one file after another and stops at the first that fails; the files written before it
// stay in the directory.
int exportToDirectory(const CommandLineOptions& options, std::uint32_t seed, std::ostream& err) {
    const int count = options.count > 0 ? options.count : 1;
    const PictureFormat format = options.format.empty()
                                     ? PictureFormat::Bmp
                                     : *PictureFormatNamed(QString::fromStdString(options.format));
    const QString extension = PictureFormatExtension(format);
    const QPageSize paper = paperSize(options, format);
    const QDir directory(QString::fromStdString(options.exportPath));
    auto maze = std::make_unique<CMaze>();
    ProgressLine progress(err, "file", options.answers ? 2 * count : count);
    int done = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t mazeSeed = seed + static_cast<std::uint32_t>(i);
        // With answers the maze is solved once and serves both pictures, as pictureDisplay alone
        // decides whether the path is shown.
        makeMaze(*maze, options.size, mazeSeed, options.answers);
        for (const bool solution : {false, true}) {
            if (solution && !options.answers)
                break;
            // Size 5 and seed 1234 give gyrelith-5-1234.bmp and gyrelith-5-1234-solution.bmp. The
            // solution part is an empty string for the plain picture, so one pattern does for
            // both.
            const QString name =
                QStringLiteral("gyrelith-%1%2.%3")
                    .arg(QString::fromStdString(mazeName(options.size, mazeSeed)),
                         solution ? QStringLiteral("-solution") : QString(), extension);
            if (!writePicture(directory.filePath(name).toStdString(), format, *maze,
                              pictureDisplay(*maze, solution), paper,
                              mazeTitle(options.size, mazeSeed), err))
                return ExitFailure;
            progress.Update(++done);
        }
    }
    return ExitOk;
}

// Checks what --export names against the other options. Returns ExitOk, or the status with
// error set to the message.
int checkExportTarget(const CommandLineOptions& options, bool& toDirectory, std::string& error) {
    const std::string& path = options.exportPath;
    const QFileInfo target(QString::fromStdString(path));
    // Only a directory that exists already selects the directory mode; none is created for a name
    // that looks like one.
    toDirectory = target.isDir();
    if (toDirectory) {
        if (options.solution) {
            error = "--solution draws one picture; for a directory use --answers";
            return ExitUsage;
        }
        return ExitOk;
    }
    // A trailing slash names a directory, but none was found above. back() needs a path that is
    // not empty, which RunCommandLine makes sure of before it calls.
    if (path.back() == '/') {
        // With the slashes cut off, "notes/" becomes "notes", so the message can tell an ordinary
        // file of that name from nothing at all.
        const QFileInfo named(
            QString::fromStdString(path.substr(0, path.find_last_not_of('/') + 1)));
        error = "cannot write '" + path +
                "': " + (named.exists() ? "Not a directory" : "No such file or directory");
        // This counts as a failed write, not a wrong command line, so the exit status is 1 and
        // RunCommandLine leaves out the pointer to --help.
        return ExitFailure;
    }
    if (!options.format.empty()) {
        error = "--format is for a directory; for a file its name's extension gives the format";
        return ExitUsage;
    }
    const auto format = PictureFormatOfFileName(QString::fromStdString(path));
    if (!format) {
        error = "cannot tell the picture format of '" + path +
                "': give a name ending in .bmp, .png, .svg or .pdf";
        return ExitUsage;
    }
    if (options.IsWorksheet() && *format != PictureFormat::Pdf) {
        error = "several mazes go into a PDF file or a directory, not '" + path + "'";
        return ExitUsage;
    }
    return ExitOk;
}

} // namespace

// The limits are plain text here, so a change to kMaxSize, kMaxCount or the seed's range needs one
// here too. ParseCommandLine's message about a missing size also names 9.
std::string UsageText() {
    return "Usage: gyrelith [FILE]\n"
           "       gyrelith --size N [--seed S] [--solution] [--page a4|letter] --export FILE\n"
           "       gyrelith --size N [--seed S] --count K [--answers] [--page a4|letter]\n"
           "                --export FILE.pdf|DIR [--format bmp|png|svg|pdf]\n"
           "       gyrelith --size N [--seed S] --json FILE\n"
           "Draws round mazes to print and solve. Without options it opens the window.\n"
           "\n"
           "  --size N      maze size, 1 (4 rings of cells) to 9 (20 rings)\n"
           "  --seed S      seed the maze generator with S (0 to 4294967295) instead of\n"
           "                the clock, so that the same maze can be made again\n"
           "  --export FILE write the maze's picture to FILE; its extension gives the\n"
           "                format: .bmp (700 x 700, 24-bit), .png, .svg, or .pdf (one\n"
           "                printed page)\n"
           "  --solution    draw the whole solution path in the picture\n"
           "  --page PAPER  paper of PDF pages: a4 or letter (default: the locale's)\n"
           "  --count K     K mazes (1 to 500) with the seeds S, S+1, ..., one a page of\n"
           "                FILE.pdf, each captioned with its size and seed; or, when\n"
           "                --export names a directory, one file each,\n"
           "                gyrelith-N-S.bmp\n"
           "  --answers     add the solutions: after the maze pages, or as files named\n"
           "                gyrelith-N-S-solution.bmp\n"
           "  --format F    format of the files in a directory: bmp (default), png, svg\n"
           "                or pdf\n"
           "  --json FILE   write the maze and its solution as JSON to FILE (- for\n"
           "                standard output)\n"
           "  --help        show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Exit status: 0 when all went well, 1 when a file could not be written,\n"
           "2 when the command line was wrong.\n";
}

// Only the first argument counts: "--size" asks for the command line, while a file name or a lone
// "-" does not, whatever follows it.
bool WantsCommandLine(const std::vector<std::string>& args) {
    return !args.empty() && args.front().size() > 1 && args.front().front() == '-';
}

// Reads from left to right and stops at the first mistake. A repeated option replaces the earlier
// value, so --size 3 --size 5 gives size 5. Rules between options are checked after the loop, when
// their order no longer matters.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   std::string& error) {
    CommandLineOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only names starting with "--" are split, and at the first "=", so "--json=a=b.json" has
        // the value "a=b.json". "--json=" gives a value that is present but empty, which fileName
        // then refuses.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* option = nullptr;
        for (const OptionSpec& candidate : optionTable()) {
            if (name == candidate.name)
                option = &candidate;
        }
        if (!option) {
            error = name.rfind("-", 0) == 0 ? "unknown option '" + name + "'"
                                            : "unexpected argument '" + name + "'";
            return std::nullopt;
        }
        if (!option->takesValue && value) {
            error = "option '" + name + "' takes no value";
            return std::nullopt;
        }
        if (option->takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = "option '" + name + "' needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like. That lets "--json -" work, and it
            // makes "--seed --size" an invalid seed.
            value = args[++i];
        }
        error = option->apply(options, value.value_or(std::string()));
        if (!error.empty())
            return std::nullopt;
    }
    // Returning before the checks below lets --help stand without a size. A mistake elsewhere in
    // the arguments still wins, because the loop has read them all by now.
    if (options.help || options.version)
        return options;
    // 0 is the default and lies below what --size accepts, so it means that no size was given.
    if (options.size == 0) {
        error = "no maze size: give --size N with N from 1 to 9";
        return std::nullopt;
    }
    if (options.jsonPath.empty() && options.exportPath.empty()) {
        error = "nothing to write: give --export FILE or --json FILE";
        return std::nullopt;
    }
    // --format is tested by itself because it needs --export even for a single maze. Without any
    // of these options, JSON and a picture may be written in one run.
    if (options.IsWorksheet() || !options.format.empty()) {
        if (options.exportPath.empty()) {
            error = "--count, --answers and --format need --export FILE.pdf or --export DIR";
            return std::nullopt;
        }
        if (!options.jsonPath.empty()) {
            error = "--json writes one maze; it does not go with --count or --answers";
            return std::nullopt;
        }
    }
    if (options.IsWorksheet() && options.solution) {
        error = "--solution draws one picture; with --count give --answers for the solutions";
        return std::nullopt;
    }
    return options;
}

// An empty list prints the help and counts as success; ParseCommandLine given the same list would
// complain of the missing size.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        out << UsageText();
        return ExitOk;
    }
    std::string error;
    const auto options = ParseCommandLine(args, error);
    if (!options) {
        err << "gyrelith: " << error << " (see gyrelith --help)\n";
        return ExitUsage;
    }
    if (options->help) {
        out << UsageText();
        return ExitOk;
    }
    if (options->version) {
        out << "Gyrelith 2.13\n";
        return ExitOk;
    }

    bool toDirectory = false;
    if (!options->exportPath.empty()) {
        // The target is checked before a maze is made or a file written, so a wrong name leaves
        // nothing behind, not even the JSON file.
        if (const int status = checkExportTarget(*options, toDirectory, error); status != ExitOk) {
            err << "gyrelith: " << error;
            if (status == ExitUsage)
                err << " (see gyrelith --help)";
            err << '\n';
            return status;
        }
    }

    // The clock is asked once, so all mazes of a batch, their captions and their file names follow
    // from one starting seed.
    const std::uint32_t seed = options->seed ? *options->seed : CMaze::ClockSeed();
    // The directory comes first: several mazes sent to a directory become separate files, and only
    // otherwise one PDF.
    if (toDirectory)
        return exportToDirectory(*options, seed, err);
    if (options->IsWorksheet())
        return exportWorksheet(*options, seed, out, err);

    auto maze = std::make_unique<CMaze>();
    makeMaze(*maze, options->size, seed, !options->jsonPath.empty() || options->solution);
    // The JSON is written before the picture, and when it fails the picture is not tried.
    if (!options->jsonPath.empty() &&
        !writeOutput(options->jsonPath,
                     QByteArray::fromStdString(MazeToJson(*maze, options->size, seed)), out, err))
        return ExitFailure;
    if (!options->exportPath.empty())
        return exportOne(*options, seed, *maze, err);
    return ExitOk;
}
