#pragma once
// BoardBgView: the board's cells. It lays out a level's unlocked cells (square or hexagonal cell
// views from its pools), fills the session's board cell list, colours the cell edges in the chosen
// border colour (recolouring them when the choice changes) and fills the cells a line passes
// through in the line's colour.

#include <vector>

#include "board_view/cell_view_hexa.h"
#include "board_view/cell_view_square.h"
#include "board_view/color_border_store.h"
#include "board_view/color_store.h"
#include "board_view/node_pool.h"
#include "core/event.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "game_view/i_board_bg_view.h"
#include "line_engine/board_cell_list.h"

namespace GameComponents {

class BoardBgView : public Packs::Component, public IBoardBgView {
  public:
    struct Deps {
        const ColorBorderStore& colorBorderStore;
        Packs::SavedDataIntObject& currentBorderColorCellIndex;
        BoardCellList& listCellLevelGen;
        const ColorStore& colorStore;
        Packs::SaveDataPositionObject& worldPointTopOfBoard;
    };
    explicit BoardBgView(const Deps& deps)
        : colorBorderStore(&deps.colorBorderStore),
          currentBorderColorCellIndex(&deps.currentBorderColorCellIndex),
          listCellLevelGen(&deps.listCellLevelGen),
          colorStore(&deps.colorStore),
          worldPointTopOfBoard(&deps.worldPointTopOfBoard) {}

    // Cell pools (their makers are set by the factory).
    NodePool<CellViewSquare> squareCellTemplate;
    NodePool<CellViewHexa> hexaCellTemplate;  // may have no maker: hexagonal boards then show no cells

    // IBoardBgView
    Packs::Vector2 BoardCenter() const override;
    Packs::Vector2 InitializedBoardSize() const override { return initializedBoardSize_; }
    Packs::Vector2 BoardWorldSize() const override { return initializedBoardSize_; }
    void ShowBoardBg(const LevelData& levelData) override;
    void ClearBg() override;
    void setActiveBackgroundCells(const std::vector<Packs::Vector2>& line, int colorIndex) override;
    void setActiveBackgroundCellByPos(Packs::Vector2 position, int colorIndex) override;
    void setInActiveCellByColorIndex(int colorIndex) override;
    void setInActiveAllBackgroundCells() override;

    static Packs::Vector2 CellIndexToLocalPosition(const LevelCell& cell);

    // The cell views of the board shown, in level cell order.
    const std::vector<IBgCellView*>& CellViews() const { return cellViews_; }
    // The active cell objects of the level's grid kind (for the board transition).
    std::vector<Packs::Node*> CellsTransformActive() const;
    const LevelData& currentLevel() const { return currentLevel_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Color BorderColor(int index) const;
    Packs::Color LineColor(int colorIndex) const;
    template <typename View>
    void PlaceCells(NodePool<View>& pool);

    LevelData currentLevel_;
    bool hasLevel_ = false;
    Packs::Vector2 initializedBoardSize_;
    std::vector<IBgCellView*> cellViews_;
    Packs::Subscription borderIndexSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    const ColorBorderStore* colorBorderStore;
    Packs::SavedDataIntObject* currentBorderColorCellIndex;
    BoardCellList* listCellLevelGen;
    const ColorStore* colorStore;
    Packs::SaveDataPositionObject* worldPointTopOfBoard;
};

}  // namespace GameComponents
