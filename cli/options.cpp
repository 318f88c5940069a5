/*
 * Turns the arguments of a command line into one CommandLineOptions, or into a Refusal that says
 * what is wrong. A table built once pairs each option's name with a function that checks its value
 * and stores it, and small factories make most of the entries. ParseCommandLine takes the
 * arguments from left to right, looks each one up in the table and stops at the first message such
 * a function returns. What the export path stands for is settled after the last argument, because
 * it depends on --format, and CheckCombinations then judges the options together.
 */
#include "options.h"

#include "combinations.h"
#include "export.h"
#include "poster.h"
#include "quoted.h"
#include "sheetlayout.h"
#include "wording.h"
#include "worksheet.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// Reads an unsigned decimal number that fills the whole text. When the number is read but is above
// max, value has already been overwritten, so callers must look at the result before they use
// value.
bool parseNumber(const std::string& text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return false;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end pointer refuses trailing characters: "12x" stops at the x. A number too large for 64
    // bits comes back as an error in ec, not as a wrapped value.
    return result.ec == std::errc() && result.ptr == end && value <= max;
}

// One entry of the table. apply stores the value in the options and returns an empty string, or
// returns the message that refuses the value. ParseCommandLine looks at words only when takesValue
// is false.
struct Option {
    const char* name;
    bool takesValue;
    std::function<std::string(CommandLineOptions&, const std::string&)> apply;
    // Words that may follow an option that takes no value otherwise, as its value.
    std::vector<std::string> words = {};
};

// The returned function keeps the member pointer by value, so it stays valid after this call. It
// ignores its text, since ParseCommandLine refuses a value for an option without words.
Option flag(const char* name, bool CommandLineOptions::*member) {
    return {name, false, [member](CommandLineOptions& o, const std::string&) {
                o.*member = true;
                return std::string();
            }};
}

// T follows from the member, so the same code fills plain numbers and optional ones. The range
// must fit in T, because the cast below does not check it.
template <class T>
Option wholeNumber(const char* name, const char* what, std::uint64_t min, std::uint64_t max,
                   T CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                std::uint64_t n = 0;
                // parseNumber holds the upper bound and n < min the lower one; both ends of the
                // range are accepted.
                if (!parseNumber(v, max, n) || n < min)
                    return "invalid " + std::string(what) + " " + Quoted(v) +
                           ": give a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max);
                o.*member = static_cast<T>(n);
                return std::string();
            }};
}

template <class T>
Option named(const char* name, const char* what, std::string choices,
             std::optional<T> (*parse)(std::string_view),
             std::optional<T> CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                const std::optional<T> value = parse(v);
                if (!value)
                    return "invalid " + std::string(what) + " " + Quoted(v) + ": give " + choices;
                // Reached only with a value, so a refused word leaves the member as it was.
                o.*member = value;
                return std::string();
            }};
}

// A paper: a name or W x H millimetres, in any case.
Option paper(const char* name, const char* what, std::optional<Paper> CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                // Stored before it is checked: a name that gives no paper empties the member,
                // which does no harm because the message makes ParseCommandLine drop the options.
                o.*member = PaperOfName(v);
                if (!(o.*member))
                    return "invalid " + std::string(what) + " " + Quoted(v) + ": give " +
                           PaperChoices();
                return std::string();
            }};
}

// A length in millimetres: digits with a decimal point at most, and "mm" after them if the
// user likes, in any case, as --page takes them.
std::optional<double> lengthInMillimetres(std::string text) {
    // Setting bit 0x20 turns an ASCII M into m, so "12.5MM" and "12.5mm" both become "12.5". A
    // bare "mm" is too short to be cut and fails the next check for its letters.
    if (text.size() > 2 && (text[text.size() - 2] | 0x20) == 'm' && (text.back() | 0x20) == 'm')
        text.resize(text.size() - 2);
    // from_chars alone would also take a minus sign, an exponent, "inf" and "nan"; letting through
    // only digits and points keeps these out. A space before the unit is refused here too.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    double mm = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), mm);
    // A second point passes the check of characters but ends the number early: "1.2.3" is read up
    // to "1.2", so the pointer is not at the end and the text is refused.
    return result.ec == std::errc() && result.ptr == text.data() + text.size()
               ? std::optional<double>(mm)
               : std::nullopt;
}

