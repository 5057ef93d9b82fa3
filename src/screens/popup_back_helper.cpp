/*
 * Keeps a popup pointer together with its life token, so reopening does nothing once that token
 * has expired.
 */
#include "screens/popup_back_helper.h"

namespace Packs {

void PopupBackHelper::SetLastPopup(Popup* popup) {
    lastPopup_ = popup;
    life_ = popup != nullptr ? popup->LifeToken() : std::weak_ptr<const void>();
}

void PopupBackHelper::OpenLastPopup() {
    if (Popup* popup = lastPopup()) popup->Open();
}

}  // namespace Packs
