#pragma once

#include "picture.h"

#include <QByteArray>
#include <QImage>

#include <functional>
#include <optional>
#include <string_view>

class CMaze;
struct MazeId;

// What an animation shows: the maze carved wall by wall in the order its style opens them,
// its solution drawn step by step as the window draws it, or the one after the other.
enum class Animation { Carve, Solve, Both };

struct AnimationWord {
    const char* word;
    Animation animation;
};
inline constexpr AnimationWord ANIMATION_WORDS[] = {
    {"carve", Animation::Carve},
    {"solve", Animation::Solve},
    {"both", Animation::Both},
};

// The animation a word names ("carve", "solve", "both", in any case), or nothing.
std::optional<Animation> AnimationNamed(std::string_view word);
// Whether the animation ends with the solution drawn.
inline bool AnimationShowsSolution(Animation animation) {
    return animation != Animation::Carve;
}

// The file formats of animations.
enum class AnimationFormat { Gif, WebP };

// How long the parts of an animation last, in milliseconds: the first frame, the changes, and
// the last frame, held before the animation starts again.
constexpr int ANIMATION_FIRST_MS = 500;
constexpr int ANIMATION_CHANGES_MS = 7000;
constexpr int ANIMATION_HOLD_MS = 2000;
// The shortest time a frame is shown, so that a large maze makes several changes a frame.
constexpr int ANIMATION_FRAME_MS = 50;

// Draws the frames of the animation of maze, which id makes, one after another, each as the
// PNG export draws the picture (output.pixels square, output.style's pens, upright), and
// hands each to frame with the time in milliseconds from the start at which it gives way to
// the next. The first frame of a carving shows every wall standing; the last frame is the
// picture of the maze, with its whole solution when the animation shows it. Stops when frame
// returns false, and returns whether every frame was taken.
bool DrawAnimationFrames(const CMaze& maze, const MazeId& id, Animation animation,
                         const PictureOutput& output,
                         const std::function<bool(const QImage& frame, int endMs)>& frame);

// The whole animated file, looping: a GIF (giflib) or a lossless animated WebP (libwebp's
// animation encoder). Empty when it could not be made.
QByteArray AnimationFileBytes(const CMaze& maze, const MazeId& id, Animation animation,
                              const PictureOutput& output, AnimationFormat format);
