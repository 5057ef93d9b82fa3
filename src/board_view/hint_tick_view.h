/*
 * Showing a mark takes a pooled item and sets it up, and the pool's active items are the only
 * record of what is shown, so hiding and counting need no list of their own.
 */
#pragma once
// HintTickView: the tick marks at the two ends of colours revealed by hints.

#include <vector>

#include "board_view/hint_view.h"
#include "board_view/node_pool.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "game_view/i_hint_tick_view.h"

namespace GameComponents {

class HintTickView : public Packs::Component, public IHintTickView {
  public:
    explicit HintTickView(Packs::SavedDataBoolObject& isHexaPlaying_) : isHexaPlaying(&isHexaPlaying_) {}

    // Needs a maker before the first mark is shown; without one GenerateDot adds nothing.
    NodePool<HintView> template_;

    void GenerateDot(Packs::Vector2 localPosition, int colorIndex) override;
    void ShowAt(int colorIndex, Packs::Vector2 localPosition) { GenerateDot(localPosition, colorIndex); }
    void ShowAt(int colorIndex, Packs::Vector2 position1, Packs::Vector2 position2) {
        // Setup activates the first mark's node, so the second call gets a different item.
        GenerateDot(position1, colorIndex);
        GenerateDot(position2, colorIndex);
    }
    void HideByColorIndex(int colorIndex) override;
    void HideByColorIndexList(const std::vector<int>& colorIndices) override;
    void HideAll() override { template_.InActiveAll(); }
    // Counts marks, not colours: one colour shown at two positions gives 2.
    int CountShown() const override { return static_cast<int>(template_.ListActive().size()); }

    std::vector<HintView*> ItemHints() const { return template_.ListActive(); }

  private:
    // Set by the constructor; the required ones are never null.
    Packs::SavedDataBoolObject* isHexaPlaying;
};

}  // namespace GameComponents
