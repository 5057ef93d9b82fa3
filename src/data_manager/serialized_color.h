#pragma once
// SerializedColor: an RGBA colour as four float fields, the form in which colours are stored.

#include <string>

#include "core/color.h"

namespace Packs {

struct SerializedColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    SerializedColor() = default;
    SerializedColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit SerializedColor(const Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

    Color ToColor() const { return {r, g, b, a}; }
    bool operator==(const SerializedColor&) const = default;
    // The record's text form: "SerializedColor(r, g, b, a)".
    std::string ToString() const;
};

}  // namespace Packs
