/*
 * Turns words and file names into enum values by scanning constant word tables from the top and
 * taking the first entry that matches. Words match whole and in any letter case, and an empty
 * optional tells the caller that nothing did.
 */
#include "animation.h"
#include "formatwords.h"
#include "machineformat.h"
#include "machineprofile.h"
#include "modelfile.h"
#include "pictureformat.h"

#include <algorithm>
#include <cctype>

namespace {

// Folds only the ASCII capitals of text, so word must already be lower case: "PNG" matches "png",
// but not the other way round.
bool sameLetters(std::string_view text, std::string_view word) {
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<PictureFormat> PictureFormatOfWord(std::string_view word) {
    for (const FormatWord& entry : FORMAT_WORDS) {
        if (sameLetters(word, entry.word))
            return entry.format;
    }
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOfPath(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    // Cutting the folders off keeps a dot in "a.png/maze" from counting as an extension.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size())
        return std::nullopt;
    return PictureFormatOfWord(name.substr(dot + 1));
}

std::optional<ModelFormat> ModelFormatOfPath(std::string_view path) {
    for (const ModelFormatWord& entry : MODEL_FORMAT_WORDS) {
        const std::string_view word = entry.word;
        // Compares the end of the path instead of splitting at the last dot, so a word may hold a
        // dot itself. The size test comes first because the index would wrap below zero on a
        // shorter path.
        if (path.size() > word.size() && path[path.size() - word.size() - 1] == '.' &&
            sameLetters(path.substr(path.size() - word.size()), word))
            return entry.format;
    }
    return std::nullopt;
}

std::optional<MachineFormat> MachineFormatOfPath(std::string_view path) {
    for (const MachineFormatWord& entry : MACHINE_FORMAT_WORDS) {
        const std::string_view word = entry.word;
        if (path.size() > word.size() && path[path.size() - word.size() - 1] == '.' &&
            sameLetters(path.substr(path.size() - word.size()), word))
            return entry.format;
    }
    return std::nullopt;
}

std::optional<Machine> MachineNamed(std::string_view word) {
    for (const MachineWord& entry : MACHINE_WORDS) {
        if (sameLetters(word, entry.word))
            return entry.machine;
    }
    return std::nullopt;
}

std::optional<Animation> AnimationNamed(std::string_view word) {
    for (const AnimationWord& entry : ANIMATION_WORDS) {
        const std::string_view name = entry.word;
        // The sizes must agree first, since std::equal reads as many characters from word as name
        // has.
        if (name.size() == word.size() &&
            std::equal(name.begin(), name.end(), word.begin(), [](char a, char b) {
                // The cast is needed because tolower is undefined for negative char values.
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return entry.animation;
    }
    return std::nullopt;
}
