/*
 * Creates nodes under a given parent and returns references into that tree, so the caller owns
 * nothing. Rect() and Fill() make the two kinds of layout, and the label and button helpers add
 * components on top of them. A button keeps its Image on its own node and its text on a child
 * named "Label"; ButtonLabel() and SetButtonEnabled() find them again by that arrangement.
 */
#include "screens/ui_builder.h"

namespace GameComponents {

Packs::Node& UiBuilder::Rect(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                             Packs::Vector2 offset, Packs::Vector2 size) {
    Packs::Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<Packs::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // Pivot equals anchor, so the offset is measured edge to edge: anchor (0.5, 1), offset -100
    // and height 120 cover 100 to 220 units below the parent's top.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return node;
}

Packs::Node& UiBuilder::Fill(Packs::Node& parent, const std::string& name) {
    Packs::Node& node = parent.CreateChild(name);
    node.AddComponent<Packs::RectTransform>().Stretch();
    return node;
}

Packs::Text& UiBuilder::Label(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                              Packs::Vector2 offset, Packs::Vector2 size, const std::string& text,
                              float fontSize, Packs::Color color, Packs::TextAlign align) {
    Packs::Node& node = Rect(parent, name, anchor, offset, size);
    auto& label = node.AddComponent<Packs::Text>(text, fontSize, color);
    label.SetAlign(align);
    return label;
}

Packs::Image& UiBuilder::Panel(Packs::Node& node, Packs::Color color, float cornerRadius) {
    return node.AddComponent<Packs::Image>(
        cornerRadius > 0 ? Packs::Shape::RoundedRect(cornerRadius) : Packs::Shape::Rect(), color);
}

Packs::Button& UiBuilder::MakeButton(Packs::Node& parent, const std::string& name, Packs::Vector2 anchor,
                                     Packs::Vector2 offset, Packs::Vector2 size, const std::string& label,
                                     const UiStyle& style, std::function<void()> onClick) {
    Packs::Node& node = Rect(parent, name, anchor, offset, size);
    Panel(node, style.button, style.cornerRadius);
    auto& button = node.AddComponent<Packs::Button>();
    // An empty callback is not subscribed, because calling an empty std::function throws.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    Packs::Node& text = Fill(node, "Label");
    // The font follows the button's height: 130 units high gives a size of 54.6.
    text.AddComponent<Packs::Text>(label, size.y * 0.42f, style.buttonText);
    return button;
}

Packs::Text* UiBuilder::ButtonLabel(Packs::Button& button) {
    Packs::Node* label = button.GetNode().Find("Label");
    return label ? label->GetComponent<Packs::Text>() : nullptr;
}

// Both colours are taken from the style, so a colour set on the button by hand is overwritten,
// also when enabling it.
void UiBuilder::SetButtonEnabled(Packs::Button& button, bool enabled, const UiStyle& style) {
    button.SetInteractable(enabled);
    if (auto* panel = button.GetNode().GetComponent<Packs::Image>()) {
        panel->SetColor(enabled ? style.button : style.disabledButton);
    }
    if (Packs::Text* label = ButtonLabel(button))
        label->SetColor(enabled ? style.buttonText : style.disabledText);
}

}  // namespace GameComponents
