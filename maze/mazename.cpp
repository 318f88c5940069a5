/*
 * Converts a maze's rings and seed to a short name and back, and draws random seeds. ParseMazeName
 * takes both forms that FormatMazeName writes and checks their ranges, while EntropySeed passes
 * system randomness through SeedWithRoomFor.
 */
#include "mazename.h"

#include "mazesize.h"

#include <charconv>
#include <random>

namespace {

bool readNumber(const char*& at, const char* end, std::uint64_t max, std::uint64_t& value) {
    if (at == end || *at < '0' || *at > '9')
        return false;
    const auto result = std::from_chars(at, end, value);
    // Digits too many for 64 bits fail here as well; at moves on only after success.
    if (result.ec != std::errc() || value > max)
        return false;
    at = result.ptr;
    return true;
}

} // namespace

std::string FormatMazeName(const MazeId& id) {
    const int size = SizeOfRings(id.rings);
    std::string name = size > 0 ? std::to_string(size) : 'r' + std::to_string(id.rings);
    name += '-';
    name += std::to_string(id.seed);
    return name;
}

std::optional<MazeId> ParseMazeName(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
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
    // The end is tested before the dash is read, and the last test refuses trailing text such as
    // "3-42x".
    if (!readNumber(at, end, rings ? MAX_CELL_RINGS : MAX_SIZE, number) || at == end ||
        *at++ != '-' || !readNumber(at, end, 0xFFFFFFFFull, seed) || at != end)
        return std::nullopt;
    const int value = static_cast<int>(number);
    if (rings ? value < MIN_CELL_RINGS : value < MIN_SIZE)
        return std::nullopt;
    return MazeId{rings ? value : RingsOfSize(value), static_cast<std::uint32_t>(seed)};
}

std::uint32_t EntropySeed(int count) {
    std::random_device entropy;
    return SeedWithRoomFor(static_cast<std::uint32_t>(entropy()), count);
}

std::uint32_t SeedWithRoomFor(std::uint32_t random, int count) {
    // Counts the first seeds whose whole run stays below 2^32. For 500 that is 4294966797, so the
    // largest result is 4294966796 and its run ends at 4294967295.
    const std::uint64_t firsts = (std::uint64_t(1) << 32) - static_cast<std::uint64_t>(count) + 1;
    return static_cast<std::uint32_t>((std::uint64_t(random) * firsts) >> 32);
}
