/*
 * Draws lines, polygons and rectangles straight into an array of pixels. Each drawing method first
 * maps its logical points to device coordinates, then clips to the surface, then writes row by
 * row, so shapes partly or wholly outside cost little and touch no memory beyond the array.
 * Polygons and rectangles overwrite whole pixels, while lines blend their edges with what is
 * already there, so the order of drawing shows in the result. Pixel (x, y) has its centre at (x +
 * 0.5, y + 0.5), which the polygon and line tests rely on.
 */
#include "rasterdc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Adding 0.5 before the cast rounds to the nearest value, which works because channels are not
// negative. From 200 to 100 at alpha 0.25 gives 175.
int Blend(int from, int to, double alpha) {
    return static_cast<int>(from + (to - from) * alpha + 0.5);
}

COLORREF Blend(COLORREF under, COLORREF over, double alpha) {
    return RGB(Blend(GetRValue(under), GetRValue(over), alpha),
               Blend(GetGValue(under), GetGValue(over), alpha),
               Blend(GetBValue(under), GetBValue(over), alpha));
}

// Storage for count pixels. Every fresh 4 KB page costs a page fault when it is first
// touched, and a picture's pages are most of an export's work; on Linux a surface of a
// megabyte or more asks for 2 MB pages, a fault or two for the whole picture.
COLORREF* AllocatePixels(std::size_t count) {
    std::size_t bytes = count * sizeof(COLORREF);
#if defined(__linux__)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (bytes >= (std::size_t{1} << 20)) {
        // aligned_alloc takes a size that is a multiple of the alignment: a 512 x 512 surface
        // needs 1 MB and gets 2 MB.
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* memory = std::aligned_alloc(kHugePage, bytes);
        // The result is ignored because this is only advice; if it is refused, the memory still
        // works with ordinary pages.
        if (memory)
            madvise(memory, bytes, MADV_HUGEPAGE);
        return static_cast<COLORREF*>(memory);
    }
#endif
    // malloc(0) may return null, which the constructor would take for a failed allocation, so an
    // empty surface asks for one byte.
    return static_cast<COLORREF*>(std::malloc(std::max<std::size_t>(bytes, 1)));
}

} // namespace

// Both branches of AllocatePixels return memory that must go back through std::free, not delete[].
void RasterDC::FreePixels::operator()(COLORREF* pixels) const {
    std::free(pixels);
}

RasterDC::RasterDC(int width, int height, COLORREF fill)
    : m_nWidth(width), m_nHeight(height),
      m_pixels(AllocatePixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))) {
    if (!m_pixels)
        throw std::bad_alloc();
    std::fill_n(m_pixels.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                fill);
}

void RasterDC::FillPolygon(const CPoint* points, std::size_t count, COLORREF color) {
    if (count < 3)
        return;
    // Device corners, and the rows whose centres the polygon spans.
    double xs[64];
    // Up to 64 corners stay on the stack; a larger polygon uses one heap block with the x values
    // in its first half and the y values in its second.
    double ys[64];
    std::unique_ptr<double[]> heap;
    double* x = xs;
    double* y = ys;
    if (count > 64) {
        heap = std::make_unique<double[]>(2 * count);
        x = heap.get();
        y = heap.get() + count;
    }
    double top = 1e300, bottom = -1e300;
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = LogicalToDeviceX(points[i].x);
        y[i] = LogicalToDeviceY(points[i].y);
        top = std::min(top, y[i]);
        bottom = std::max(bottom, y[i]);
    }
    // A row belongs to the polygon if its centre is at or below the top and above the bottom. From
    // y = 2 to 5 that is rows 2 to 4, so polygons that meet at an edge do not both fill a row.
    const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
    const int lastRow = std::min(m_nHeight - 1, static_cast<int>(std::ceil(bottom - 0.5)) - 1);
    // An edge adds at most one crossing a row, so count entries are enough.
    double crossings[64];
    std::unique_ptr<double[]> heapCrossings;
    double* cross = crossings;
    if (count > 64) {
        heapCrossings = std::make_unique<double[]>(count);
        cross = heapCrossings.get();
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        const double cy = row + 0.5;
        std::size_t n = 0;
        // j trails i by one and starts at the last corner, which closes the polygon. A horizontal
        // edge fails the test below, so the division never has a zero divisor.
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            // An edge counts where it crosses the centre line, its lower end in, its upper out.
            if ((y[i] <= cy) != (y[j] <= cy))
                cross[n++] = x[j] + (cy - y[j]) * (x[i] - x[j]) / (y[i] - y[j]);
        }
        std::sort(cross, cross + n);
        COLORREF* line = m_pixels.get() + static_cast<std::size_t>(row) * m_nWidth;
        // Sorted crossings are taken in pairs, which fills by the even-odd rule: a part that the
        // outline encloses twice stays unfilled.
        for (std::size_t k = 0; k + 1 < n; k += 2) {
            // Crossings at 2.2 and 5.5 fill pixels 2 to 4; the centre at 5.5 belongs to the next
            // span.
            const int from = std::max(0, static_cast<int>(std::ceil(cross[k] - 0.5)));
            const int to = std::min(m_nWidth, static_cast<int>(std::ceil(cross[k + 1] - 0.5)));
            if (from < to)
                std::fill(line + from, line + to, color);
        }
    }
}

void RasterDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    const double x0 = LogicalToDeviceX(x);
    const double x1 = LogicalToDeviceX(x + cx);
    const double y0 = LogicalToDeviceY(y);
    const double y1 = LogicalToDeviceY(y + cy);
    // The mapping may flip an axis, so the edges are ordered after mapping. Rounding edges rather
    // than sizes makes rectangles that share an edge meet without gap or overlap.
    const int left = std::max(0, static_cast<int>(std::lround(std::min(x0, x1))));
    const int right = std::min(m_nWidth, static_cast<int>(std::lround(std::max(x0, x1))));
    const int top = std::max(0, static_cast<int>(std::lround(std::min(y0, y1))));
    const int bottom = std::min(m_nHeight, static_cast<int>(std::lround(std::max(y0, y1))));
    for (int py = top; py < bottom; ++py)
        std::fill_n(m_pixels.get() + py * m_nWidth + left, std::max(0, right - left), color);
}

COLORREF RasterDC::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_nWidth + x];
}

void RasterDC::DrawLine(CPoint from, CPoint to, const CPen& pen) {
    const double ax = LogicalToDeviceX(from.x);
    const double ay = LogicalToDeviceY(from.y);
    const double bx = LogicalToDeviceX(to.x);
    const double by = LogicalToDeviceY(to.y);
    // A width of 0 is one device pixel, as on every surface.
    const double width = std::max(1.0, pen.m_nWidth * std::sqrt(std::fabs(ScaleX() * ScaleY())));
    // A pen 3 pixels wide has reach 2 and inside 1, so a pixel centre 1.25 from the segment takes
    // 0.75 of the pen's colour.
    const double reach = width / 2 + 0.5;

    const int left = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - reach)));
    const int right = std::min(m_nWidth - 1, static_cast<int>(std::ceil(std::max(ax, bx) + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - reach)));
    const int bottom =
        std::min(m_nHeight - 1, static_cast<int>(std::ceil(std::max(ay, by) + reach)));

    const double dx = bx - ax;
    const double dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    const double inside = reach - 1; // at most this far from the segment a pixel is covered
    // At a width of 1, inside is 0 and the -1 sends every pixel in reach through Blend.
    const double insideSquared = inside > 0 ? inside * inside : -1;
    const double reachSquared = reach * reach;
    for (int py = top; py <= bottom; ++py) {
        const double cy = py + 0.5 - ay;
        // Only the part of the segment within reach of this row, vertically, can cover it.
        double t0 = 0;
        double t1 = 1;
        if (dy != 0) {
            // These are the places along the segment where it lies reach above and below the row's
            // centre. Beyond an end both clamp to that end, leaving just its cap to test; an
            // upward line gives them in reverse, hence the swap.
            t0 = std::clamp((cy - reach) / dy, 0.0, 1.0);
            t1 = std::clamp((cy + reach) / dy, 0.0, 1.0);
            if (t0 > t1)
                std::swap(t0, t1);
        } else if (std::fabs(cy) > reach) {
            continue;
        }
        const double x0 = ax + std::min(t0 * dx, t1 * dx);
        const double x1 = ax + std::max(t0 * dx, t1 * dx);
        const int first = std::max(left, static_cast<int>(std::floor(x0 - reach)));
        const int last = std::min(right, static_cast<int>(std::ceil(x1 + reach)));
        COLORREF* row = m_pixels.get() + static_cast<std::size_t>(py) * m_nWidth;
        for (int px = first; px <= last; ++px) {
            const double cx = px + 0.5 - ax;
            // A segment of no length has t = 0 and draws a dot. The clamp below measures pixels
            // past an end from the end point, which makes the caps round.
            double t = lengthSquared > 0 ? (cx * dx + cy * dy) / lengthSquared : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = cx - t * dx;
            const double ey = cy - t * dy;
            const double distanceSquared = ex * ex + ey * ey;
            if (distanceSquared >= reachSquared)
                continue;
            // Squared distances decide most cases, so the square root is taken only for pixels on
            // the blended edge.
            if (distanceSquared <= insideSquared)
                row[px] = pen.m_color;
            else
                row[px] = Blend(row[px], pen.m_color, reach - std::sqrt(distanceSquared));
        }
    }
}
