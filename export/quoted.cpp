/*
 * Turns any bytes into a short quoted text for a message. The input is first split into shown
 * characters, each a valid UTF-8 character or an escape, and the length limit is then applied to
 * whole elements of that list, so a cut never falls inside a character or an escape.
 */
#include "quoted.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kMaxShown = 60;
constexpr std::size_t kHeadShown = 30;
constexpr const char* kEllipsis = "...";

// The length of the UTF-8 sequence that starts text at at, or 0 when it is not one.
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& code) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and pass the
    // ASCII test below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte or a lead byte of no valid form cannot start a sequence.
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, values past Unicode's end, and surrogates.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::string hexEscape(const char* prefix, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string escape = prefix;
    // Goes from the highest digit down and keeps leading zeros: 0x1b with two digits gives 1, then
    // b, and 7 gives 07.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        escape += kDigits[(value >> shift) & 0xF];
    return escape;
}

// The text as shown characters: each either a character that stands for itself or an escape.
std::vector<std::string> shownCharacters(std::string_view text) {
    std::vector<std::string> shown;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        const std::size_t length = sequenceLength(text, at, code);
        if (length == 0) {
            shown.push_back(hexEscape("\\x", static_cast<unsigned char>(text[at]), 2));
            // Skips just the one bad byte, so a valid character right after it is still found.
            ++at;
            continue;
        }
        if (code == '\n')
            shown.emplace_back("\\n");
        else if (code == '\t')
            shown.emplace_back("\\t");
        else if (code == '\r')
            shown.emplace_back("\\r");
        else if (code < 0x20 || code == 0x7F)
            shown.push_back(hexEscape("\\x", code, 2));
        else if (code >= 0x80 && code < 0xA0)
            shown.push_back(hexEscape("\\u", code, 4));
        else if (code == 0x2028 || code == 0x2029)
            shown.push_back(hexEscape("\\u", code, 4)); // line and paragraph separators
        else
            shown.emplace_back(text.substr(at, length));
        at += length;
    }
    return shown;
}

} // namespace

std::string Quoted(std::string_view text) {
    const std::vector<std::string> shown = shownCharacters(text);
    // An escape takes as much room on the line as its characters.
    const auto width = [](const std::string& c) {
        // A character of several bytes counts as one. A backslash from the text itself also takes
        // the first branch, but its size is 1.
        return c.front() == '\\' ? c.size() : std::size_t(1);
    };
    std::size_t total = 0;
    for (const std::string& c : shown)
        total += width(c);
    std::string quoted = "'";
    if (total <= kMaxShown) {
        for (const std::string& c : shown)
            quoted += c;
    } else {
        std::size_t head = 0;
        std::size_t used = 0;
        // Needs no end check, as the total is over 60 and at most 30 is used. An escape that does
        // not fit whole ends the head early: after 28 letters, \x1b would make 32.
        while (used + width(shown[head]) <= kHeadShown)
            used += width(shown[head++]);
        // 60 - 30 - 3 leaves 27, so 100 letters show as the first 30, the dots and the last 27.
        // Head and tail together take at most 57, so they cannot overlap.
        const std::size_t tailRoom = kMaxShown - kHeadShown - std::string_view(kEllipsis).size();
        std::size_t tail = shown.size();
        used = 0;
        while (used + width(shown[tail - 1]) <= tailRoom)
            used += width(shown[--tail]);
        for (std::size_t i = 0; i < head; ++i)
            quoted += shown[i];
        quoted += kEllipsis;
        for (std::size_t i = tail; i < shown.size(); ++i)
            quoted += shown[i];
    }
    quoted += '\'';
    return quoted;
}
