#pragma once
// BackgroundPicture: a board background, drawn procedurally: a plain colour or a vertical gradient.

#include <string>

#include "core/color.h"

namespace GameComponents {

struct BackgroundPicture {
    enum class Kind { Color = 0, Gradient = 1 };

    std::string name;
    Kind kind = Kind::Color;
    Packs::Color top = Packs::Color::Black();     // the colour, or the gradient's top
    Packs::Color bottom = Packs::Color::Black();  // the gradient's bottom (equal to top for a colour)

    bool operator==(const BackgroundPicture&) const = default;
};

}  // namespace GameComponents
