/*
 * Turns square frames into the bytes of a looping animation, held in memory until Finish returns
 * them. The GIF side keeps in m_shown a model of what a viewer sees: each frame is compared with
 * it, only the differing pixels are written, and the model is updated as they go out. It also
 * holds every frame back until the next call, since the last one is written differently. The WebP
 * side copies frames into one reused picture and leaves the comparing to libwebp. In both, a
 * failed step clears m_ok, after which Add and Finish fail; no Add may follow Finish.
 */
#include "animationencoders.h"

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kMostColours = 255; // of a GIF colour map, less the transparent index

// giflib calls this for every piece of output; UserData is the byte array given to EGifOpen.
// Returning count tells giflib that the whole piece was taken.
int gifWrite(GifFileType* gif, const GifByteType* data, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

class Gif final : public AnimationEncoder {
public:
    // m_shown starts with alpha 0, while pixel() gives alpha 255, so every pixel of the first
    // frame counts as changed, black ones too.
    explicit Gif(int side) : m_side(side), m_shown(std::size_t(side) * side, 0) {
        int error = 0;
        // giflib keeps the address of m_bytes until the file is closed, so the object must not
        // move in memory.
        m_gif = EGifOpen(&m_bytes, gifWrite, &error);
        if (!m_gif)
            return;
        // The version goes into the header that EGifPutScreenDesc writes, so it has to be set
        // first; the loop, delay and transparency extensions need GIF89a.
        EGifSetGifVersion(m_gif, true);
        // No global colour map is given: every image brings its own. The loop extension has to
        // come before the first image.
        m_ok = EGifPutScreenDesc(m_gif, side, side, 8, 0, nullptr) == GIF_OK && putLoop();
    }

    // Closes the file only when Finish has not. Closing still appends to m_bytes, which outlives
    // this body.
    ~Gif() override {
        if (m_gif)
            EGifCloseFile(m_gif, nullptr);
    }

    bool Add(const QImage& frame, int endMs) override {
        if (!m_ok)
            return false;
        // Centiseconds, rounded so that the frames add up to the times asked for.
        const int end = (endMs + 5) / 10;
        // Differences of rounded end times keep rounding errors from piling up: ends of 33, 67 and
        // 100 ms become 3, 7 and 10, hence delays of 3, 4 and 3. No frame gets less than 2.
        const int delay = std::max(end - m_endCs, 2);
        m_endCs = end;
        // The frame written here is the one from the previous call, with the delay worked out
        // then; the new one takes its place below.
        if (m_pending) {
            m_ok = putFrame(m_last, m_pendingDelay, m_frames == 0);
            ++m_frames;
        }
        // 32-bit pixels are needed because the scan lines are read as QRgb.
        m_last = frame.convertToFormat(QImage::Format_RGB32);
        m_pending = true;
        m_pendingDelay = delay;
        return m_ok;
    }

    QByteArray Finish() override {
        if (m_ok && m_pending)
            m_ok = putFrame(m_last, m_pendingDelay, true);
        m_pending = false;
        int error = 0;
        // Closing writes the end of the file, so m_bytes is complete only after it. Clearing m_gif
        // keeps the destructor from closing it again.
        const bool closed = EGifCloseFile(m_gif, &error) == GIF_OK;
        m_gif = nullptr;
        if (!m_ok || !closed)
            return {};
        return m_bytes;
    }

private:
    // The application extension that makes viewers loop the animation for ever.
    bool putLoop() {
        static const GifByteType name[] = "NETSCAPE2.0";
        static const GifByteType loopsAlways[] = {1, 0, 0};
        return EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
               EGifPutExtensionBlock(m_gif, 11, name) == GIF_OK &&
               EGifPutExtensionBlock(m_gif, 3, loopsAlways) == GIF_OK &&
               EGifPutExtensionTrailer(m_gif) == GIF_OK;
    }

    // The top byte of an RGB32 pixel carries no meaning, so it is forced to 255; otherwise equal
    // colours could compare as different.
    QRgb pixel(const QImage& frame, int x, int y) const {
        return reinterpret_cast<const QRgb*>(frame.constScanLine(y))[x] | 0xff000000u;
    }
    QRgb& shown(int x, int y) { return m_shown[std::size_t(y) * m_side + x]; }

    // The smallest rectangle inside area holding every pixel of frame that differs from what
    // is shown; empty when none does.
    QRect changed(const QImage& frame, const QRect& area) {
        // The bounds start crossed, so left stays greater than right unless a pixel differs.
        // Differences at (3,5) and (7,2) give columns 3 to 7 and rows 2 to 5, both ends included.
        int left = area.right() + 1, right = area.left() - 1;
        int top = area.bottom() + 1, bottom = area.top() - 1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            const QRgb* was = &m_shown[std::size_t(y) * m_side];
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((row[x] | 0xff000000u) != was[x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (left > right)
            return {};
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // The first and the last frame are written exactly; the others in at most 255 colours.
    bool putFrame(const QImage& frame, int delay, bool exact) {
        const QRect area = changed(frame, QRect(0, 0, m_side, m_side));
        // An unchanged frame still needs an image to carry its delay: a single transparent pixel
        // with no colours. The functions below can therefore count on at least one changed pixel.
        if (area.isEmpty())
            return putBlock(frame, QRect(0, 0, 1, 1), delay, {});
        if (exact)
            return putExact(frame, area, delay);
        std::vector<QRgb> colours;
        if (coloursOf(frame, area, colours))
            return putBlock(frame, area, delay, colours);
        return putReduced(frame, area, delay);
    }

    // The colours of the changed pixels of area, when there are at most kMostColours.
    bool coloursOf(const QImage& frame, const QRect& area, std::vector<QRgb>& colours) {
        colours.clear();
        QRgb previous = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = pixel(frame, x, y);
                if (c == shown(x, y) || (!colours.empty() && c == previous))
                    continue;
                previous = c;
                if (std::find(colours.begin(), colours.end(), c) != colours.end())
                    continue;
                if (colours.size() == kMostColours)
                    return false;
                colours.push_back(c);
            }
        }
        return true;
    }

    // The frame's changes exactly, in as many images over the same area as their colours
    // need, 255 colours each, the commonest first; the images but the last are shown at once.
    bool putExact(const QImage& frame, const QRect& area, int delay) {
        std::unordered_map<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = pixel(frame, x, y);
                if (c != shown(x, y))
                    ++counts[c];
            }
        }
        std::vector<std::pair<int, QRgb>> byCount;
        // Negated counts make the ascending sort put the commonest first. Ties are ordered by
        // colour, so the output does not depend on the map's order.
        for (const auto& [colour, count] : counts)
            byCount.emplace_back(-count, colour);
        std::sort(byCount.begin(), byCount.end());
        for (std::size_t first = 0; first < byCount.size(); first += kMostColours) {
            const std::size_t end = std::min(byCount.size(), first + kMostColours);
            std::vector<QRgb> colours;
            for (std::size_t i = first; i < end; ++i)
                colours.push_back(byCount[i].second);
            // The earlier images have already updated m_shown, so the last one can shrink to the
            // pixels still missing.
            const QRect part = end == byCount.size() ? changed(frame, area) : area;
            if (!putBlock(frame, part, end == byCount.size() ? delay : 0, colours))
                return false;
        }
        return true;
    }

    // The changes of area in 255 colours that giflib's quantizer picks for them.
    bool putReduced(const QImage& frame, const QRect& area, int delay) {
        // The changed pixels are handed to the quantizer as an image one row high, in reading
        // order.
        std::vector<GifByteType> red, green, blue;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = pixel(frame, x, y);
                if (c == shown(x, y))
                    continue;
                red.push_back(static_cast<GifByteType>(qRed(c)));
                green.push_back(static_cast<GifByteType>(qGreen(c)));
                blue.push_back(static_cast<GifByteType>(qBlue(c)));
            }
        }
        // Passed in as the number of colours wanted and set by the quantizer to the number it
        // made, which can be smaller.
        int size = 256;
        std::vector<GifByteType> index(red.size());
        std::vector<GifColorType> map(256);
        if (GifQuantizeBuffer(static_cast<unsigned>(red.size()), 1, &size, red.data(), green.data(),
                              blue.data(), index.data(), map.data()) != GIF_OK)
            return false;
        // Index 255 stays free for the transparent pixels: its few pixels go to their nearest
        // other colour.
        std::vector<QRgb> colours;
        for (int i = 0; i < std::min(size, kMostColours); ++i)
            colours.push_back(qRgb(map[i].Red, map[i].Green, map[i].Blue));
        QImage reduced = frame.copy();
        // k matches pixels to their indices only because this loop visits the same pixels in the
        // same order as the first; m_shown must not change in between.
        std::size_t k = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(reduced.scanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (pixel(frame, x, y) == shown(x, y))
                    continue;
                const int i = index[k++];
                row[x] = i < kMostColours ? colours[i] : nearest(colours, map[i]);
            }
        }
        // m_shown takes on the reduced colours, so a pixel that is off its true colour counts as
        // changed in the next frame, and the exact last frame corrects what remains.
        return putBlock(reduced, area, delay, colours);
    }

    // Smallest squared distance in RGB, the earlier colour winning a tie. colours must not be
    // empty; the caller gets here only with all 255 present.
    static QRgb nearest(const std::vector<QRgb>& colours, const GifColorType& c) {
        QRgb best = colours.front();
        // Above any possible distance, which is at most 3 * 255 * 255 = 195075.
        int bestDistance = 1 << 30;
        for (const QRgb colour : colours) {
            const int r = qRed(colour) - c.Red, g = qGreen(colour) - c.Green,
                      b = qBlue(colour) - c.Blue;
            const int distance = r * r + g * g + b * b;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = colour;
            }
        }
        return best;
    }

    // One image of area: the pixels of frame that differ from what is shown and have one of
    // colours, the others transparent. What is shown becomes frame at those pixels.
    bool putBlock(const QImage& frame, const QRect& area, int delay,
                  const std::vector<QRgb>& colours) {
        // The transparent index comes right after the colours, and the map size must be a power of
        // two that includes it: 3 colours fit a map of 4, 4 colours need 8, 255 need 256.
        const int transparent = static_cast<int>(colours.size());
        int mapSize = 2;
        while (mapSize < transparent + 1)
            mapSize *= 2;
        std::vector<GifColorType> entries(std::size_t(mapSize), GifColorType{0, 0, 0});
        std::unordered_map<QRgb, GifPixelType> indexOf;
        for (int i = 0; i < transparent; ++i) {
            entries[i] = {static_cast<GifByteType>(qRed(colours[i])),
                          static_cast<GifByteType>(qGreen(colours[i])),
                          static_cast<GifByteType>(qBlue(colours[i]))};
            // Quantized colours may repeat; emplace keeps the first index, which shows the same
            // colour.
            indexOf.emplace(colours[i], static_cast<GifPixelType>(i));
        }
        ColorMapObject* map = GifMakeMapObject(mapSize, entries.data());
        if (!map)
            return false;

        GraphicsControlBlock control{};
        // Each image stays on the canvas for the next to draw over, as m_shown assumes.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delay;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // The control extension applies to the image that follows it, so it is written first.
        bool ok = EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
                  EGifPutImageDesc(m_gif, area.left(), area.top(), area.width(), area.height(),
                                   false, map) == GIF_OK;
        // giflib has made its own copy for the image, so the map is freed whether or not the
        // writes succeeded.
        GifFreeMapObject(map);
        std::vector<GifPixelType> line(std::size_t(area.width()));
        QRgb lastColour = 0;
        GifPixelType lastIndex = 0;
        bool cached = false;
        for (int y = area.top(); ok && y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = pixel(frame, x, y);
                GifPixelType& out = line[std::size_t(x - area.left())];
                if (c == shown(x, y)) {
                    out = static_cast<GifPixelType>(transparent);
                    continue;
                }
                // Runs of one colour skip the map lookup; cached tells whether lastColour holds a
                // real colour yet.
                if (!cached || c != lastColour) {
                    const auto found = indexOf.find(c);
                    if (found == indexOf.end()) { // left for another image
                        out = static_cast<GifPixelType>(transparent);
                        continue;
                    }
                    lastColour = c;
                    lastIndex = found->second;
                    cached = true;
                }
                out = lastIndex;
                // Updated only where a colour is really written. Pixels left transparent for want
                // of a colour still differ, which is how putExact's next image finds them.
                shown(x, y) = c;
            }
            ok = EGifPutLine(m_gif, line.data(), area.width()) == GIF_OK;
        }
        return ok;
    }

    int m_side;
    std::vector<QRgb> m_shown; // what a viewer shows after the frames written so far
    QByteArray m_bytes;
    GifFileType* m_gif = nullptr;
    // Once false it stays false, so a failed write ends the encoding.
    bool m_ok = false;
    // Rounded end of the latest frame added, from which the next delay is measured.
    int m_endCs = 0;
    // Each frame waits for the next, so that the last is known as the last.
    QImage m_last;
    bool m_pending = false;
    int m_pendingDelay = 0;
    int m_frames = 0; // written
};

