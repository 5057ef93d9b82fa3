#pragma once
// SerializedPosition: a 3-D vector as three float fields.

#include <string>

#include "core/vector2.h"

namespace Packs {

struct SerializedPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializedPosition() = default;
    SerializedPosition(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit SerializedPosition(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    Vector3 ToVector3() const { return {x, y, z}; }
    bool operator==(const SerializedPosition&) const = default;
    // The record's text form: "SerializedPosition(x, y, z)".
    std::string ToString() const;
};

}  // namespace Packs
