/*
 * Parses a paper name without any library call into Qt. The name is lowered, looked up among the
 * known words, and otherwise split into two sides and a unit, each side being read by sideOf. A
 * name that fails at any stage gives nothing.
 */
#include "paper.h"
#include "paperwords.h"

#include <charconv>

namespace {

// Up to four digits, and a decimal point with one digit or more after it if need be: the
// millimetres of a side, read from the whole of text.
std::optional<double> sideOf(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Checking the digits first refuses what from_chars would accept, such as "-5", "1e3" or
    // "inf".
    if (whole.empty() || whole.size() > 4 || whole.find_first_not_of("0123456789") != whole.npos)
        return std::nullopt;
    if (point != text.npos) {
        const std::string_view decimals = text.substr(point + 1);
        if (decimals.empty() || decimals.find_first_not_of("0123456789") != decimals.npos)
            return std::nullopt;
    }
    double side = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return side;
}

} // namespace

std::optional<Paper> PaperOfName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const PaperWord& paper : PAPER_WORDS) {
        if (lower == paper.word)
            return Paper{paper.id};
    }
    // WxHmm or WxHin, the whole name.
    if (lower.size() < 2)
        return std::nullopt;
    const std::string_view unit = std::string_view(lower).substr(lower.size() - 2);
    if (unit != "mm" && unit != "in")
        return std::nullopt;
    const bool inches = unit == "in";
    const std::string_view sides = std::string_view(lower).substr(0, lower.size() - 2);
    // The first x splits the sides; a second one lands in the height, where sideOf refuses it.
    const std::size_t x = sides.find('x');
    if (x == sides.npos)
        return std::nullopt;
    const std::optional<double> width = sideOf(sides.substr(0, x));
    const std::optional<double> height = sideOf(sides.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    const double scale = inches ? 25.4 : 1;
    const double widthMm = *width * scale;
    const double heightMm = *height * scale;
    // The limits hold in millimetres whatever the unit: 8.5x11in is checked as 215.9 x 279.4 and
    // passes, while 1x11in is 25.4 wide and fails.
    if (widthMm < MIN_PAPER_MM || heightMm < MIN_PAPER_MM || widthMm > MAX_PAPER_MM ||
        heightMm > MAX_PAPER_MM)
        return std::nullopt;
    // The sides stay in their own unit, so PageSize passes inches on unconverted.
    return Paper{std::nullopt, *width, *height, inches};
}
