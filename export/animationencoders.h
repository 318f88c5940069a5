#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

// Writes the frames of an animation, all square and of one side, into a looping animated
// file. Add takes each frame with the time in milliseconds at which it gives way to the next;
// Finish gives the file, or nothing once a frame could not be added.
class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;
    virtual bool Add(const QImage& frame, int endMs) = 0;
    virtual QByteArray Finish() = 0;
};

// A GIF through giflib: each frame is the rectangle that changed since the frame before, its
// unchanged pixels transparent, with a colour map of its own. A rectangle of more than 255
// colours is reduced to 255 (giflib's quantizer), except in the last frame, which is split into
// rectangles that each fit, so that the animation ends on the frame's exact pixels.
std::unique_ptr<AnimationEncoder> GifEncoder(int side);

// A lossless animated WebP through libwebp's animation encoder.
std::unique_ptr<AnimationEncoder> WebPEncoder(int side);
