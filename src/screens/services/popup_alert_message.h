#pragma once
// PopupAlertMessage: a plain message with an OK button. The opener fills the shared
// AlertMessageStore first; Open() shows the store's title and message.

#include "core/i_text_source.h"
#include "screens/services/alert_message_store.h"
#include "screens/services/popup_prompt.h"

namespace GameComponents {

class PopupAlertMessage : public PopupPrompt {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        AlertMessageStore& alertMessageStore;
        Packs::UiStyle style;
    };

    explicit PopupAlertMessage(Deps deps) : PopupPrompt(deps.style), deps_(deps) {}

    void Open() override;

  protected:
    void Awake() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
