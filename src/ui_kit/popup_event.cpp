/*
 * Closes a template's popup through the registered manager, whose lookup makes a missing popup
 * hidden, leaving Close() nothing to do.
 */
#include "ui_kit/popup_event.h"

#include "core/log.h"
#include "ui_kit/popup_manager.h"

namespace Packs {

void PopupEvent::ClosePopup(const Node* popupPrefab) {
    if (popupManager_ == nullptr) {
        Log::Warning("No Popup Manager To Close Popup");
        return;
    }
    if (Popup* popup = popupManager_->GetPopup(popupPrefab)) popup->Close();
}

}  // namespace Packs
