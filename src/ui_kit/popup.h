#pragma once
// Popup: the base of every screen panel under a PopupManager. Open() shows it above its siblings and
// scales its background panel in; Close() scales the panel out and then hides it; CloseNoAnim()
// hides it at once without raising EventOnClose.
//
// Events and callbacks:
//   onOpen / onClose     scene callbacks, run at the end of every Open and of every close
//   EventOnOpen          raised when the open animation ends (at once when the panel does not
//                        animate; never without a panel)
//   EventOnClose         raised by Close (after its animation), not by CloseNoAnim
// A popup is hidden, showing, or closing (still showing while its close animation runs); opening a
// closing popup does nothing, so the close completes.

#include <memory>

#include "core/event.h"
#include "engine/component.h"
#include "ui_kit/scene_callback.h"

namespace Packs {

class Popup : public Component {
  public:
    SceneCallback<> onOpen;
    SceneCallback<> onClose;
    // The panel that scales in and out; optional. A node inside the popup.
    Node* bgPopup = nullptr;
    bool hasAnimOpenPopup = true;
    bool hasAnimClosePopup = true;
    float timeAnimOpenClosePopup = 0.25f;

    Event<> EventOnClose;
    Event<> EventOnOpen;

    virtual void Open();
    virtual void Close();
    virtual void CloseNoAnim();
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void Init() {}

    // The popup's own node is active.
    bool Showing() const;

    void OnCloned(const CloneMap& map) override;

  protected:
    Popup() = default;
    // Copies the settings and the scene callbacks; events start empty.
    Popup(const Popup& other);

  private:
    void FinishClose();
    void CancelPanelTweens();
};

}  // namespace Packs
