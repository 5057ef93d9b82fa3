#pragma once
// HsvColor: hue, saturation and value (all 0 … 1) of an RGB colour, and back.

#include "core/color.h"

namespace GameComponents {

struct HsvColor {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;

    static HsvColor FromRgb(const Packs::Color& c);
    Packs::Color ToRgb(float alpha = 1.0f) const;
    // The colour shifted by (dh, ds, dv): hue wraps modulo 1, saturation and value are clamped;
    // alpha 1. Used for the contrast colour of hint dots.
    static Packs::Color Shift(const Packs::Color& c, float dh, float ds, float dv);
};

}  // namespace GameComponents
