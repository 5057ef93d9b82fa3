#pragma once
// AbstractColorIndexView: a dot placed by a dot layer and told its colour index. It raises the index
// once when placed and again when the theme changes; the receivers on the dot (colour and picture
// setters, the label, the ring and size adjusters) do the rest.

#include "core/event.h"
#include "engine/component.h"
#include "game_view/i_color_index_view.h"

namespace GameComponents {

class AbstractColorIndexView : public Packs::Component, public IColorIndexView {
  public:
    Packs::Event<int> actionSetColorIndex;

    // Places the dot at (x, y, 0) with no rotation, raises its colour index and activates it.
    virtual void Setup(Packs::Vector2 localPosition, int colorIndex);
    // Raises the colour index again so that the receivers recolour the dot.
    void RefreshTheme() { actionSetColorIndex.Raise(colorIndex_); }

    int ColorIndex() const override { return colorIndex_; }
    void SetColorIndex(int colorIndex) { colorIndex_ = colorIndex; }
    Packs::Vector2 LocalPosition() const override { return GetNode().LocalPosition().xy(); }

    // Only the full dot view animates and carries a label.
    bool IsDefaultColorIndexView() const override { return false; }
    void Vibrate() override {}
    void Connected() override {}
    void ConnectedHexa() override {}
    void ForceHideLetter(bool) override {}

  protected:
    AbstractColorIndexView() = default;

  private:
    int colorIndex_ = -1;
};

}  // namespace GameComponents
