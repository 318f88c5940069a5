// Paper names: "a4", "Letter", "210x297mm", "6x9in". A name that is read is one of the papers,
// or W x H millimetres or inches, both from 50 to 5000 millimetres, written as such and nothing
// else.
#include "export.h"

#include <QPageSize>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// text is digits, with a fraction after a point or not, and at most 4 digits before it.
bool isMillimetres(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    if (whole.empty() || whole.size() > 4)
        return false;
    const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
    if (fraction.empty())
        return false;
    for (const char c : whole + fraction) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The names PaperNamed reads, in the plain ASCII spelling of this check.
bool isPaperName(std::string name) {
    for (char& c : name)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (const char* paper : {"a4", "letter", "a3", "a2", "a1", "a0", "tabloid", "a5"}) {
        if (name == paper)
            return true;
    }
    if (name.size() < 5 || (name.compare(name.size() - 2, 2, "mm") != 0 &&
                            name.compare(name.size() - 2, 2, "in") != 0))
        return false;
    const std::string sides = name.substr(0, name.size() - 2);
    const std::size_t x = sides.find('x');
    return x != std::string::npos && isMillimetres(sides.substr(0, x)) &&
           isMillimetres(sides.substr(x + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto paper = PaperNamed(QString::fromUtf8(text.data(), qsizetype(text.size())));
    if (!paper)
        return 0;
    require(paper->isValid(), "a paper that is read is valid");
    require(isPaperName(text), "only a paper's name is read");
    const QSizeF millimetres = paper->size(QPageSize::Millimeter);
    require(millimetres.width() >= 49.9 && millimetres.height() >= 49.9 &&
                millimetres.width() <= 5000.1 && millimetres.height() <= 5000.1,
            "a paper from 50 to 5000 millimetres");
    return 0;
}
