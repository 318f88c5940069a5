/*
 * Renders a maze into a square memory surface and streams its pixels into a bitmap file.
 * WriteBitmapPicture draws first and opens the file afterwards, then passes the header and the
 * rows to AtomicFile, and it reaches Commit only when the whole stream was accepted.
 */
#include "bitmappicture.h"

#include "atomicfile.h"
#include "bitmapfile.h"
#include "rasterdc.h"
#include "squaremapping.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

} // namespace

void DrawPicture(RasterDC& surface, const CMaze& maze, const SolutionShown& shown,
                 const MazeStyle& style) {
    const int side = surface.Width();
    const int mazeSide = MazeSide(maze);
    // Pixel units must be in force before the fill, because side counts pixels: a mapping left on
    // the surface could scale or shift the white square.
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
    surface.FillSolidRect(0, 0, side, side, kWhite);
    MapLogicalSquare(&surface, mazeSide, {side, side}, {side / 2, side / 2});
    DrawMaze(&surface, maze, shown, 0, 0, style);
    surface.SetMapMode(MM_TEXT);
    surface.SetViewportOrg(0, 0);
}

bool WriteBitmapPicture(const std::string& path, const CMaze& maze, const SolutionShown& shown,
                        const MazeStyle& style, int side, std::string& error) {
    RasterDC surface(side, side, kWhite);
    DrawPicture(surface, maze, shown, style);
    AtomicFile file;
    if (!file.Open(path, error))
        return false;
    const COLORREF* bits = surface.Pixels();
    const bool streamed = StreamBitmapFile(
        side, [bits, side](int x, int y) { return bits[static_cast<std::size_t>(y) * side + x]; },
        [&file](const std::uint8_t* data, std::size_t count) {
            return file.Write(reinterpret_cast<const char*>(data), count);
        });
    if (!streamed) {
        error = file.WriteError();
        return false;
    }
    return file.Commit(error);
}
