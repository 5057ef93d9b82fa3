#pragma once
// DefaultColorIndexView: an end dot of the board, with its animations ("Idle" when placed,
// "Vibrate" when a stroke bumps into it, "Connected" / "ConnectHexa" when its line is joined) and
// its letter or number label.

#include "board_view/abstract_color_index_view.h"
#include "board_view/letter_view.h"
#include "engine/animator.h"

namespace GameComponents {

class DefaultColorIndexView : public AbstractColorIndexView {
  public:
    Packs::Animator* animConnected = nullptr;  // optional
    Packs::Animator* anim = nullptr;
    LetterView* letterView = nullptr;  // optional

    bool IsDefaultColorIndexView() const override { return true; }
    void Vibrate() override;
    void Connected() override;
    void ConnectedHexa() override;
    void IdleAnim();
    void ForceHideLetter(bool force) override;
};

}  // namespace GameComponents
