/*
 * Lays out a dimmed prompt and keeps plain pointers to its two texts and its buttons, while the
 * nodes belong to the tree under this popup. A subclass calls Build() once, usually from Awake(),
 * and may replace the words later through SetTexts(). The lookups read those pointers and cope
 * with being called before Build().
 */
#include "screens/services/popup_prompt.h"

#include "engine/image.h"

namespace GameComponents {

using Packs::Vector2;

// A second call would add another panel and append to buttons_, so each prompt is built once.
void PopupPrompt::Build(const std::string& title, const std::string& message, std::vector<Choice> choices) {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& s = style_;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, s.dim, 0);
    const float height = 640;
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});
    Packs::UiBuilder::Panel(panel, s.panel.WithAlpha(1.0f), s.panelCornerRadius);
    bgPopup = &panel;
    const Vector2 top{0.5f, 1.0f};
    title_ =
        &Packs::UiBuilder::Label(panel, "Title", top, {0, -s.spacing * 2},
                                 {kPanelWidth - 2 * s.spacing * 2, 100}, title, s.headingSize + 8, s.text);
    message_ =
        &Packs::UiBuilder::Label(panel, "Message", top, {0, -s.spacing * 2 - 130},
                                 {kPanelWidth - 2 * s.spacing * 2, 230}, message, s.bodySize, s.textMuted);
    const float gap = s.spacing;
    const float count = static_cast<float>(choices.size());
    // With a spacing of 20, two choices get (880 - 80 - 20) / 2 = 390 each, and a single one gets
    // 880 - 160 = 720.
    const float width = count > 1 ? (kPanelWidth - 2 * s.spacing * 2 - gap * (count - 1)) / count
                                  : kPanelWidth - 2 * s.spacing * 4;
    // The centre of the leftmost button, so that the row is centred: two buttons of 390 with a gap
    // of 20 stand at -205 and 205.
    float x = -(width * count + gap * (count - 1)) / 2 + width / 2;
    for (Choice& choice : choices) {
        auto action = std::move(choice.action);
        Packs::Button& button =
            Packs::UiBuilder::MakeButton(panel, choice.name, {0.5f, 0.0f}, {x, s.spacing * 2},
                                         {width, s.buttonHeight}, choice.label, s, [this, action]() {
                                             // Closing comes first, so an action that opens
                                             // another screen runs after this prompt has begun to
                                             // close.
                                             Close();
                                             if (action) action();
                                         });
        if (choice.primary) {
            if (auto* image = button.GetNode().GetComponent<Packs::Image>()) image->SetColor(s.accent);
        }
        buttons_.push_back(&button);
        x += width + gap;
    }
}

void PopupPrompt::SetTexts(const std::string& title, const std::string& message) {
    if (title_) title_->SetText(title);
    if (message_) message_->SetText(message);
}

const std::string& PopupPrompt::TitleText() const {
    static const std::string empty;
    return title_ ? title_->GetText() : empty;
}

const std::string& PopupPrompt::MessageText() const {
    static const std::string empty;
    return message_ ? message_->GetText() : empty;
}

// Matches the node name given in Choice, not the visible label; an unknown name gives nullptr.
Packs::Button* PopupPrompt::ChoiceButton(const std::string& name) const {
    for (Packs::Button* button : buttons_) {
        if (button->GetNode().Name() == name) return button;
    }
    return nullptr;
}

}  // namespace GameComponents