class WebP final : public AnimationEncoder {
public:
    explicit WebP(int side) : m_side(side) {
        WebPAnimEncoderOptions options;
        // On failure m_ok stays false and m_encoder null; the zeroed picture can still be freed by
        // the destructor.
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&m_config) ||
            !WebPPictureInit(&m_picture))
            return;
        options.anim_params.loop_count = 0; // for ever
        options.minimize_size = 0;
        // Without mixing, every frame is encoded as m_config says, so none becomes lossy.
        options.allow_mixed = 0;
        m_config.lossless = 1;
        // Method 0 is the fastest, and in lossless mode quality sets the effort spent on
        // compression, not the fidelity.
        m_config.method = 0;
        m_config.quality = 0;
        // Must be set before WebPPictureAlloc, which then allocates the argb buffer that Add
        // fills.
        m_picture.use_argb = 1;
        m_picture.width = side;
        m_picture.height = side;
        m_encoder = WebPAnimEncoderNew(side, side, &options);
        m_ok = m_encoder && WebPPictureAlloc(&m_picture);
    }

    ~WebP() override {
        WebPPictureFree(&m_picture);
        if (m_encoder)
            WebPAnimEncoderDelete(m_encoder);
    }

    // libwebp wants the time a frame starts, while callers give its end, so each frame is added at
    // the previous one's end. Ends of 40 and 100 ms give starts of 0 and 40.
    bool Add(const QImage& frame, int endMs) override {
        if (!m_ok)
            return false;
        const QImage image = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < m_side; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // argb_stride counts pixels, not bytes.
            std::uint32_t* out = m_picture.argb + std::size_t(y) * m_picture.argb_stride;
            for (int x = 0; x < m_side; ++x)
                out[x] = row[x] | 0xff000000u;
        }
        m_ok = WebPAnimEncoderAdd(m_encoder, &m_picture, m_startMs, &m_config) != 0;
        m_startMs = endMs;
        return m_ok;
    }

    QByteArray Finish() override {
        // A null frame marks the end of the animation; its time gives the last frame its duration,
        // 60 ms in the example at Add.
        if (!m_ok || !WebPAnimEncoderAdd(m_encoder, nullptr, m_startMs, nullptr))
            return {};
        WebPData data;
        WebPDataInit(&data);
        QByteArray bytes;
        // The bytes are copied before WebPDataClear frees libwebp's buffer. If assembling fails,
        // the result stays empty.
        if (WebPAnimEncoderAssemble(m_encoder, &data))
            bytes = QByteArray(reinterpret_cast<const char*>(data.bytes),
                               static_cast<qsizetype>(data.size));
        WebPDataClear(&data);
        return bytes;
    }

private:
    int m_side;
    WebPConfig m_config{};
    WebPPicture m_picture{};
    WebPAnimEncoder* m_encoder = nullptr;
    bool m_ok = false;
    int m_startMs = 0;
};

} // namespace

// A failed setup is not reported here or in WebPEncoder: the object is returned all the same, and
// its first Add gives false.
std::unique_ptr<AnimationEncoder> GifEncoder(int side) {
    return std::make_unique<Gif>(side);
}

std::unique_ptr<AnimationEncoder> WebPEncoder(int side) {
    return std::make_unique<WebP>(side);
}
