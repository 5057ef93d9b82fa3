#pragma once
// IKeyboardFocusScreen: a screen that tells the keyboard focus where to start (the pack being
// played, the level to play next) and follows the focus as it moves (to scroll the focused item
// into view).

namespace Packs {

class Button;

class IKeyboardFocusScreen {
  public:
    virtual ~IKeyboardFocusScreen() = default;
    // The button the focus starts on when the screen comes on top; nullptr for the first one.
    virtual Button* FirstFocus() = 0;
    // The focus moved to `button`, one of this screen's buttons.
    virtual void OnFocusMoved(Button& button) = 0;
};

}  // namespace Packs