// Millimetres from min to max (lengthInMillimetres).
Option millimetres(const char* name, const char* what, double min, double max,
                   std::optional<double> CommandLineOptions::*member) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                const std::optional<double> length = lengthInMillimetres(v);
                // The 0 only gives the comparisons something to work on; a text that is no length
                // is refused by !length whatever min is.
                const double mm = length.value_or(0);
                if (!length || mm < min || mm > max)
                    return "invalid " + std::string(what) + " " + Quoted(v) +
                           ": give millimetres from " + NumberText(min) + " to " + NumberText(max);
                o.*member = mm;
                return std::string();
            }};
}

// Takes a function that returns the string rather than a member pointer, because the path of
// --export lies inside target, where a pointer to a member of CommandLineOptions cannot reach.
Option fileName(const char* name, std::string& (*member)(CommandLineOptions&),
                const char* whenEmpty) {
    return {name, true, [=](CommandLineOptions& o, const std::string& v) {
                if (v.empty())
                    return std::string(whenEmpty);
                member(o) = v;
                return std::string();
            }};
}

// --diameter sizes a model and a laser's piece alike.
static_assert(LaserOptions::MIN_DIAMETER == ModelSize::MIN_DIAMETER &&
              LaserOptions::MAX_DIAMETER == ModelSize::MAX_DIAMETER);

