#pragma once
// SerializedVector2: a 2-D vector as two float fields.

#include <string>

#include "core/vector2.h"

namespace Packs {

struct SerializedVector2 {
    float x = 0.0f;
    float y = 0.0f;

    SerializedVector2() = default;
    SerializedVector2(float x_, float y_) : x(x_), y(y_) {}
    explicit SerializedVector2(const Vector2& v) : x(v.x), y(v.y) {}

    Vector2 ToVector2() const { return {x, y}; }
    bool operator==(const SerializedVector2&) const = default;
    // The record's text form: "SerializedVector2(x, y)".
    std::string ToString() const;
};

}  // namespace Packs
