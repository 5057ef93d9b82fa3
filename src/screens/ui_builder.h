#pragma once
// UiBuilder: small helpers that assemble UI nodes (rects, labels, panels, buttons) in canvas
// units. Positions are anchored: anchor (0.5, 1) with a negative y offset is "below the top edge".

#include <functional>
#include <string>

#include "core/color.h"
#include "core/vector2.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace GameComponents {

struct UiStyle {
    Packs::Color text = Packs::Color::White();
    Packs::Color button = Packs::Color::FromHex(0x2E3650);
    Packs::Color buttonText = Packs::Color::White();
    Packs::Color panel = Packs::Color::FromHex(0x161A26, 0.96f);
    Packs::Color accent = Packs::Color::FromHex(0x3FA9F5);
    Packs::Color disabledButton = Packs::Color::FromHex(0x2E3650, 0.45f);
    Packs::Color disabledText = Packs::Color::FromHex(0xFFFFFF, 0.35f);
    // The ring drawn around the button that has the keyboard focus.
    Packs::Color focus = Packs::Color::FromHex(0xFFD23F);
    float cornerRadius = 24;
};

class UiBuilder {
  public:
    // A child rect of `size` at `offset` from the anchor point (pivot at the anchor).
    static Packs::Node& Rect(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                             Packs::Vector2 offset, Packs::Vector2 size);
    // A child rect filling its parent.
    static Packs::Node& Fill(Packs::Node& parent, const std::string& name);
    static Packs::Text& Label(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                              Packs::Vector2 offset, Packs::Vector2 size, const std::string& text,
                              float fontSize, Packs::Color color,
                              Packs::TextAlign align = Packs::TextAlign::MiddleCenter);
    static Packs::Image& Panel(Packs::Node& node, Packs::Color color, float cornerRadius);
    // A rounded button with a centred label; returns the button (its label is the child "Label").
    static Packs::Button& MakeButton(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                                     Packs::Vector2 offset, Packs::Vector2 size, const std::string& label,
                                     const UiStyle& style, std::function<void()> onClick);
    static Packs::Text* ButtonLabel(Packs::Button& button);
    // Makes a button interactable or not; a button that cannot act is drawn dimmed.
    static void SetButtonEnabled(Packs::Button& button, bool enabled, const UiStyle& style);
};

}  // namespace GameComponents
