#pragma once
// PopupPrompt: the shared shape of the small prompts: a dimmed layer over everything, a rounded
// panel that scales in and out, a title, a message and one or two buttons side by side. The
// subclasses give the texts and the buttons' actions; a button closes the prompt, then acts.

#include <functional>
#include <string>
#include <vector>

#include "core/i_text_source.h"
#include "engine/button.h"
#include "engine/text.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupPrompt : public Packs::Popup {
  public:
    struct Choice {
        std::string name;  // node name of the button
        std::string label;
        std::function<void()> action;  // optional
        bool primary = false;          // drawn in the accent colour
    };

    static constexpr float kPanelWidth = 880;

    const std::string& TitleText() const;
    const std::string& MessageText() const;
    Packs::Button* ChoiceButton(const std::string& name) const;

  protected:
    explicit PopupPrompt(Packs::UiStyle style) : style_(std::move(style)) {}
    void Build(const std::string& title, const std::string& message, std::vector<Choice> choices);
    void SetTexts(const std::string& title, const std::string& message);
    const Packs::UiStyle& Style() const { return style_; }

  private:
    Packs::UiStyle style_;
    Packs::Text* title_ = nullptr;
    Packs::Text* message_ = nullptr;
    std::vector<Packs::Button*> buttons_;
};

}  // namespace GameComponents
