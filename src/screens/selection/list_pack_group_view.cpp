/*
 * Shows pack groups as pooled blocks and places them in one or two columns. Setup either refreshes
 * the blocks it has or returns them to the pool and takes new ones, then calls Layout. Layout
 * needs the heights that PackGroupView::RefreshView computes, so the blocks are refreshed first.
 */
#include "screens/selection/list_pack_group_view.h"

#include <algorithm>

#include "engine/rect_transform.h"

namespace GameComponents {

void ListPackGroupView::Setup(const std::vector<PackGroup>& groups) {
    // In-place refresh needs the same count and blocks that are all still active. The blocks then
    // reread the groups they already point to; the argument serves only for its size.
    if (blocks_.size() == groups.size() && std::all_of(blocks_.begin(), blocks_.end(), [](PackGroupView* b) {
            return b->PoolerStatus() == Packs::ObjPoolerStatus::Active;
        })) {
        for (PackGroupView* block : blocks_) block->RefreshView();
        Layout();
        return;
    }
    pooler.InActiveAll();
    blocks_.clear();
    if (packGroupViewTemplate) packGroupViewTemplate->GetNode().SetActive(false);
    if (!packGroupViewTemplate || !contentStore) return;
    for (const PackGroup& group : groups) {
        PackGroupView* block = pooler.GetObj(packGroupViewTemplate, *contentStore);
        if (!block) continue;
        block->GetNode().SetLocalPosition({0, 0, 0});
        block->GetNode().SetLocalScale(1.0f);
        block->Setup(group);
        // Sets the block's height, which Layout reads below.
        block->RefreshView();
        block->Active();
        blocks_.push_back(block);
    }
    Layout();
}

std::vector<PackGroupView*> ListPackGroupView::Blocks() const {
    return blocks_;
}

void ListPackGroupView::Layout() {
    if (!contentStore || blocks_.empty()) return;
    auto* area = contentStore->GetComponent<Packs::RectTransform>();
    if (!area) return;
    const Packs::Vector2 size = area->Size();
    // Two columns need room for 2 * 700 + 30 = 1430.
    const int columns = size.x >= 2 * 700 + kGap ? 2 : 1;
    // An area 1500 wide gives two columns of (1500 - 30) / 2 = 735; one 1000 wide gives a single
    // column capped at 900.
    const float width = std::min(kMaxBlockWidth, (size.x - kGap * static_cast<float>(columns - 1)) / columns);
    // Fill the columns in order, each block into the column whose share of blocks is due.
    const std::size_t perColumn = (blocks_.size() + static_cast<std::size_t>(columns) - 1) / columns;
    std::vector<float> heights(static_cast<std::size_t>(columns), 0.0f);
    std::vector<std::pair<int, float>> places;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        // With 5 blocks in two columns perColumn is 3, so blocks 0 to 2 go left and 3 and 4 go
        // right.
        const int column = static_cast<int>(i / perColumn);
        float& h = heights[static_cast<std::size_t>(column)];
        // The gap goes only between blocks, not above the first.
        if (h > 0) h += kGap;
        places.emplace_back(column, h);
        h += blocks_[i]->Height();
    }
    const float tallest = *std::max_element(heights.begin(), heights.end());
    const float totalWidth = width * static_cast<float>(columns) + kGap * static_cast<float>(columns - 1);
    // One factor for both directions, never above 1: a tallest column of 1000 in an area 800 high
    // gives at most 0.8. The inner max calls avoid division by zero.
    const float scale =
        std::min({1.0f, size.y / std::max(1.0f, tallest), size.x / std::max(1.0f, totalWidth)});
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        auto* rect = blocks_[i]->GetNode().GetComponent<Packs::RectTransform>();
        if (!rect) continue;
        // Column centre measured from the middle of the content: two columns of 735 with a gap of
        // 30 lie at -382.5 and 382.5.
        const float x =
            (-totalWidth * 0.5f + (width + kGap) * static_cast<float>(places[i].first) + width * 0.5f);
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({width, blocks_[i]->Height()});
        // The size stays unscaled because the node's scale shrinks it; the offsets must be scaled
        // here so the gaps shrink alike.
        rect->SetAnchoredPosition({x * scale, -(places[i].second * scale)});
        blocks_[i]->GetNode().SetLocalScale(scale);
    }
}

}  // namespace GameComponents