// Built on the first call and not changed afterwards, so ParseCommandLine can keep a pointer to an
// entry. Two entries may share a member, as --help and -h do.
const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        flag("--help", &CommandLineOptions::help),
        flag("-h", &CommandLineOptions::help),
        flag("--version", &CommandLineOptions::version),
        wholeNumber("--size", "size", MIN_SIZE, MAX_SIZE, &CommandLineOptions::size),
        wholeNumber("--rings", "rings", MIN_CELL_RINGS, MAX_CELL_RINGS, &CommandLineOptions::rings),
        wholeNumber("--pixels", "pixels", MIN_PIXELS, MAX_PIXELS, &CommandLineOptions::pixels),
        wholeNumber("--seed", "seed", 0, 0xFFFFFFFFull, &CommandLineOptions::seed),
        fileName(
            "--json", [](CommandLineOptions& o) -> std::string& { return o.jsonPath; },
            "--json needs a file name, or - for standard output"),
        fileName(
            "--export", [](CommandLineOptions& o) -> std::string& { return o.target.path; },
            "--export needs a file or directory name"),
        flag("--solution", &CommandLineOptions::solution),
        paper("--page", "page", &CommandLineOptions::page),
        {"--count", true,
         [](CommandLineOptions& o, const std::string& v) {
             // How many mazes may be asked for depends on the output, which the combinations
             // know: a count too large is kept as MAX_JSON_MAZES + 1, and anything but a whole
             // number from 1 on as -1, for them to refuse.
             const bool digits =
                 !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
             // Digits alone are told apart first, so that parseNumber can then fail only for a
             // number that is too large. "abc", "-3" and "0" end as -1, "12" as 12, and a row of
             // thirty nines as MAX_JSON_MAZES + 1.
             std::uint64_t n = 0;
             if (!digits)
                 o.count = -1;
             else if (!parseNumber(v, MAX_JSON_MAZES, n))
                 o.count = MAX_JSON_MAZES + 1;
             else
                 o.count = n < 1 ? -1 : static_cast<int>(n);
             // The text is kept as typed because the number no longer tells it: "abc" and "0" are
             // both -1.
             o.countText = v;
             return std::string();
         }},
        flag("--answers", &CommandLineOptions::answers),
        {"--format", true,
         [](CommandLineOptions& o, const std::string& v) {
             o.format = PictureFormatOfWord(v);
             if (!o.format)
                 return "invalid format " + Quoted(v) + ": give " + WordList(FormatWords());
             return std::string();
         }},
        named("--ink", "ink", WordList(InkWords()), &InkNamed, &CommandLineOptions::ink),
        named("--line", "line weight", WordList(LineWeightWords()), &LineWeightNamed,
              &CommandLineOptions::line),
        named("--colour", "colour", WordList(CellColouringWords()), &CellColouringNamed,
              &CommandLineOptions::colour),
        named(COLOUR_OPTION_OTHER_SPELLING, "colour", WordList(CellColouringWords()),
              &CellColouringNamed, &CommandLineOptions::colour),
        named("--palette", "palette", WordList(PaletteWords()), &PaletteNamed,
              &CommandLineOptions::palette),
        {"--per-page", true,
         [](CommandLineOptions& o, const std::string& v) {
             // Which numbers go depends on the output: the combinations refuse the others.
             if (v.size() != 1 ||
                 !(IsMazesPerPage(v.front() - '0') || IsBookAnswersPerPage(v.front() - '0') ||
                   (v.front() >= '1' && v.front() <= '9')))
                 return "invalid per-page " + Quoted(v) + ": give " + PerPageChoices();
             // The check above leaves a single character, so its distance from '0' is the number:
             // '6' gives 6.
             o.perPage = v.front() - '0';
             return std::string();
         }},
        {"--title", true,
         [](CommandLineOptions& o, const std::string& v) {
             // Any text goes, even an empty one: "--title=" sets an empty title.
             o.title = v;
             return std::string();
         }},
        flag("--no-name-line", &CommandLineOptions::noNameLine),
        flag("--plotter", &CommandLineOptions::plotter),
        paper("--poster", "poster size", &CommandLineOptions::poster),
        {"--style", true,
         [](CommandLineOptions& o, const std::string& v) {
             o.style = CarvingNamed(v);
             if (!o.style)
                 return "invalid style " + Quoted(v) + ": give " + StyleChoices();
             return std::string();
         }},
        wholeNumber("--braid", "braid", MIN_BRAID, MAX_BRAID, &CommandLineOptions::braid),
        named("--route", "route", WordList({kRouteWords.begin(), kRouteWords.end()}), &RouteNamed,
              &CommandLineOptions::route),
        named("--exit", "exit", WordList({kExitWords.begin(), kExitWords.end()}), &ExitNamed,
              &CommandLineOptions::exit),
        wholeNumber("--entrances", "entrances", MIN_ENTRANCES, MAX_ENTRANCES,
                    &CommandLineOptions::entrances),
        {"--difficulty", true,
         [](CommandLineOptions& o, const std::string& v) {
             o.difficulty = DifficultyLevelNamed(v);
             // The level Any is refused like an unknown word, so a difficulty that was accepted
             // always names a real level.
             if (!o.difficulty || *o.difficulty == DifficultyLevel::Any)
                 return "invalid difficulty " + Quoted(v) + ": give easy, medium or hard";
             return std::string();
         }},
        flag("--ramp", &CommandLineOptions::ramp),
        flag("--book", &CommandLineOptions::book),
        {"--author", true,
         [](CommandLineOptions& o, const std::string& v) {
             o.author = v;
             return std::string();
         }},
        flag("--bleed", &CommandLineOptions::bleed),
        {"--laser",
         false,
         [](CommandLineOptions& o, const std::string& v) {
             // The text is empty for a bare --laser, which therefore means score. Another word
             // reaches the last branch only when joined with an equals sign, as in "--laser=deep";
             // in "--laser deep" the word stays an argument of its own.
             if (v.empty() || v == "score")
                 o.laser = LaserCut::Score;
             else if (v == "outline")
                 o.laser = LaserCut::Outline;
             else
                 return "invalid laser cut " + Quoted(v) + ": give score or outline";
             return std::string();
         },
         {"score", "outline"}},
        millimetres("--margin", "margin", LaserOptions::MIN_MARGIN, LaserOptions::MAX_MARGIN,
                    &CommandLineOptions::margin),
        millimetres("--narrowest", "narrowest", LaserOptions::MIN_NARROWEST,
                    LaserOptions::MAX_NARROWEST, &CommandLineOptions::narrowest),
        millimetres("--diameter", "diameter", ModelSize::MIN_DIAMETER, ModelSize::MAX_DIAMETER,
                    &CommandLineOptions::diameter),
        millimetres("--base", "base", ModelSize::MIN_BASE, ModelSize::MAX_BASE,
                    &CommandLineOptions::base),
        millimetres("--wall-height", "wall height", ModelSize::MIN_WALL_HEIGHT,
                    ModelSize::MAX_WALL_HEIGHT, &CommandLineOptions::wallHeight),
        millimetres("--wall", "wall", ModelSize::MIN_GIVEN_WALL, ModelSize::MAX_GIVEN_WALL,
                    &CommandLineOptions::wall),
        millimetres("--hole", "hole", ModelSize::MIN_HOLE, ModelSize::MAX_HOLE,
                    &CommandLineOptions::hole),
        flag("--parts", &CommandLineOptions::parts),
        named("--animate", "animation", "carve, solve or both", &AnimationNamed,
              &CommandLineOptions::animate),
        named("--machine", "machine", WordList(MachineWords()), &MachineNamed,
              &CommandLineOptions::machine),
        fileName(
            "--machine-file", [](CommandLineOptions& o) -> std::string& { return o.machineFile; },
            "--machine-file needs a file name"),
        millimetres("--overlap", "overlap", PosterPlan::MIN_OVERLAP, PosterPlan::MAX_OVERLAP,
                    &CommandLineOptions::overlap),
    };
    return table;
}

} // namespace

