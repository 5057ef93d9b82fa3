#pragma once
// ListPackGroupView: every pack group of the pack screen as a block, from its own pool. Filling it
// with as many groups as it shows refreshes the blocks in place; another number rebuilds them. The
// blocks stand in one column, or two in a wide area, and the whole list is scaled down when it
// would not fit its area.

#include <vector>

#include "level_data/pack_group.h"
#include "screens/selection/pack_group_view.h"
#include "ui_kit/pooler.h"

namespace GameComponents {

class ListPackGroupView {
  public:
    static constexpr float kGap = 30;
    static constexpr float kMaxBlockWidth = 900;

    PackGroupView* packGroupViewTemplate = nullptr;
    Packs::Node* contentStore = nullptr;

    void Setup(const std::vector<PackGroup>& groups);
    // Places the blocks for the content's current size.
    void Layout();
    // The active blocks in group order.
    std::vector<PackGroupView*> Blocks() const;
    Packs::Pooler& GetPooler() { return pooler; }

  private:
    Packs::Pooler pooler;
    std::vector<PackGroupView*> blocks_;
};

}  // namespace GameComponents
