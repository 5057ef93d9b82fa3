#pragma once
// KeyboardFocus: keyboard navigation over the popup stack. Tab, Right and Down move a visible focus
// ring to the next interactable button of the top popup (Shift+Tab, Left and Up to the previous),
// Return and Enter press it, Escape goes back: it closes the top popup, or, when only the base
// screen shows, runs the scene's back action (the pause prompt). The stack is the manager's popups
// that are showing, in sibling order (a popup that opens moves above its siblings).

#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/button.h"
#include "engine/component.h"
#include "screens/popup.h"
#include "screens/popup_manager.h"
#include "screens/ui_builder.h"

namespace GameComponents {

class KeyboardFocus : public Packs::Component {
  public:
    struct Deps {
        Packs::PopupManager& popups;
        UiStyle style;
        // The screen under every other; Escape never closes it. Optional.
        Packs::Popup* basePopup = nullptr;
        // What Escape does when no popup but the base one shows. Optional.
        std::function<void()> onBackWithoutPopup;
    };

    explicit KeyboardFocus(Deps deps) : deps_(std::move(deps)) {}

    // The showing popups, bottom first.
    std::vector<Packs::Popup*> Stack() const;
    Packs::Popup* Top() const;
    // The buttons that can take the focus: interactable and active buttons of the top popup, in
    // reading order (top to bottom, then left to right).
    std::vector<Packs::Button*> Candidates() const;
    Packs::Button* Focused() const;
    // Moves the focus by `delta` candidates, wrapping around.
    void Move(int delta);
    // Presses the focused button; false when none has the focus.
    bool Activate();
    // Closes the top popup or runs the back action; false when there was nothing to do.
    bool Back();
    // A key name as the input reports it; true when it was a navigation key.
    bool OnKey(const std::string& name);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

  private:
    void PlaceRing();

    Deps deps_;
    Packs::Subscription keys_;
    Packs::Button* focused_ = nullptr;
    Packs::Popup* focusedIn_ = nullptr;
    Packs::Node* ring_ = nullptr;
    bool visible_ = false;
};

}  // namespace GameComponents
