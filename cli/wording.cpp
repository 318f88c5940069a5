/*
 * Builds the word lists and number texts that help and refusal messages are put together from. The
 * list functions copy the words out of the program's tables in table order, so a new table row
 * shows up in the texts without a change here. WordList joins such a list into one phrase and can
 * mark a default, and the choice functions for papers and mazes per page go through it.
 * StyleChoices does its own joining, because it marks by position rather than by word.
 */
#include "wording.h"

#include "carving.h"
#include "formatwords.h"
#include "machineformat.h"
#include "machineprofile.h"
#include "modelfile.h"
#include "outputkinds.h"
#include "paper.h"
#include "paperwords.h"
#include "sheetlayout.h"
#include "stylewords.h"

#include <charconv>

std::string NumberText(int n) {
    return std::to_string(n);
}

std::string NumberText(double n) {
    // Six significant digits, as printf's %g gives them, in any locale.
    char text[32];
    // General format drops trailing zeros, so 10.0 gives "10" and 2.5 gives "2.5"; 1234567.0
    // becomes "1.23457e+06". Six digits with sign, point and exponent fit well within the 32
    // characters.
    const auto end = std::to_chars(text, text + sizeof text, n, std::chars_format::general, 6);
    // to_chars writes no terminating null, so the length has to come from end.ptr.
    return std::string(text, end.ptr);
}

std::string WordList(const std::vector<std::string>& words, const char* between, const char* last,
                     const std::string& marked) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The separator goes before each word but the first. For thin, normal, thick it is between
        // at i = 1 and last at i = 2; two words get only last, and one word gets neither.
        if (i > 0)
            text += i + 1 == words.size() ? last : between;
        text += words[i];
        // The comparison is with the bare word, before any suffix. An empty marked means no mark,
        // and a marked word that is not in the list changes nothing.
        if (!marked.empty() && words[i] == marked)
            text += " (default)";
    }
    return text;
}

std::vector<std::string> PaperWords() {
    std::vector<std::string> words;
    for (const PaperWord& paper : PAPER_WORDS)
        words.emplace_back(paper.word);
    return words;
}

std::vector<std::string> FormatWords(const std::string& prefix) {
    std::vector<std::string> words;
    for (const FormatWord& format : FORMAT_WORDS)
        words.push_back(prefix + format.word);
    return words;
}

// The groups follow one another in a fixed order: pictures, models, machines, then the output
// rows. Nothing is sorted and repeats are not removed, so an extension found in two tables would
// be listed twice.
std::vector<std::string> FileExtensionWords() {
    std::vector<std::string> words = FormatWords(".");
    for (const ModelFormatWord& model : MODEL_FORMAT_WORDS)
        words.push_back(std::string(".") + model.word);
    for (const MachineFormatWord& machine : MACHINE_FORMAT_WORDS)
        words.push_back(std::string(".") + machine.word);
    for (const OutputRow& row : OutputRows()) {
        // Rows that are not chosen by extension are left out, since their extension alone would
        // not select them.
        if (row.ByExtension())
            words.push_back(std::string(".") + row.extension);
    }
    return words;
}

std::vector<std::string> MachineWords() {
    std::vector<std::string> words;
    for (const MachineWord& machine : MACHINE_WORDS)
        words.emplace_back(machine.word);
    return words;
}

std::vector<std::string> InkWords() {
    std::vector<std::string> words;
    for (const InkWord& ink : INK_WORDS)
        words.emplace_back(ink.word);
    return words;
}

std::vector<std::string> LineWeightWords() {
    std::vector<std::string> words;
    for (const LineWeightWord& line : LINE_WEIGHT_WORDS)
        words.emplace_back(line.word);
    return words;
}

std::vector<std::string> CellColouringWords() {
    std::vector<std::string> words;
    for (const CellColouringWord& colouring : CELL_COLOURING_WORDS)
        words.emplace_back(colouring.word);
    return words;
}

std::vector<std::string> PaletteWords() {
    std::vector<std::string> words;
    for (const PaletteWord& palette : PALETTE_WORDS)
        words.emplace_back(palette.word);
    return words;
}

std::string PerPageChoices(const char* between, const char* last, int marked) {
    std::vector<std::string> words;
    for (const int perPage : MAZES_PER_PAGE)
        words.push_back(NumberText(perPage));
    // Zero stands for no mark and must become an empty string, not "0". Other values go through
    // the same NumberText as the list, so that the texts compare equal.
    return WordList(words, between, last, marked ? NumberText(marked) : std::string());
}

std::string PaperChoices() {
    // The last separator is a comma too, because the custom sizes that follow bring the closing
    // "or".
    return WordList(PaperWords(), ", ", ", ") + ", or WxHmm or WxHin with W and H from " +
           NumberText(MIN_PAPER_MM) + " to " + NumberText(MAX_PAPER_MM) + " mm";
}

std::string StyleChoices(const char* between, const char* last, bool marked) {
    std::string text;
    for (std::size_t i = 0; i < kCarvingStyles.size(); ++i) {
        if (i > 0)
            text += i + 1 == kCarvingStyles.size() ? last : between;
        text += kCarvingStyles[i].word;
        // The default is whichever style stands first in kCarvingStyles, so reordering that table
        // moves the mark.
        if (marked && i == 0)
            text += " (default)";
    }
    return text;
}
