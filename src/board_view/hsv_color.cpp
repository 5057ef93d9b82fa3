/*
 * Converts colours between RGB and HSV, and shifts a colour by passing it through HSV and back.
 * Hue is a fraction of a full turn.
 */
#include "board_view/hsv_color.h"

#include <algorithm>
#include <cmath>

namespace GameComponents {

HsvColor HsvColor::FromRgb(const Packs::Color& c) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    HsvColor out;
    out.v = maxC;
    out.s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, and going on would divide by zero.
    if (delta <= 0.0f) return out;
    float h;
    if (maxC == c.r) {
        h = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        h = 2.0f + (c.b - c.r) / delta;
    } else {
        h = 4.0f + (c.r - c.g) / delta;
    }
    h /= 6.0f;
    // For (1, 0, 0.5) the hue is -0.5 / 6, about -0.083, which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
    out.h = h;
    return out;
}

Packs::Color HsvColor::ToRgb(float alpha) const {
    // Any whole turns are dropped first. A hue of 0.5 gives 3.0, so sector 3 with f = 0; at full
    // saturation and value that is (0, 1, 1).
    const float hh = (h - std::floor(h)) * 6.0f;
    const int sector = static_cast<int>(hh) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

Packs::Color HsvColor::Shift(const Packs::Color& c, float dh, float ds, float dv) {
    HsvColor hsv = FromRgb(c);
    // Hue wraps, so 0.9 + 0.2 gives 0.1, while saturation and value stop at their limits.
    hsv.h = std::fmod(hsv.h + dh, 1.0f);
    if (hsv.h < 0.0f) hsv.h += 1.0f;
    hsv.s = std::clamp(hsv.s + ds, 0.0f, 1.0f);
    hsv.v = std::clamp(hsv.v + dv, 0.0f, 1.0f);
    // The result is opaque whatever alpha the input had.
    return hsv.ToRgb(1.0f);
}

}  // namespace GameComponents
