#include "animation.h"

#include "animationencoders.h"
#include "maze.h"
#include "mazeid.h"
#include "picturefile.h"
#include "qtdc.h"
#include "rasterdc.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Draws the frames on one memory surface and hands them on with their times.
class FrameSink {
public:
    FrameSink(const PictureOutput& output, const std::function<bool(const QImage&, int)>& frame)
        : m_surface(output.pixels, output.pixels, RGB(255, 255, 255)),
          m_image(output.pixels, output.pixels, QImage::Format_RGB32), m_style(output.style),
          m_frame(frame) {}

    bool Draw(const CMaze& maze, int lastStep, int endMs) {
        DrawPicture(m_surface, maze, SolutionShown{true, lastStep}, m_style);
        CopyPixels(m_surface, m_image, true);
        return m_frame(m_image, endMs);
    }

private:
    RasterDC m_surface;
    QImage m_image;
    MazeStyle m_style;
    const std::function<bool(const QImage&, int)>& m_frame;
};

// One part of the animation: count changes over durationMs from startMs, in frames of at
// least ANIMATION_FRAME_MS. Calls draw(changes, endMs) for each frame with the changes shown
// by its end.
template <class Draw> bool playChanges(int count, int startMs, int durationMs, Draw&& draw) {
    const int frames = std::max(1, std::min(count, durationMs / ANIMATION_FRAME_MS));
    for (int i = 1; i <= frames; ++i) {
        const int changes = static_cast<int>(std::int64_t(count) * i / frames);
        const int endMs = startMs + static_cast<int>(std::int64_t(durationMs) * i / frames);
        if (!draw(changes, endMs))
            return false;
    }
    return true;
}

// The part of a carving and a solving that lasts the changes when the animation is both.
constexpr int kBothPartMs = ANIMATION_CHANGES_MS * 9 / 14;

} // namespace

bool DrawAnimationFrames(const CMaze& maze, const MazeId& id, Animation animation,
                         const PictureOutput& output,
                         const std::function<bool(const QImage& frame, int endMs)>& frame) {
    FrameSink sink(output, frame);
    const bool both = animation == Animation::Both;
    const int partMs = both ? kBothPartMs : ANIMATION_CHANGES_MS;
    const bool solving = AnimationShowsSolution(animation);
    const int lastStep = maze.m_nPathLen - 1;
    int startMs = ANIMATION_FIRST_MS;

    if (animation != Animation::Solve) {
        // The walls all standing, then opened as the carving opened them; the last frame is
        // the maze itself, with its entrance and exit.
        const std::vector<CarvedWall> order = CarvingOrder(id);
        CMaze carved = maze;
        carved.InitWalls();
        if (!sink.Draw(carved, -1, startMs))
            return false;
        std::size_t done = 0;
        const int count = static_cast<int>(order.size());
        const bool held = !solving;
        const bool ok = playChanges(count, startMs, partMs, [&](int changes, int endMs) {
            for (; done < std::size_t(changes); ++done) {
                int pos = order[done].pos;
                int ring = order[done].ring;
                if (order[done].closes)
                    carved.Close(pos, ring, order[done].dir);
                else
                    carved.Carve(pos, ring, order[done].dir);
            }
            const bool last = changes == count;
            return sink.Draw(last ? maze : carved, -1,
                             last && held ? endMs + ANIMATION_HOLD_MS : endMs);
        });
        if (!ok)
            return false;
        startMs += partMs;
    } else if (!sink.Draw(maze, -1, startMs)) {
        return false;
    }

    if (!solving)
        return true;
    // The path drawn step by step, as the window's animation draws it.
    return playChanges(lastStep + 1, startMs, partMs, [&](int changes, int endMs) {
        return sink.Draw(maze, changes - 1,
                         changes == lastStep + 1 ? endMs + ANIMATION_HOLD_MS : endMs);
    });
}

QByteArray AnimationFileBytes(const CMaze& maze, const MazeId& id, Animation animation,
                              const PictureOutput& output, AnimationFormat format) {
    // The solution is searched here, so that the maze may come unsolved.
    CMaze solved = maze;
    if (AnimationShowsSolution(animation))
        solved.Solve();
    const std::unique_ptr<AnimationEncoder> encoder =
        format == AnimationFormat::Gif ? GifEncoder(output.pixels) : WebPEncoder(output.pixels);
    if (!DrawAnimationFrames(solved, id, animation, output, [&](const QImage& frame, int endMs) {
            return encoder->Add(frame, endMs);
        }))
        return {};
    return encoder->Finish();
}
