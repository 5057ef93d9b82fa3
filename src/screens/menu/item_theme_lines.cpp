/*
 * Ties a tile to one line colour by its index: Setup stores what a click and the mark need, then
 * paints the border and the name.
 */
#include "screens/menu/item_theme_lines.h"

#include "screens/menu/theme_item_builder.h"

namespace GameComponents {

void ItemThemeLines::Setup(int indexTheme, Packs::Color color,
                           Packs::SavedDataIntObject& currentIndexLineTheme,
                           std::function<void(int)> actionClickTheme, const Packs::UiStyle& style,
                           const std::string& name) {
    indexTheme_ = indexTheme;
    // The saved value is not owned and must outlive the tile.
    current_ = &currentIndexLineTheme;
    actionClickTheme_ = std::move(actionClickTheme);
    ThemeItemBuilder::PaintBorder(GetNode(), color, style);
    ThemeItemBuilder::SetName(GetNode(), name);
}

void ItemThemeLines::TriggerClick() {
    if (actionClickTheme_) actionClickTheme_(indexTheme_);
}

bool ItemThemeLines::IsCurrent() {
    return current_ && current_->Value() == indexTheme_;
}

void ItemThemeLines::Listen(Packs::Subscription& subscription) {
    // The caller holds the subscription and so decides how long the mark follows the saved index;
    // before Setup it is left untouched.
    if (current_) subscription = current_->OnDataChanged.Scoped([this](int) { RefreshMark(); });
}

}  // namespace GameComponents
