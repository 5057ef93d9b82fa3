#include "ui_kit/ui_builder.h"

namespace Packs {

Node& UiBuilder::Rect(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size) {
    Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return node;
}

Node& UiBuilder::Fill(Node& parent, const std::string& name) {
    Node& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Stretch();
    return node;
}

Text& UiBuilder::Label(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                       const std::string& text, float fontSize, Color color, TextAlign align) {
    Node& node = Rect(parent, name, anchor, offset, size);
    auto& label = node.AddComponent<Text>(text, fontSize, color);
    label.SetAlign(align);
    return label;
}

Image& UiBuilder::Panel(Node& node, Color color, float cornerRadius) {
    return node.AddComponent<Image>(cornerRadius > 0 ? Shape::RoundedRect(cornerRadius) : Shape::Rect(),
                                    color);
}

Button& UiBuilder::MakeButton(Node& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                              Vector2 size, const std::string& label, const UiStyle& style,
                              std::function<void()> onClick) {
    Node& node = Rect(parent, name, anchor, offset, size);
    Panel(node, style.button, style.cornerRadius);
    auto& button = node.AddComponent<Button>();
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    Node& text = Fill(node, "Label");
    text.AddComponent<Text>(label, size.y * 0.42f, style.buttonText);
    return button;
}

Text* UiBuilder::ButtonLabel(Button& button) {
    Node* label = button.GetNode().Find("Label");
    return label ? label->GetComponent<Text>() : nullptr;
}

void UiBuilder::SetButtonEnabled(Button& button, bool enabled, const UiStyle& style) {
    button.SetInteractable(enabled);
    if (auto* panel = button.GetNode().GetComponent<Image>()) {
        panel->SetColor(enabled ? style.button : style.disabledButton);
    }
    if (Text* label = ButtonLabel(button)) label->SetColor(enabled ? style.buttonText : style.disabledText);
}

}  // namespace Packs
