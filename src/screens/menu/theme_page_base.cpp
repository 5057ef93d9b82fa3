/*
 * Keeps one hidden template tile and refills the page from it through the pool.
 */
#include "screens/menu/theme_page_base.h"

#include "engine/layout_group.h"

namespace GameComponents {

void ThemePageBase::Awake() {
    Packs::Node& node = GetNode().CreateChild("ItemTemplate");
    ThemeItemBuilder::BuildTile(node, kind_, style_);
    itemThemeTemplate_ = &MakeTemplateItem(node);
    node.SetActive(false);
}

void ThemePageBase::UpdateView() {
    if (!itemThemeTemplate_) return;
    itemThemeTemplate_->GetNode().SetActive(false);
    pooler_.InActiveAll();
    // Cleared before Fill, because Take appends to it.
    taken_.clear();
    Fill();
    // Runs last, since the tiles must be in place before they can be arranged.
    if (auto* layout = containerTF_.GetComponent<Packs::LayoutGroup>()) layout->ApplyLayout();
}

std::vector<ItemThemeView*> ThemePageBase::Items() const {
    return taken_;
}

}  // namespace GameComponents
