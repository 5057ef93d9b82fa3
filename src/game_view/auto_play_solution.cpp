/*
 * Turns lists of cell ids into finger steps at cell centres, and holds a step list with a cursor
 * for playback.
 */
#include "game_view/auto_play_solution.h"

#include <utility>

#include "line_engine/board_cell_list.h"

namespace GameComponents {

std::vector<FingerStep> AutoPlaySolution::DragSteps(const LevelData& level, const std::vector<int>& cellIds) {
    std::vector<FingerStep> steps;
    for (int id : cellIds) {
        const LevelCell* cell = level.FindCell(id);
        if (!cell) continue;
        // Tests the steps made so far, not the list position, so the drag still opens with Down
        // when the first id is unknown.
        const FingerStep::Kind kind = steps.empty() ? FingerStep::Kind::Down : FingerStep::Kind::Move;
        steps.push_back({kind, BoardCellList::CellCentre(level.cellTypeMap(), *cell)});
    }
    // Three known cells give Down, Move, Move, Up, with Up on the last centre; no known cell gives
    // no steps.
    if (!steps.empty()) steps.push_back({FingerStep::Kind::Up, steps.back().boardPoint});
    return steps;
}

std::vector<FingerStep> AutoPlaySolution::SolutionSteps(const LevelData& level) {
    std::vector<FingerStep> steps;
    for (int colorIndex : level.idLineColors) {
        std::vector<FingerStep> drag = DragSteps(level, level.GetLineCellIdsByColorIndex(colorIndex));
        steps.insert(steps.end(), drag.begin(), drag.end());
    }
    return steps;
}

void AutoPlaySolution::Start(std::vector<FingerStep> steps) {
    steps_ = std::move(steps);
    next_ = 0;
}

}  // namespace GameComponents
