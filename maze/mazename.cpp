/*
 * Turns a maze id into a one-line name and back, and picks seeds. Parsing runs one cursor through
 * the text: the small readers move it only past a part they accept, so optional parts can be tried
 * one after another. The readers must run in the order in which the formatter appends the parts,
 * and a text is a name only when the cursor stops exactly at its end.
 */
#include "mazename.h"

#include "mazesize.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <random>
#include <string_view>

namespace {

// Reads the decimal digits at at and moves at past them only on success. A number too long for 64
// bits fails through result.ec, one above max by the comparison; value may be overwritten in that
// case. Leading zeros count for nothing, so 007 reads as 7.
bool readNumber(const char*& at, const char* end, std::uint64_t max, std::uint64_t& value) {
    if (at == end || *at < '0' || *at > '9')
        return false;
    const auto result = std::from_chars(at, end, value);
    if (result.ec != std::errc() || value > max)
        return false;
    at = result.ptr;
    return true;
}

// Whether text is lower, letters in any case.
bool sameIgnoringCase(std::string_view text, std::string_view lower) {
    // With both ends given, std::equal also compares the lengths, so a mere beginning of the word
    // does not match. The cast is needed because std::tolower is undefined for negative char
    // values.
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// Reads "-" and a carving's name, where the text at at is one; a name ends where the text or
// a "-" does.
bool readCarving(const char*& at, const char* end, Carving& carving) {
    if (at == end || *at != '-')
        return false;
    const char* word = at + 1;
    const char* stop = std::find(word, end, '-');
    for (const CarvingStyle& known : kCarvingStyles) {
        const std::string_view name = known.word;
        // hunt-and-kill holds dashes of its own.
        const char* nameEnd =
            end - word >= static_cast<std::ptrdiff_t>(name.size()) ? word + name.size() : stop;
        // The name must be followed by the end or a dash: "-prim-braid50" matches prim and leaves
        // at on the second dash, "-primx" does not match. When the rest is shorter than the name,
        // the piece up to stop is shorter too and the comparison fails.
        if ((nameEnd != end && *nameEnd != '-') ||
            !sameIgnoringCase(std::string_view(word, std::size_t(nameEnd - word)), name))
            continue;
        carving = known.carving;
        at = nameEnd;
        return true;
    }
    return false;
}

// Reads "-braid" and a percentage, where the text at at is that.
bool readBraid(const char*& at, const char* end, int& braid) {
    constexpr std::string_view word = "-braid";
    if (end - at < static_cast<std::ptrdiff_t>(word.size()) ||
        !sameIgnoringCase(std::string_view(at, word.size()), word))
        return false;
    // Works on a copy of the cursor, so "-braid" without a number, or with one above MAX_BRAID,
    // leaves at on its dash.
    const char* number = at + word.size();
    std::uint64_t value = 0;
    if (!readNumber(number, end, MAX_BRAID, value))
        return false;
    braid = static_cast<int>(value);
    at = number;
    return true;
}

// Reads "-" and word, where the text at at is that and the word ends there.
bool readWord(const char*& at, const char* end, std::string_view word) {
    // Counts the dash as well: "-in" takes 3 characters, and "-inner" is refused because another
    // letter follows them.
    const std::size_t length = word.size() + 1;
    if (end - at < static_cast<std::ptrdiff_t>(length) || *at != '-' ||
        !sameIgnoringCase(std::string_view(at + 1, word.size()), word) ||
        (at + length != end && at[length] != '-'))
        return false;
    at += length;
    return true;
}

// Reads the route's words, where the text at at holds them: "-out", "-in" or "-across", then
// "-far", then "-e" and a count of entrances, each of them optional but in that order.
bool readRoute(const char*& at, const char* end, MazeId& id) {
    // The index of the word is the value of the Route. At most one word is taken, so in
    // "-in-across" the second stays unread and the whole name fails.
    for (std::size_t k = 0; k < kRouteWords.size(); ++k) {
        if (readWord(at, end, kRouteWords[k])) {
            id.route = static_cast<Route>(k);
            break;
        }
    }
    if (readWord(at, end, "far"))
        id.exit = ExitPlace::Farthest;
    // Here false means that the name is wrong, not that the part is absent: "-e0" and "-e5" fail,
    // and so does a count after "-across". The test of the route needs id.route to be read
    // already.
    if (end - at >= 2 && at[0] == '-' && (at[1] == 'e' || at[1] == 'E')) {
        const char* number = at + 2;
        std::uint64_t value = 0;
        if (!readNumber(number, end, MAX_ENTRANCES, value) || value < MIN_ENTRANCES ||
            id.route == Route::Across)
            return false;
        id.entrances = static_cast<int>(value);
        at = number;
    }
    return true;
}

} // namespace

std::string FormatMazeName(const MazeId& id) {
    // 12 rings are size 5 and are written as 5; 30 rings belong to no size, SizeOfRings gives 0,
    // and they are written as r30.
    const int size = SizeOfRings(id.cellRings);
    std::string name = size > 0 ? std::to_string(size) : 'r' + std::to_string(id.cellRings);
    name += '-';
    name += std::to_string(id.seed);
    // From here on a part is written only when it differs from its default in MazeId, which is
    // what parsing starts from when the part is absent.
    if (id.carving != Carving::HuntAndKill) {
        name += '-';
        name += CarvingName(id.carving);
    }
    if (id.braid != 0) {
        name += "-braid";
        name += std::to_string(id.braid);
    }
    if (id.route != Route::Out) {
        name += '-';
        name += RouteWord(id.route);
    }
    if (id.exit == ExitPlace::Farthest)
        name += "-far";
    if (id.entrances != 1) {
        name += "-e";
        name += std::to_string(id.entrances);
    }
    return name;
}

std::optional<MazeId> ParseMazeName(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Past this test there is at least one character that is not blank, so reading *at below stays
    // inside the text.
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* at = text.data() + first;
    const char* end = text.data() + last + 1;
    const bool rings = *at == 'r' || *at == 'R';
    if (rings)
        ++at;
    std::uint64_t number = 0;
    std::uint64_t seed = 0;
    // The order of the tests matters: at is compared with end before the dash is read and stepped
    // over. The bound on the seed lets the later cast to 32 bits keep its value.
    if (!readNumber(at, end, rings ? MAX_CELL_RINGS : MAX_SIZE, number) || at == end ||
        *at++ != '-' || !readNumber(at, end, 0xFFFFFFFFull, seed))
        return std::nullopt;
    MazeId id;
    // A braid that comes first rules out a carving after it: in "5-1-braid50-prim" the rest is no
    // word of a route, so the name fails. Otherwise a carving may come before the braid; both are
    // optional, so their results are not needed.
    if (!readBraid(at, end, id.braid)) {
        readCarving(at, end, id.carving);
        readBraid(at, end, id.braid);
    }
    if (!readRoute(at, end, id) || at != end)
        return std::nullopt;
    const int value = static_cast<int>(number);
    // readNumber checks only the upper bound, so "0-7" and "r0-7" are turned away here.
    if (rings ? value < MIN_CELL_RINGS : value < MIN_SIZE)
        return std::nullopt;
    id.cellRings = rings ? value : RingsOfSize(value);
    id.seed = static_cast<std::uint32_t>(seed);
    // Only the form with r can fail here, as the smallest size already has 4 rings.
    if (id.entrances > 1 && id.cellRings < MIN_CELL_RINGS_FOR_ENTRANCES)
        return std::nullopt;
    return id;
}

std::uint32_t EntropySeed(int count) {
    std::random_device entropy;
    return SeedWithRoomFor(static_cast<std::uint32_t>(entropy()), count);
}

std::uint32_t SeedWithRoomFor(std::uint32_t random, int count) {
    // The number of seeds that can begin a run of count. The high half of the product scales
    // random into 0 .. firsts - 1: for count 3 the largest random, 0xFFFFFFFF, gives 0xFFFFFFFD,
    // and the run ends at 0xFFFFFFFF. For count 1 firsts is 2 to the 32nd, which needs the 64-bit
    // type.
    const std::uint64_t firsts = (std::uint64_t(1) << 32) - static_cast<std::uint64_t>(count) + 1;
    return static_cast<std::uint32_t>((std::uint64_t(random) * firsts) >> 32);
}
