#pragma once
// PopupManager: owns the popups of one screen area, which are its direct children. At start-up it
// collects the child popups, closes them all, opens the default popup and registers with its
// PopupEvent, so that any component can open a screen by template. Popups made from templates are
// copied under the manager, named exactly like the template (later lookups find them) and stay for
// the manager's life; closing only hides them.

#include <string>
#include <vector>

#include "core/event.h"
#include "core/log.h"
#include "engine/component.h"
#include "ui_kit/popup.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/type_name.h"

namespace Packs {

class PopupManager : public Component {
  public:
    struct Deps {
        PopupEvent& popupEvent;  // the manager registers with it at start-up
        // Optional: the popup opened at start-up (one of the manager's children).
        Popup* defaultPopup = nullptr;
    };
    explicit PopupManager(const Deps& deps) : defaultPopup(deps.defaultPopup), popupEvent(&deps.popupEvent) {}

    std::vector<Popup*> listPopup;
    bool init = false;
    // Raised whenever a managed popup raises EventOnOpen or EventOnClose.
    Event<> OnPopupShowChanged;

    void Init();
    void CloseAllPopup();

    // The managed popup named like the template, made from the template when missing; nullptr for a
    // template without a Popup.
    Popup* GetPopup(const Node* popupPrefab);

    // The first managed popup that is a T, or nullptr with the error "Cannot Find Popup<type>".
    template <typename T>
    T* GetPopup() {
        Init();
        for (Popup* popup : listPopup) {
            if (T* found = dynamic_cast<T*>(popup)) return found;
        }
        Log::Error("Cannot Find Popup{0}", TypeName<T>());
        return nullptr;
    }

    // The managed popups that are showing, in list order.
    std::vector<Popup*> GetShowingPopup();

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override { Init(); }
    void OnDestroy() override;

    PopupManager(const PopupManager& other)
        : Component(other), defaultPopup(other.defaultPopup), popupEvent(other.popupEvent) {}

  private:
    void Manage(Popup& popup);

    Popup* defaultPopup;  // optional
    // Set by the constructor; never null.
    PopupEvent* popupEvent;

    std::vector<Subscription> popupSubscriptions_;
    Subscription showSubscription_;
};

}  // namespace Packs
