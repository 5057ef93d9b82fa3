/*
 * Moves the guide between two points over timeAutoCompleteGuide seconds, then runs a completion.
 * AutoComplete records the slide and shows the node, Update advances it, and Setup drops any slide
 * and hides the guide.
 */
#include "board_view/auto_guide_view.h"

#include <algorithm>

#include "board_view/board_mesh.h"

namespace GameComponents {

void AutoGuideView::Setup(CellTypeMap cellTypeMap) {
    const float scale = scaleSquareCell * (cellTypeMap == CellTypeMap::Hexa ? 0.866f : 1.0f);
    spriteRenderer->GetNode().SetLocalScale(scale);
    sliding_ = false;
    doneAction = nullptr;
    GetNode().SetActive(false);
}

void AutoGuideView::AutoComplete(Packs::Vector2 startPos, Packs::Vector2 endPos,
                                 std::function<void()> onDone) {
    doneAction = std::move(onDone);
    GetNode().SetActive(true);
    start_ = startPos;
    end_ = endPos;
    elapsed_ = 0.0f;
    sliding_ = true;
    Place(startPos);
}

void AutoGuideView::Place(Packs::Vector2 position) {
    GetNode().SetLocalPosition({position.x, position.y, 0.0f});
}

void AutoGuideView::Update(float deltaTime) {
    if (!sliding_) return;
    // Capped at the duration, so a duration of zero skips the division below and finishes at once.
    elapsed_ = std::min(elapsed_ + deltaTime, timeAutoCompleteGuide);
    if (elapsed_ < timeAutoCompleteGuide) {
        float s = std::clamp(elapsed_ / timeAutoCompleteGuide, 0.0f, 1.0f);
        // Eases in and out: at a quarter of the time s is 0.25 * 0.25 * 2.5, about 0.156 of the
        // way.
        s = s * s * (3.0f - 2.0f * s);
        Place(start_ + (end_ - start_) * s);
        return;
    }
    Place(end_);
    sliding_ = false;
    // The action may start another slide: take it out first.
    std::function<void()> action = std::move(doneAction);
    doneAction = nullptr;
    if (action) action();
    // The action may have set sliding_ again through AutoComplete; the node must then stay
    // visible.
    if (!sliding_) GetNode().SetActive(false);
}

}  // namespace GameComponents
