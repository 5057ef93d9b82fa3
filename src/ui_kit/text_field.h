#pragma once
// TextField: a one-line text entry drawn by a Text. While enabled and focused it takes the typed text
// the engine reports (UTF-8) and "Backspace" (removes the last character, not the last byte). The
// text never holds more than maxLength characters, nor control characters or invalid UTF-8.

#include <cstddef>
#include <functional>
#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/text.h"

namespace Packs {

class TextField : public Component {
  public:
    struct Deps {
        Text& label;
        std::size_t maxLength;
    };
    explicit TextField(Deps deps) : deps_(deps) {}

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    void SetFocused(bool focused) { focused_ = focused; }
    bool Focused() const { return focused_; }

    // Raised after every change of the text.
    Event<const std::string&> OnValueChanged;

    // The text's valid characters without control characters, at most maxLength of them.
    static std::string Clean(const std::string& utf8, std::size_t maxLength);
    static std::size_t Length(const std::string& utf8);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Changed();

    Deps deps_;
    std::string text_;
    bool focused_ = true;
    Subscription textSub_;
    Subscription keySub_;
};

}  // namespace Packs
