#pragma once
// ColorIndexDotPooler: a layer of dots keyed by colour index and position (the board has two: the
// end dots and the mini dots at the loose ends of unfinished lines). Positions match when closer
// than 0.1. When the theme changes every shown dot raises its colour index again.

#include <utility>
#include <vector>

#include "board_view/abstract_color_index_view.h"
#include "board_view/node_pool.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "game_view/i_color_index_dot_pooler.h"

namespace GameComponents {

class ColorIndexDotPooler : public Packs::Component, public IColorIndexDotPooler {
  public:
    explicit ColorIndexDotPooler(Packs::SavedDataBoolObject* needRefreshThemeInBoard_ = nullptr)
        : needRefreshThemeInBoard(needRefreshThemeInBoard_) {}  // optional

    NodePool<AbstractColorIndexView> template_;

    // IColorIndexDotPooler
    void ShowDot(int colorIndex, Packs::Vector2 localPosition) override;
    void HideDot(Packs::Vector2 localPosition, int colorIndex) override;
    void HideDot(int colorIndex, const std::vector<Packs::Vector2>& linePos) override;
    void HideAll() override;
    IColorIndexView* GetCell(Packs::Vector2 cellPosition, int cellColorIndex) override;
    std::vector<IColorIndexView*> GetCells(int cellColorIndex) override;
    std::vector<IColorIndexView*> GetCells() override;

    // Shown dots whose world position lies within 0.1 of the position.
    std::vector<IColorIndexView*> GetCellByPos(Packs::Vector2 cellPosition) const;
    // Shown dots with their local positions.
    std::vector<std::pair<AbstractColorIndexView*, Packs::Vector2>> GetCellsWithPositions() const;
    std::vector<Packs::Node*> DotsTransformActive() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription themeSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::SavedDataBoolObject* needRefreshThemeInBoard;  // optional
};

}  // namespace GameComponents
