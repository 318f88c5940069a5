#include "animation.h"
#include "maze.h"
#include "mazeid.h"
#include "mazeroute.h"
#include "picturefile.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// What a viewer shows of an animated file, frame by frame, with the time each frame ends.
struct Played {
    std::vector<QImage> frames;
    std::vector<int> endMs;
    bool loops = false;
};

struct GifReader {
    const QByteArray* bytes;
    int at = 0;
};

int readGif(GifFileType* gif, GifByteType* out, int count) {
    auto* reader = static_cast<GifReader*>(gif->UserData);
    const int n = std::min(count, static_cast<int>(reader->bytes->size()) - reader->at);
    std::memcpy(out, reader->bytes->constData() + reader->at, std::size_t(n));
    reader->at += n;
    return n;
}

// A GIF decoded by giflib and drawn as a viewer draws it: each image over what stands, its
// transparent pixels leaving that; a frame ends at an image with a delay.
Played playGif(const QByteArray& bytes) {
    Played played;
    GifReader reader{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readGif, &error);
    EXPECT_NE(gif, nullptr);
    if (!gif)
        return played;
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    int ms = 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                played.loops = true;
        }
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& desc = image.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        if (control.DelayTime > 0 || i + 1 == gif->ImageCount) {
            ms += control.DelayTime * 10;
            played.frames.push_back(canvas.copy());
            played.endMs.push_back(ms);
        }
    }
    // The loop extension comes before the first image in the file, where giflib keeps it.
    for (int e = 0; e < gif->ExtensionBlockCount; ++e) {
        const ExtensionBlock& block = gif->ExtensionBlocks[e];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
            played.loops = true;
    }
    DGifCloseFile(gif, &error);
    return played;
}

// An animated WebP decoded by libwebp's animation decoder.
Played playWebP(const QByteArray& bytes) {
    Played played;
    WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    EXPECT_NE(decoder, nullptr);
    if (!decoder)
        return played;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    played.loops = info.loop_count == 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp))
            break;
        QImage frame(pixels, static_cast<int>(info.canvas_width),
                     static_cast<int>(info.canvas_height), QImage::Format_ARGB32);
        played.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        played.endMs.push_back(timestamp);
    }
    WebPAnimDecoderDelete(decoder);
    return played;
}

Played play(const QByteArray& bytes, AnimationFormat format) {
    return format == AnimationFormat::Gif ? playGif(bytes) : playWebP(bytes);
}

