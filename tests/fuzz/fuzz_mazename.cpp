// Maze names ("5-1234", "r30-77") and the captions and numbers the window reads ("Gyrelith
// maze 5-1234", "Maze r30-77"): a name that is read names a maze that can be made, and reads
// back as the same maze.
#include "mazename.h"
#include "mazenumberdlg.h"
#include "mazesize.h"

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

void checkId(const MazeId& id, int maxRings) {
    require(id.cellRings >= MIN_CELL_RINGS && id.cellRings <= maxRings, "the rings in range");
    const std::string name = FormatMazeName(id);
    require(ParseMazeName(name) == id, "a name reads back as its maze");
    require(ReadMazeNumber(QString::fromStdString("Gyrelith maze " + name)) ==
                (id.cellRings <= MAX_CELL_RINGS ? std::optional<MazeId>(id) : std::nullopt),
            "a caption reads as its maze");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto id = ParseMazeName(text))
        checkId(*id, MAX_CELL_RINGS);
    if (const auto id = ReadMazeNumber(QString::fromUtf8(text.data(), qsizetype(text.size()))))
        checkId(*id, MAX_CELL_RINGS);
    return 0;
}
