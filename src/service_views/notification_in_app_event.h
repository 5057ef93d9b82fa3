#pragma once
// NotificationInAppEvent: the shared request to show an in-app banner. Every form resolves its
// texts to strings and raises EventShow(title, text).

#include <string>

#include "core/event.h"
#include "core/i_text_source.h"

namespace GameComponents {

class NotificationInAppEvent {
  public:
    explicit NotificationInAppEvent(const Packs::ITextSource& texts) : texts_(texts) {}

    Packs::Event<const std::string&, const std::string&> EventShow;
    std::string currentTitle;
    std::string currentDesc;

    void InvokeEventShow(int /*id*/, const std::string& title, const std::string& text) {
        InvokeEventShow(title, text);
    }
    void InvokeEventShow(const std::string& title, const std::string& text) { EventShow.Raise(title, text); }
    void InvokeEventShow(Packs::TextKey title, const std::string& text) {
        InvokeEventShow(texts_.Text(title), text);
    }
    void InvokeEventShow(Packs::TextKey title, Packs::TextKey text) {
        InvokeEventShow(texts_.Text(title), texts_.Text(text));
    }
    // A text shown under the current title.
    void InvokeEventShow(Packs::TextKey text) { InvokeEventShow(currentTitle, texts_.Text(text)); }
    void setTitle(const std::string& title) { currentTitle = title; }
    void setTitle(Packs::TextKey title) { currentTitle = texts_.Text(title); }
    void setDescription(const std::string& text) { currentDesc = text; }
    void setDescription(Packs::TextKey text) { currentDesc = texts_.Text(text); }
    void InvokeShowCurrentTitleDesc() { InvokeEventShow(currentTitle, currentDesc); }

  private:
    const Packs::ITextSource& texts_;
};

}  // namespace GameComponents
