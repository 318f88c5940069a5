/*
 * Measures contrast from the luminances of two colours and uses that to pick colours that stay
 * visible on a background.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The result runs from 0 for black to 1 for white, as the three weights add up to 1.
double relativeLuminance(COLORREF color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(color)) + 0.7152 * linear(GetGValue(color)) +
           0.0722 * linear(GetBValue(color));
}

// Each channel is rounded by itself: from 100 to 255 with part 0.5 gives 177.5, so 178.
COLORREF mixed(COLORREF from, COLORREF to, double part) {
    const auto channel = [part](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * part));
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

} // namespace

double ContrastRatio(COLORREF a, COLORREF b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF ReadableOn(COLORREF color, COLORREF background) {
    if (ContrastRatio(color, background) >= 3)
        return color;
    const COLORREF target =
        ContrastRatio(kWhite, background) >= ContrastRatio(kBlack, background) ? kWhite : kBlack;
    // The smallest mix that reaches 4.5 wins, which keeps the result near color. Step 64 would be
    // target itself, returned below; the better of white and black has at least the square root of
    // 21, about 4.58, against any background.
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const COLORREF candidate = mixed(color, target, double(step) / kSteps);
        if (ContrastRatio(candidate, background) >= 4.5)
            return candidate;
    }
    return target;
}

COLORREF MarkerEdgeColor(COLORREF fill) {
    return ContrastRatio(fill, kWhite) >= ContrastRatio(fill, kBlack) ? kWhite : kBlack;
}
