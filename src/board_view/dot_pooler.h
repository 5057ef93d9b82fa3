#pragma once
// DotPooler: a row of page indicator dots under one parent; one of them shows the focus colour.

#include <vector>

#include "board_view/dot_view.h"
#include "board_view/node_pool.h"
#include "engine/component.h"

namespace GameComponents {

class DotPooler : public Packs::Component {
  public:
    NodePool<DotView> dotViewTemplate;

    // Hides every dot, then shows n at local position zero, unit scale, no rotation.
    void SetCount(int n);
    // The shown dots in their order among their siblings.
    std::vector<DotView*> ActiveDots() const;
    // Every dot normal, and dot i (when below the count) in focus.
    void SetActiveIndex(int index);
    // Focuses the dot at the position of `node` among the shown children of its parent.
    void SetActiveIndexByTransform(const Packs::Node& node);
};

}  // namespace GameComponents
