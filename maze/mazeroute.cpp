/*
 * Finds the enumerator for a word by its index in a table of words, ignoring case, so each table
 * must keep the order of its enum.
 */
#include "mazeroute.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameIgnoringCase(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

template <typename Value, std::size_t N>
std::optional<Value> named(const std::array<std::string_view, N>& words, std::string_view word) {
    // Words must match in full: "far", as maze names have it, is not found in kExitWords.
    for (std::size_t k = 0; k < N; ++k) {
        if (sameIgnoringCase(word, words[k]))
            return static_cast<Value>(k);
    }
    return std::nullopt;
}

} // namespace

std::optional<Route> RouteNamed(std::string_view word) {
    return named<Route>(kRouteWords, word);
}

std::optional<ExitPlace> ExitNamed(std::string_view word) {
    return named<ExitPlace>(kExitWords, word);
}