// What is on the disk decides first: an existing directory is a directory whatever its name ends
// in, and any other path is taken as a file whose name gives the format.
ExportTarget ExportTargetNamed(const std::string& path, std::optional<PictureFormat> format) {
    ExportTarget target;
    target.path = path;
    struct stat info {};
    // stat follows symbolic links, so a link to a directory counts as one. If stat fails, as for a
    // path that does not exist yet, the target is a file.
    target.directory = ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    // format matters for a directory alone, with BMP when none was given; for a file it is not
    // used here.
    target.format =
        target.directory ? format.value_or(PictureFormat::Bmp) : PictureFormatOfPath(path);
    if (!target.directory) {
        target.model = ModelFormatOfPath(path);
        target.machine = MachineFormatOfPath(path);
    }
    return target;
}

// Sets refusal only when it returns nothing. An option given twice is applied twice, so for one
// with a value the later value replaces the earlier: "--seed 1 --seed 2" gives 2.
std::optional<CommandLineOptions> ParseCommandLine(const std::vector<std::string>& args,
                                                   Refusal& refusal) {
    const auto refuse = [&refusal](std::string message) {
        refusal = {std::move(message), ExitUsage};
        return std::nullopt;
    };
    CommandLineOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign, so "--title=a=b" gives the title "a=b". Names with a
        // single dash are not split: "-h=1" is looked up whole and found unknown.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const Option* option = nullptr;
        // Names must match in full; an abbreviation such as "--vers" is unknown.
        for (const Option& candidate : optionTable()) {
            if (name == candidate.name)
                option = &candidate;
        }
        if (!option)
            return refuse(name.rfind("-", 0) == 0 ? "unknown option " + Quoted(name)
                                                  : "unexpected argument " + Quoted(name));
        // Takes the next argument only if it is one of the option's words, so "--laser outline"
        // uses up both while "--laser --margin 5" leaves --margin to the next round. Flags have no
        // words and take nothing.
        if (!option->takesValue && !value && i + 1 < args.size() &&
            std::find(option->words.begin(), option->words.end(), args[i + 1]) !=
                option->words.end())
            value = args[++i];
        // An empty value counts as a value here, so "--help=" is refused as well.
        if (!option->takesValue && value && option->words.empty())
            return refuse("option " + Quoted(name) + " takes no value");
        if (option->takesValue && !value) {
            if (i + 1 >= args.size())
                return refuse("option " + Quoted(name) + " needs a value");
            // The next argument is taken whatever it looks like. This lets "--json -" name
            // standard output, and it also makes "--title --ramp" a title that reads "--ramp".
            value = args[++i];
        }
        if (std::string error = option->apply(options, value.value_or(std::string()));
            !error.empty())
            return refuse(std::move(error));
    }
    // Help and version skip the checks of the target and the combinations, but they come after the
    // loop, so a malformed option anywhere on the line is still refused.
    if (options.help || options.version)
        return options;
    // Must wait for the end of the loop, since --format may come after --export. Until then target
    // holds nothing but the path.
    if (!options.target.path.empty())
        options.target = ExportTargetNamed(options.target.path, options.format);
    // Runs last because the rules need every option in place and the target's format known.
    if (auto refused = CheckCombinations(options)) {
        refusal = std::move(*refused);
        return std::nullopt;
    }
    return options;
}
