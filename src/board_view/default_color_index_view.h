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
    struct Deps {
        Packs::Animator& anim;
        Packs::Animator* animConnected = nullptr;  // optional
        LetterView* letterView = nullptr;          // optional
    };
    explicit DefaultColorIndexView(const Deps& deps)
        : anim(&deps.anim), animConnected(deps.animConnected), letterView(deps.letterView) {}

    bool IsDefaultColorIndexView() const override { return true; }
    void Vibrate() override;
    void Connected() override;
    void ConnectedHexa() override;
    void IdleAnim();
    void ForceHideLetter(bool force) override;

    Packs::Animator& Anim() const { return *anim; }
    LetterView* Letters() const { return letterView; }  // null when the dot has no label

  private:
    // Set by the constructor; the required ones are never null.
    Packs::Animator* anim;
    Packs::Animator* animConnected;  // optional
    LetterView* letterView;          // optional
};

}  // namespace GameComponents
