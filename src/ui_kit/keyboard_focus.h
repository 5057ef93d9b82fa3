#pragma once
// KeyboardFocus: keyboard navigation over the popup stack. Tab moves a visible focus ring to the
// next interactable button of the top popup in reading order (Shift+Tab to the previous); the arrows
// move it to the nearest button in their direction on screen (through a grid by rows and columns),
// or, when there is none that way, to the next (Right, Down) or previous (Left, Up) button in
// reading order. Return and Enter press it, Escape goes back: it closes the top popup, or, when
// only the base screen shows, runs the scene's back action (the pause prompt).
//
// The base screen's content (the board) may take keys first: while only the base screen shows and
// the buttons do not have the keyboard, every key except Tab and Shift+Tab is offered to
// `baseKeys`; what it does not take works as above. Tab hands the keyboard to the base screen's
// buttons; Escape from there hands it back to the board. Whenever the base screen comes back on
// top, the board has the keyboard again.
//
// Page Up / Page Down move the top popup's first scroll view that can scroll by one view (a pager
// by one page), Home / End to its start / end; on the base screen only what `baseKeys` leaves.
//
// A screen that implements IKeyboardFocusScreen chooses where the focus starts when it comes on
// top and hears every move of the focus. The stack is the manager's popups that are showing, in
// sibling order (a popup that opens moves above its siblings).

#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/button.h"
#include "engine/component.h"
#include "ui_kit/popup.h"
#include "ui_kit/popup_manager.h"
#include "ui_kit/ui_builder.h"

namespace Packs {

class KeyboardFocus : public Component {
  public:
    struct Deps {
        PopupManager& popups;
        UiStyle style;
        // The screen under every other; Escape never closes it. Optional.
        Popup* basePopup = nullptr;
        // What Escape does when no popup but the base one shows. Optional.
        std::function<void()> onBackWithoutPopup;
        // Keys for the base screen's content while it has the keyboard; true when taken. Optional.
        std::function<bool(const std::string&)> baseKeys;
        // The base screen's content lost the keyboard (Tab to the buttons, a popup on top). Optional.
        std::function<void()> onBaseKeysLost;
    };

    explicit KeyboardFocus(Deps deps) : deps_(std::move(deps)) {}

    // The showing popups, bottom first.
    std::vector<Popup*> Stack() const;
    Popup* Top() const;
    // The buttons that can take the focus: interactable and active buttons of the top popup, in
    // reading order (top to bottom, then left to right).
    std::vector<Button*> Candidates() const;
    Button* Focused() const;
    // Moves the focus by `delta` candidates, wrapping around.
    void Move(int delta);
    // Moves the focus to the nearest candidate in the direction (x right, y up), else by reading
    // order (+1 for right and down, -1 for left and up).
    void MoveToward(float x, float y);
    // The base screen's content has the keyboard (only the base screen shows, the buttons do not
    // have it).
    bool BaseHasKeys() const;
    // Presses the focused button; false when none has the focus.
    bool Activate();
    // Closes the top popup or runs the back action; false when there was nothing to do.
    bool Back();
    // A key name as the input reports it; true when it was a navigation key.
    bool OnKey(const std::string& name);
    // Page Up / Page Down / Home / End on the top popup's scroll view; true when one moved.
    bool ScrollKey(const std::string& name);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float deltaTime) override;

  private:
    void PlaceRing();
    void FollowTop();
    void SetFocus(Button* button);
    // The top screen's chosen start, when it is a candidate.
    Button* StartFocus() const;

    Popup* lastTop_ = nullptr;
    bool buttonsHaveKeys_ = false;
    Deps deps_;
    Subscription keys_;
    Button* focused_ = nullptr;
    Popup* focusedIn_ = nullptr;
    Node* ring_ = nullptr;
    bool visible_ = false;
};

}  // namespace Packs
