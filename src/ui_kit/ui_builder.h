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

namespace Packs {

// The screens' visual language: one palette and one set of type sizes and spacings. The shipped
// values come from assets/config/ui.json (UiPalette); these defaults only stand in when it is missing.
struct UiStyle {
    Color text = Color::White();
    Color textMuted = Color::FromHex(0xA9B1C9);
    Color button = Color::FromHex(0x2E3650);
    Color buttonText = Color::White();
    Color panel = Color::FromHex(0x161A26, 0.96f);
    // Items and rows inside a panel.
    Color panelRaised = Color::FromHex(0x222840);
    Color accent = Color::FromHex(0x3FA9F5);
    Color danger = Color::FromHex(0xE5484D);
    Color disabledButton = Color::FromHex(0x2E3650, 0.45f);
    Color disabledText = Color::FromHex(0xFFFFFF, 0.35f);
    // The layer under a prompt that dims what lies behind it.
    Color dim = Color{0, 0, 0, 0.6f};
    // The full-screen menus' backdrop.
    Color backdrop = Color::FromHex(0x0E111C, 0.97f);
    // The ring drawn around the button that has the keyboard focus.
    Color focus = Color::FromHex(0xFFD23F);
    Color switchOn = Color::FromHex(0x34C759);
    Color switchOff = Color::FromHex(0x5A6178);
    float cornerRadius = 24;
    float panelCornerRadius = 48;
    float titleSize = 80;
    float headingSize = 56;
    float bodySize = 46;
    float smallSize = 36;
    float spacing = 30;
    float buttonHeight = 130;
    // The in-game bottom bar's lift off the bottom edge in portrait: screens under 1.8 times as
    // tall as wide, and taller ones.
    float bottomBarPaddingBelow16_9 = 164;
    float bottomBarPaddingAbove16_9 = 200;
};

class UiBuilder {
  public:
    // A child rect of `size` at `offset` from the anchor point (pivot at the anchor).
    static Node& Rect(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size);
    // A child rect filling its parent.
    static Node& Fill(Node& parent, const std::string& name);
    static Text& Label(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                       const std::string& text, float fontSize, Color color,
                       TextAlign align = TextAlign::MiddleCenter);
    static Image& Panel(Node& node, Color color, float cornerRadius);
    // A rounded button with a centred label; returns the button (its label is the child "Label").
    static Button& MakeButton(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                              Vector2 size, const std::string& label, const UiStyle& style,
                              std::function<void()> onClick);
    static Text* ButtonLabel(Button& button);
    // Makes a button interactable or not; a button that cannot act is drawn dimmed.
    static void SetButtonEnabled(Button& button, bool enabled, const UiStyle& style);
};

}  // namespace Packs
