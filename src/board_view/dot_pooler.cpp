/*
 * Keeps a row of pooled dots and moves the focus among them. Indices count shown dots in sibling
 * order, so SetCount has to run before a focus is set, and it sets none itself.
 */
#include "board_view/dot_pooler.h"

#include <algorithm>

namespace GameComponents {

void DotPooler::SetCount(int n) {
    dotViewTemplate.InActiveAll();
    for (int i = 0; i < n; ++i) {
        DotView* dot = dotViewTemplate.GetObj(GetNode());
        // If the pool gives nothing, the row stays shorter than n.
        if (!dot) return;
        Packs::Node& node = dot->GetNode();
        node.SetLocalPosition({});
        node.SetLocalScale(1.0f);
        node.SetLocalRotation(0.0f);
        node.SetActive(true);
    }
}

std::vector<DotView*> DotPooler::ActiveDots() const {
    std::vector<DotView*> dots = dotViewTemplate.ListActive();
    std::sort(dots.begin(), dots.end(), [](DotView* a, DotView* b) {
        return a->GetNode().SiblingIndex() < b->GetNode().SiblingIndex();
    });
    return dots;
}

void DotPooler::SetActiveIndex(int index) {
    const std::vector<DotView*> dots = ActiveDots();
    // An index outside the row, such as -1, leaves no dot in focus.
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->SetStatus(static_cast<int>(i) == index);
}

void DotPooler::SetActiveIndexByTransform(const Packs::Node& node) {
    const Packs::Node* parent = node.Parent();
    if (!parent) return;
    int index = 0;
    for (const auto& child : parent->Children()) {
        if (child.get() == &node) {
            SetActiveIndex(index);
            return;
        }
        // Hidden siblings are not counted: with A shown, B hidden and C passed in, C gets index 1.
        if (child->ActiveSelf()) ++index;
    }
}

}  // namespace GameComponents
