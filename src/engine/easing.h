#pragma once
// Easing curves for tweens: linear and the quadratic, cubic, circular, exponential, back and
// elastic families, each in, out and in-out. Evaluate maps progress 0 … 1 to eased progress
// with exact end points (Evaluate(e, 0) == 0, Evaluate(e, 1) == 1); back and elastic overshoot
// in between.

#include <string_view>

namespace Packs {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

struct Easing {
    static float Evaluate(Ease ease, float t);
    // "Linear", "InQuad", "OutBack" … as spelt in the enum; false for unknown names.
    static bool TryParse(std::string_view name, Ease& out);
};

}  // namespace Packs
