#pragma once
// PopupBackHelper: remembers the last popup opened (bound to popups' open callbacks in the scene) so
// that a screen which interrupted it can bring it back.

#include <memory>

#include "screens/popup.h"
#include "screens/popup_event.h"

namespace Packs {

class PopupBackHelper {
  public:
    PopupEvent* popupEvent = nullptr;

    void SetLastPopup(Popup* popup);
    // Opens the remembered popup when it still exists.
    void OpenLastPopup();
    // The remembered popup, or nullptr when there is none or it is gone.
    Popup* lastPopup() const { return life_.expired() ? nullptr : lastPopup_; }

  private:
    Popup* lastPopup_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace Packs
