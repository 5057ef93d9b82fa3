/*
 * Shows, hides and finds pooled dots by walking the pool's list of active views. No index of its
 * own is kept: colour index and position are read from the views at each call, so a search costs
 * one pass over the shown dots. Theme changes are followed only between OnEnable and OnDisable,
 * and only when a theme flag was given.
 */
#include "board_view/color_index_dot_pooler.h"

#include "board_view/default_color_index_view.h"

namespace GameComponents {

using Packs::Vector2;

namespace {
constexpr float kAtDot = 0.1f;
bool At(Vector2 a, Vector2 b) {
    // Leaves room for small differences in float positions: (2, 3) matches (2.05, 3) but not (2.2,
    // 3).
    return Vector2::Distance(a, b) < kAtDot;
}
}  // namespace

void ColorIndexDotPooler::OnEnable() {
    if (!needRefreshThemeInBoard) return;
    // The flag serves as a signal: its new value is ignored, so a change either way refreshes the
    // dots.
    themeSubscription_ = needRefreshThemeInBoard->OnDataChanged.Scoped([this](bool) {
        for (AbstractColorIndexView* view : template_.ListActive()) view->RefreshTheme();
    });
}

void ColorIndexDotPooler::OnDisable() {
    themeSubscription_.Reset();
}

void ColorIndexDotPooler::ShowDot(int colorIndex, Vector2 localPosition) {
    AbstractColorIndexView* view = template_.GetObj(GetNode());
    // When the pool yields no view, the call ends without showing a dot.
    if (!view) return;
    view->Setup(localPosition, colorIndex);
    if (auto* full = dynamic_cast<DefaultColorIndexView*>(view)) full->IdleAnim();
}

void ColorIndexDotPooler::HideDot(Vector2 localPosition, int colorIndex) {
    for (AbstractColorIndexView* view : template_.ListActive()) {
        if (view->ColorIndex() == colorIndex && At(view->LocalPosition(), localPosition)) {
            // The loop goes on after a match, so duplicates of the same colour and place are
            // hidden too.
            view->GetNode().SetActive(false);
        }
    }
}

// Decides on the first active dot of the colour alone: it stays if it lies on a point of linePos
// and is hidden otherwise, and the search ends either way. An empty linePos therefore hides that
// first dot.
void ColorIndexDotPooler::HideDot(int colorIndex, const std::vector<Vector2>& linePos) {
    for (AbstractColorIndexView* view : template_.ListActive()) {
        if (view->ColorIndex() != colorIndex) continue;
        for (const Vector2& p : linePos) {
            if (At(view->LocalPosition(), p)) return;
        }
        view->GetNode().SetActive(false);
        return;
    }
}

void ColorIndexDotPooler::HideAll() {
    template_.InActiveAll();
}

IColorIndexView* ColorIndexDotPooler::GetCell(Vector2 cellPosition, int cellColorIndex) {
    for (AbstractColorIndexView* view : template_.ListActive()) {
        if (view->ColorIndex() == cellColorIndex && At(view->LocalPosition(), cellPosition)) return view;
    }
    return nullptr;
}

std::vector<IColorIndexView*> ColorIndexDotPooler::GetCellByPos(Vector2 cellPosition) const {
    std::vector<IColorIndexView*> out;
    for (AbstractColorIndexView* view : template_.ListActive()) {
        // Compares world positions, whereas GetCell and HideDot compare local ones; the two can
        // differ once a parent node is moved, turned or scaled.
        if (At(view->GetNode().WorldPosition().xy(), cellPosition)) out.push_back(view);
    }
    return out;
}

std::vector<IColorIndexView*> ColorIndexDotPooler::GetCells(int cellColorIndex) {
    std::vector<IColorIndexView*> out;
    for (AbstractColorIndexView* view : template_.ListActive()) {
        if (view->ColorIndex() == cellColorIndex) out.push_back(view);
    }
    return out;
}

std::vector<IColorIndexView*> ColorIndexDotPooler::GetCells() {
    std::vector<IColorIndexView*> out;
    for (AbstractColorIndexView* view : template_.ListActive()) out.push_back(view);
    return out;
}

std::vector<std::pair<AbstractColorIndexView*, Vector2>> ColorIndexDotPooler::GetCellsWithPositions() const {
    std::vector<std::pair<AbstractColorIndexView*, Vector2>> out;
    // The positions are copies taken now, so a dot that moves later does not change the result.
    for (AbstractColorIndexView* view : template_.ListActive()) out.emplace_back(view, view->LocalPosition());
    return out;
}

std::vector<Packs::Node*> ColorIndexDotPooler::DotsTransformActive() const {
    std::vector<Packs::Node*> out;
    for (AbstractColorIndexView* view : template_.ListActive()) out.push_back(&view->GetNode());
    return out;
}

}  // namespace GameComponents
