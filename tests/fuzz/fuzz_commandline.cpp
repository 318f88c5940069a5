// The command line's parser on any arguments: the input's bytes, cut into arguments at each
// NUL. A refusal is one short line; an accepted command line is one the program can run.
#include "options.h"
#include "quoted.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Aborts instead of returning, so the fuzzer stops at the input that broke the promise; unlike
// assert, it still checks when NDEBUG is defined.
void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Quoted's promise: one line, no control character, and short whatever the text.
void checkQuoted(const std::string& text) {
    const std::string quoted = Quoted(text);
    require(quoted.size() >= 2 && quoted.front() == '\'' && quoted.back() == '\'',
            "a quoted text stands in single quotes");
    std::size_t characters = 0;
    for (const char c : quoted) {
        const auto byte = static_cast<unsigned char>(c);
        require(byte >= 0x20 && byte != 0x7F, "a quoted text has no control character");
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): of the pair C3 A9,
        // only C3 is counted.
        if ((byte & 0xC0) != 0x80)
            ++characters;
    }
    // 60 characters of text and the two quotes.
    require(characters <= 62, "a quoted text is short");
    bool plain = text.size() <= 60;
    // A byte from 0x80 up is never plain: as a signed char it is negative and fails the first
    // comparison, as an unsigned one the second.
    for (const char c : text)
        plain = plain && c >= 0x20 && c < 0x7F;
    require(!plain || quoted == "'" + text + "'", "a plain short text is shown as it is");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t start = 0;
    // With <=, empty input still gives one empty argument, and a trailing NUL gives an empty last
    // one. Input after the 32nd argument is dropped.
    while (start <= input.size() && args.size() < 32) {
        // With no NUL left, find gives npos, which min cuts to the input's end; start then passes
        // size and ends the loop.
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    checkQuoted(input);

    Refusal refusal;
    const auto options = ParseCommandLine(args, refusal);
    const std::string& error = refusal.message;
    if (!options) {
        require(!error.empty(), "a refusal says why");
        require(error.find('\n') == std::string::npos && error.find('\r') == std::string::npos,
                "a refusal is one line");
        require(error.size() < 400, "a refusal is short");
    } else if (!options->help && !options->version) {
        // Two bools compared with !=, so exactly one of size and rings is positive.
        require((options->size > 0) != (options->rings > 0), "one size of maze");
        require(options->Rings() >= 1 && options->Rings() <= 1000, "the rings in range");
        require(!options->jsonPath.empty() || !options->target.path.empty(), "a file to write");
        require(options->Pixels() >= 16 && options->Pixels() <= 10000, "the pixels in range");
        require(options->count >= 0 && options->count <= 500, "the count in range");
    }
    // Both also run on refused arguments, and only have to return.
    WantsCommandLine(args);
    WithoutWindowSystemOptions(args);
    return 0;
}