// The PNG export's pixels.
QImage pngPicture(const CMaze& maze, bool solution, const PictureOutput& output) {
    PictureOutput png = output;
    png.format = PictureFormat::Png;
    QImage image = QImage::fromData(PictureFileBytes(MazePicture(maze, solution), png), "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The same picture of maze with every wall standing.
QImage allWalls(const CMaze& maze, const PictureOutput& output) {
    CMaze walled = maze;
    walled.InitWalls();
    return pngPicture(walled, false, output);
}

struct Case {
    AnimationFormat format;
    Animation animation;
    MazeId id;
    int pixels;
    std::optional<Palette> colours;
};

class Animated : public testing::TestWithParam<Case> {};

TEST_P(Animated, FirstFrameAndLastFrameAndLength) {
    const Case& c = GetParam();
    CMaze maze;
    MakeMaze(maze, c.id, AnimationShowsSolution(c.animation));
    PictureOutput output;
    output.pixels = c.pixels;
    output.style.distanceColours = c.colours;
    const QByteArray bytes = AnimationFileBytes(maze, c.id, c.animation, output, c.format);
    ASSERT_FALSE(bytes.isEmpty());
    const Played played = play(bytes, c.format);
    ASSERT_GE(played.frames.size(), 3u);
    EXPECT_TRUE(played.loops);

    // The last frame is the PNG picture, pixel for pixel.
    const QImage last = pngPicture(maze, AnimationShowsSolution(c.animation), output);
    EXPECT_TRUE(played.frames.back() == last);
    if (c.animation == Animation::Solve)
        EXPECT_TRUE(played.frames.front() == pngPicture(maze, false, output));
    else
        EXPECT_TRUE(played.frames.front() == allWalls(maze, output));
    EXPECT_FALSE(played.frames.front() == last);

    // About 6 to 12 seconds, the last frame held the longest.
    const int totalMs = played.endMs.back();
    EXPECT_GE(totalMs, 6000);
    EXPECT_LE(totalMs, 12000);
    const int heldMs = totalMs - played.endMs[played.endMs.size() - 2];
    EXPECT_GE(heldMs, ANIMATION_HOLD_MS);
}

const Case kCases[] = {
    {AnimationFormat::Gif, Animation::Carve, {4, 11}, 160, std::nullopt},
    {AnimationFormat::Gif, Animation::Solve, {4, 11}, 160, std::nullopt},
    {AnimationFormat::Gif, Animation::Both, {6, 3, Carving::Wilson, 40}, 200, std::nullopt},
    {AnimationFormat::WebP, Animation::Carve, {6, 3, Carving::Kruskal}, 200, std::nullopt},
    {AnimationFormat::WebP, Animation::Both, {4, 11}, 160, Palette::Viridis},
    // Cells coloured by distance have more colours than a GIF frame holds.
    {AnimationFormat::Gif, Animation::Both, {5, 8}, 180, Palette::Viridis},
    // A route in from three gaps, whose carving puts walls up again.
    {AnimationFormat::Gif,
     Animation::Both,
     {6, 2, Carving::Prim, 20, Route::In, ExitPlace::Farthest, 3},
     200,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Animation, Animated, testing::ValuesIn(kCases));

// Replayed one by one on the walled maze, the walls of the carving order leave the maze's own
// walls but for the gaps of its entrances and exits between the rings that hold them, for every
// style, braided or not, and for routes that close parts off.
TEST(CarvingOrder, ReplaysToTheMaze) {
    constexpr std::int32_t kAlong = CMaze::WALL_CW | CMaze::WALL_CCW;
    constexpr std::int32_t kAcross = CMaze::WALL_IN | CMaze::WALL_OUT;
    std::vector<MazeId> ids;
    for (const auto& style : kCarvingStyles) {
        for (const int braid : {0, 50})
            ids.push_back({7, 99, style.carving, braid});
    }
    ids.push_back({9, 5, Carving::Prim, 30, Route::In, ExitPlace::Farthest, 3});
    ids.push_back({9, 6, Carving::HuntAndKill, 0, Route::Across});
    for (const MazeId& id : ids) {
        const std::string name = StyleOf(id.carving).word + std::string(" braid ") +
                                 std::to_string(id.braid) + " route " +
                                 std::to_string(static_cast<int>(id.route));
        CMaze maze;
        MakeMaze(maze, id);
        CMaze replay = maze;
        replay.InitWalls();
        const std::vector<CarvedWall> order = CarvingOrder(id);
        EXPECT_GE(order.size(), std::size_t(maze.m_nCarveTarget - 1)) << name;
        for (const CarvedWall& wall : order) {
            int pos = wall.pos;
            int ring = wall.ring;
            if (wall.closes)
                replay.Close(pos, ring, wall.dir);
            else
                replay.Carve(pos, ring, wall.dir);
        }
        int gaps = 0;
        for (int ring = 0; ring < maze.m_nRings; ++ring) {
            for (int unit = 0; unit < maze.m_nUnits; ++unit) {
                const std::int32_t differ = maze.m_cell[ring][unit] ^ replay.m_cell[ring][unit];
                EXPECT_EQ(differ & kAlong, 0) << name << " ring " << ring << " unit " << unit;
                if ((differ & kAcross) == 0)
                    continue;
                const bool gap = ring == 1 || ring == 2 || ring >= maze.m_nRings - 2;
                EXPECT_TRUE(gap) << name << " ring " << ring << " unit " << unit;
                EXPECT_EQ(maze.m_cell[ring][unit] & differ, 0) << "only opened: " << name;
                ++gaps;
            }
        }
        EXPECT_GT(gaps, 0) << name;
    }
}

// A large maze keeps to the length with several changes a frame; a tiny one shows each
// change in a frame of its own.
TEST(AnimationFrames, LengthWhateverTheSize) {
    for (const int rings : {1, 30}) {
        const MazeId id{rings, 5};
        CMaze maze;
        MakeMaze(maze, id, true);
        PictureOutput output;
        output.pixels = 64;
        int frames = 0;
        int endMs = 0;
        ASSERT_TRUE(
            DrawAnimationFrames(maze, id, Animation::Both, output, [&](const QImage&, int end) {
                EXPECT_GT(end, endMs);
                endMs = end;
                ++frames;
                return true;
            }));
        EXPECT_GE(endMs, 6000) << rings;
        EXPECT_LE(endMs, 12000) << rings;
        const std::size_t changes = CarvingOrder(id).size() + std::size_t(maze.m_nPathLen);
        if (rings == 30)
            EXPECT_LT(std::size_t(frames) * 4, changes);
        else
            EXPECT_EQ(std::size_t(frames), changes + 1);
    }
}

TEST(AnimationWords, NameTheAnimations) {
    EXPECT_EQ(AnimationNamed("carve"), Animation::Carve);
    EXPECT_EQ(AnimationNamed("SOLVE"), Animation::Solve);
    EXPECT_EQ(AnimationNamed("both"), Animation::Both);
    EXPECT_EQ(AnimationNamed("bothx"), std::nullopt);
    EXPECT_EQ(AnimationNamed(""), std::nullopt);
}

} // namespace
