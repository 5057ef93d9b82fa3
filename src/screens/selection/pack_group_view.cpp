/*
 * Draws a pack group as a tinted, titled block with a stack of pooled rows. Setup only records the
 * group; RefreshView reads it and passes its packs to ShowPacks, which builds the rows and
 * computes the height that the surrounding list uses for its layout.
 */
#include "screens/selection/pack_group_view.h"

#include "engine/rect_transform.h"

namespace GameComponents {

// The group, rows, height and pool are not copied, so a copy does not share rows with its
// template. Its part pointers name the template's parts until OnCloned redirects them.
PackGroupView::PackGroupView(const PackGroupView& other)
    : Packs::Cloneable<PackGroupView, Packs::ObjPooler>(other),
      paddingEachPackView(other.paddingEachPackView),
      backgroundAlpha(other.backgroundAlpha),
      packStore(other.packStore),
      packViewTemplate(other.packViewTemplate),
      titleText(other.titleText),
      background(other.background) {}

void PackGroupView::OnCloned(const Packs::CloneMap& map) {
    packStore = map.Map(packStore);
    packViewTemplate = map.Map(packViewTemplate);
    titleText = map.Map(titleText);
    background = map.Map(background);
}

void PackGroupView::Setup(const PackGroup& packGroup) {
    // Only the address is kept, so the group must stay alive and in place for as long as the block
    // may be refreshed.
    packGroup_ = &packGroup;
}

void PackGroupView::RefreshView() {
    if (!packGroup_) return;
    titleText->SetText(packGroup_->groupName.GetText());
    titleText->SetColor(packGroup_->packGroupColor);
    background->SetColor(packGroup_->packGroupColor.WithAlpha(backgroundAlpha));
    ShowPacks(packGroup_->packs, packGroup_->packGroupColor);
}

void PackGroupView::ShowPacks(const std::vector<LevelDataObject*>& packs, Packs::Color color) {
    pooler_->InActiveAll();
    rows_.clear();
    packViewTemplate->GetNode().SetActive(false);
    float sum = 0;
    for (LevelDataObject* pack : packs) {
        // A skipped pack adds neither height nor padding.
        if (!pack) continue;
        PackView* row = pooler_->GetObj(packViewTemplate, *packStore);
        if (!row) continue;
        row->GetNode().SetLocalScale(1.0f);
        row->Setup(*pack, color);
        if (sum > 0) sum += paddingEachPackView;
        if (auto* rect = row->GetNode().GetComponent<Packs::RectTransform>()) {
            // Stretches the row across its parent's width, less 24 in all, or 12 at either side.
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({-24, row->HeightItem()});
            // With rows of 100 and padding 9, the first starts at -86 and the second at -(86 +
            // 109) = -195.
            rect->SetAnchoredPosition({0, -(kTitleBand + sum)});
        }
        sum += row->HeightItem();
        rows_.push_back(row);
    }
    const int n = static_cast<int>(rows_.size());
    // Three rows of 100 with padding 9 give a sum of 318, then 2 * 3 - 4 = 2 and 93 more, so 413.
    height_ = sum + static_cast<float>(2 * n - 4) + 93.0f;
    if (auto* rect = GetNode().GetComponent<Packs::RectTransform>()) rect->SetHeight(height_);
}

}  // namespace GameComponents
