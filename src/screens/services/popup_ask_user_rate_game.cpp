/*
 * Fills the shared prompt once with localised texts and two choices; a choice with an empty
 * callback only closes the prompt.
 */
#include "screens/services/popup_ask_user_rate_game.h"

#include "core/text_keys.h"

namespace GameComponents {

void PopupAskUserRateGame::Awake() {
    const Packs::ITextSource& t = deps_.texts;
    Build(t.Text(Packs::TextKeys::RateTitle), t.Text(Packs::TextKeys::RateMessage),
          {{"Later", t.Text(Packs::TextKeys::ButtonLater), deps_.onLater, false},
           {"Rate", t.Text(Packs::TextKeys::ButtonRateNow), deps_.onRate, true}});
}

}  // namespace GameComponents
