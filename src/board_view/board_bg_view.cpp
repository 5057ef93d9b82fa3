/*
 * Builds the board's cells from a level and fills them with line colours. ShowBoardBg empties the
 * old state, copies the level, places one pooled view per unlocked cell and publishes the top of
 * the board. The colouring methods then search cellViews_ by position or by colour index, so they
 * act only on cells placed by the last ShowBoardBg. While enabled, the view also recolours the
 * borders when the chosen index changes.
 */
#include "board_view/board_bg_view.h"

#include "board_view/board_layout.h"
#include "core/log.h"

namespace GameComponents {

using Packs::Vector2;

namespace {
// A cell is "at" a position closer than this.
constexpr float kAtCell = 0.02f;
}  // namespace

Vector2 BoardBgView::CellIndexToLocalPosition(const LevelCell& cell) {
    return BoardLayout::CellIndexToLocalPosition(cell);
}

// Before a level has been shown the square formula applies. A square board of 5 by 5 has its
// centre at (2, -2), since rows run downwards.
Vector2 BoardBgView::BoardCenter() const {
    const bool hexa = hasLevel_ && currentLevel_.cellTypeMap() == CellTypeMap::Hexa;
    return BoardLayout::BoardCenter(initializedBoardSize_, hexa);
}

void BoardBgView::OnEnable() {
    // Recolours the views already placed; PlaceCells reads the current index itself for new ones.
    borderIndexSubscription_ = currentBorderColorCellIndex->OnDataChanged.Scoped([this](std::int32_t index) {
        const Packs::Color color = BorderColor(index);
        for (IBgCellView* view : cellViews_) view->SetColorBolderCell(color);
    });
}

void BoardBgView::OnDisable() {
    borderIndexSubscription_.Reset();
}

Packs::Color BoardBgView::BorderColor(int index) const {
    return colorBorderStore->GetColor(index);
}

Packs::Color BoardBgView::LineColor(int colorIndex) const {
    return colorStore->GetColor(colorIndex);
}

template <typename View>
void BoardBgView::PlaceCells(NodePool<View>& pool) {
    const Packs::Color border = BorderColor(currentBorderColorCellIndex->Value());
    // Iterates by reference because the cell list keeps referring to these elements of
    // currentLevel_; a local copy would be gone after the loop step.
    for (const LevelCell& cell : currentLevel_.cells) {
        // A locked cell gets neither a view nor a list entry, so positions in cellViews_ can lag
        // behind the level's: with cell 1 locked, cell 2 has the view at index 1.
        if (cell.isLocked) continue;
        View* view = pool.GetObj(GetNode());
        // A pool that gives no view ends the placement; cells placed so far stay.
        if (!view) return;
        view->GetNode().SetName(
            Packs::Format("cell:{0} row:{1}, col:{2}", cell.id, cell.rowIndex, cell.colIndex));
        const Vector2 centre = CellIndexToLocalPosition(cell);
        view->Setup(centre, border, cell);
        cellViews_.push_back(view);
        listCellLevelGen->Add(cell, centre);
    }
}

void BoardBgView::ShowBoardBg(const LevelData& levelData) {
    // The cell list refers to the cells of the level kept here: empty it before they go.
    listCellLevelGen->Clear();
    cellViews_.clear();
    squareCellTemplate.InActiveAll();
    hexaCellTemplate.InActiveAll();
    currentLevel_ = levelData;
    hasLevel_ = true;

    switch (currentLevel_.cellTypeMap()) {
        case CellTypeMap::Square:
            initializedBoardSize_ = BoardLayout::BoardSize(currentLevel_);
            PlaceCells(squareCellTemplate);
            break;
        case CellTypeMap::Hexa:
            initializedBoardSize_ = BoardLayout::BoardSize(currentLevel_);
            // Without a maker no cells are placed, but the board size and the top of the board are
            // still set.
            if (hexaCellTemplate.HasMaker()) PlaceCells(hexaCellTemplate);
            break;
    }
    worldPointTopOfBoard->SetValue(Packs::SerializedPosition(BoardLayout::TopOfBoard(currentLevel_)));
}

void BoardBgView::ClearBg() {
    squareCellTemplate.InActiveAll();
    hexaCellTemplate.InActiveAll();
}

// Works in two passes: cells of this colour that are no longer on the line are switched off, then
// the line's cells are set. When a line shrinks from A, B, C to A, B, the first pass clears C and
// the second sets A and B again.
void BoardBgView::setActiveBackgroundCells(const std::vector<Vector2>& line, int colorIndex) {
    for (IBgCellView* view : cellViews_) {
        if (view->colorIndexBG() != colorIndex) continue;
        bool onLine = false;
        for (const Vector2& p : line) {
            if (Vector2::Distance(view->position(), p) < kAtCell) {
                onLine = true;
                break;
            }
        }
        if (!onLine) view->SetActiveColorBackground(false, {}, colorIndex);
    }
    const Packs::Color color = LineColor(colorIndex);
    // A line of a single point has no stretch to fill, so its cell is switched off rather than
    // coloured.
    const bool show = line.size() > 1;
    for (const Vector2& p : line) {
        for (IBgCellView* view : cellViews_) {
            // Positions are compared with a tolerance, not for equality. Neighbouring centres are
            // at least about 0.84 units apart, far more than kAtCell, so the first match is the
            // only one and the search can stop.
            if (Vector2::Distance(view->position(), p) < kAtCell) {
                view->SetActiveColorBackground(show, color, colorIndex);
                break;
            }
        }
    }
}

void BoardBgView::setActiveBackgroundCellByPos(Vector2 position, int colorIndex) {
    for (IBgCellView* view : cellViews_) {
        if (Vector2::Distance(view->position(), position) < kAtCell) {
            view->SetActiveColorBackground(true, LineColor(colorIndex), colorIndex);
            return;
        }
    }
}

void BoardBgView::setInActiveCellByColorIndex(int colorIndex) {
    for (IBgCellView* view : cellViews_) {
        if (view->colorIndexBG() == colorIndex) view->SetActiveColorBackground(false, {}, colorIndex);
    }
}

void BoardBgView::setInActiveAllBackgroundCells() {
    for (IBgCellView* view : cellViews_) view->SetActiveColorBackground(false, {}, -1);
}

std::vector<Packs::Node*> BoardBgView::CellsTransformActive() const {
    std::vector<Packs::Node*> out;
    // Before the first level the result is empty; afterwards only the pool of the current grid
    // kind is read.
    if (!hasLevel_) return out;
    if (currentLevel_.cellTypeMap() == CellTypeMap::Hexa) {
        for (CellViewHexa* view : hexaCellTemplate.ListActive()) out.push_back(&view->GetNode());
    } else {
        for (CellViewSquare* view : squareCellTemplate.ListActive()) out.push_back(&view->GetNode());
    }
    return out;
}

}  // namespace GameComponents
