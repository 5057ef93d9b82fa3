/*
 * Builds the prompt once with blank texts, then copies the store's current title and message in at
 * each opening.
 */
#include "screens/services/popup_alert_message.h"

#include "core/text_keys.h"

namespace GameComponents {

void PopupAlertMessage::Awake() {
    Build("", "", {{"Ok", deps_.texts.Text(Packs::TextKeys::ButtonOk), nullptr, true}});
}

void PopupAlertMessage::Open() {
    Popup::Open();
    SetTexts(deps_.alertMessageStore.Title(), deps_.alertMessageStore.Message());
}

}  // namespace GameComponents
