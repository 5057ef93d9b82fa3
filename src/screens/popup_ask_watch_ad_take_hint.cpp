/*
 * Builds the prompt once in Awake; Cancel is given no action of its own, and the action passed for
 * Watch may be empty.
 */
#include "screens/popup_ask_watch_ad_take_hint.h"

#include "core/text_keys.h"

namespace GameComponents {

void PopupAskWatchAdTakeHint::Awake() {
    const Packs::ITextSource& t = deps_.texts;
    Build(t.Text(Packs::TextKeys::WatchAdHintTitle), t.Text(Packs::TextKeys::WatchAdHintMessage),
          {{"Cancel", t.Text(Packs::TextKeys::ButtonCancel), nullptr, false},
           {"Watch", t.Text(Packs::TextKeys::ButtonWatch), deps_.onWatch, true}});
}

}  // namespace GameComponents
