#pragma once
// Affine2: a 2D affine transform (2×2 linear part plus translation), the planar part of every
// node transform. Points map as (a·x + c·y + tx, b·x + d·y + ty).

#include <cmath>

#include "core/vector2.h"

namespace Packs {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation · rotation (degrees, counter-clockwise about z) · scale.
    static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale) {
        Affine2 m;
        if (degrees == 0.0f) {
            m.a = scale.x;
            m.d = scale.y;
        } else {
            const float r = degrees * 3.14159265358979323846f / 180.0f;
            const float cs = std::cos(r), sn = std::sin(r);
            m.a = cs * scale.x;
            m.b = sn * scale.x;
            m.c = -sn * scale.y;
            m.d = cs * scale.y;
        }
        m.tx = translation.x;
        m.ty = translation.y;
        return m;
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this ∘ o: apply o first, then this.
    Affine2 operator*(const Affine2& o) const {
        Affine2 m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        return m;
    }

    float Determinant() const { return a * d - b * c; }

    // The inverse; a degenerate transform (zero scale) inverts to the identity translation back.
    Affine2 Inverse() const {
        const float det = Determinant();
        Affine2 m;
        if (det == 0.0f) {
            m.tx = -tx;
            m.ty = -ty;
            return m;
        }
        const float inv = 1.0f / det;
        m.a = d * inv;
        m.b = -b * inv;
        m.c = -c * inv;
        m.d = a * inv;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }

    // Length of the transformed unit x and y vectors.
    Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace Packs
