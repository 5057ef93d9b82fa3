#pragma once
// PopupLevelCode: the screen where the player types or pastes an endless level code to play that
// level again. The text field takes typed text; Paste (or Ctrl+V) puts the clipboard's text in it,
// and Return or the Open button asks for the level. What Open does is handed in: it answers false
// with a message for the player when the text names no level, and the screen then stays with the
// text and the message, so nothing typed is lost.

#include <functional>
#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "ui_kit/i_keyboard_focus_screen.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class Button;
class Text;
class TextField;
}  // namespace Packs

namespace GameComponents {

class PopupLevelCode : public Packs::Popup, public Packs::IKeyboardFocusScreen {
  public:
    // Longer than any code, so a pasted code with a stray character still shows what is wrong.
    static constexpr std::size_t kMaxLength = 24;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        // Opens the level of this code (blanks around it trimmed); false with the player's message
        // when there is none.
        std::function<bool(const std::string& code, std::string& message)> open;
        // The clipboard's text; optional (without it Paste is not offered).
        std::function<std::string()> paste;
    };

    explicit PopupLevelCode(Deps deps) : deps_(std::move(deps)) {}

    // Asks for the level of the text in the field; the screen closes when there is one.
    void Submit();
    // Replaces the field's text by the clipboard's.
    void Paste();
    // Shows the screen's text and message again (a code refused after the screen closed).
    void ShowRefused(const std::string& code, const std::string& message);

    Packs::TextField& Field() { return *field_; }
    const std::string& Message() const { return message_; }
    Packs::Button* OpenButton() const { return openButton_; }
    Packs::Button* PasteButton() const { return pasteButton_; }

    Packs::Button* FirstFocus() override { return openButton_; }
    void OnFocusMoved(Packs::Button& button) override { focused_ = &button; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    void ShowMessage(const std::string& message);

    Deps deps_;
    Packs::TextField* field_ = nullptr;
    Packs::Text* messageLabel_ = nullptr;
    Packs::Text* placeholder_ = nullptr;
    Packs::Button* openButton_ = nullptr;
    Packs::Button* pasteButton_ = nullptr;
    Packs::Button* focused_ = nullptr;
    std::string message_;
    // Return may reach both the focus ring's press of Open and this screen in one frame.
    bool submittedThisFrame_ = false;
    Packs::Subscription keys_;
};

}  // namespace GameComponents
