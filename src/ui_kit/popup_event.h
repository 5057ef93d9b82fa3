#pragma once
// PopupEvent: the shared object through which any component opens or closes a screen by its
// template. The PopupManager registered last serves it.
//
//   popupEvent.ShowPopup(&settingsTemplate);   // the manager opens its popup made from the template

#include "core/event.h"
#include "engine/node.h"

namespace Packs {

class PopupManager;

class PopupEvent {
  public:
    // Raised with the template to show; the registered manager opens the popup made from it.
    Event<const Node*> OnCallShowPopup;

    void ShowPopup(const Node* popupPrefab) { OnCallShowPopup.Raise(popupPrefab); }
    // Close() on the registered manager's popup made from the template.
    void ClosePopup(const Node* popupPrefab);

    // The manager registered last (nullptr before any, or after it went away).
    PopupManager* GetPopupManager() const { return popupManager_; }
    void SetPopupManager(PopupManager* manager) { popupManager_ = manager; }

  private:
    PopupManager* popupManager_ = nullptr;
};

}  // namespace Packs
