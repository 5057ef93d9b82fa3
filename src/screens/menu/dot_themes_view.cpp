/*
 * Sets up a tile per catalogue theme and passes a tapped theme's name on as selectLineEvent,
 * stopping early if no tile can be taken.
 */
#include "screens/menu/dot_themes_view.h"

namespace GameComponents {

void DotThemesView::Fill() {
    for (const DotTheme& theme : deps_.dotSelectThemeStore.dotThemes) {
        ItemThemeDots* item = Take<ItemThemeDots>();
        if (!item) return;
        item->Setup(
            theme, deps_.CurrentDotsThemeStore,
            [this](const std::string& name) { selectLineEvent.Raise(name); }, Style());
        item->Active();
    }
}

}  // namespace GameComponents
