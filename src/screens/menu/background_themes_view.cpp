/*
 * Sets up a tile per catalogue index and passes a tap on as selectThemeEvent, stopping early if no
 * tile can be taken.
 */
#include "screens/menu/background_themes_view.h"

namespace GameComponents {

void BackgroundThemesView::Fill() {
    const int count = deps_.backgroundThemeStore.countTheme();
    for (int index = 0; index < count; ++index) {
        ItemThemeBackground* item = Take<ItemThemeBackground>();
        if (!item) return;
        const BackgroundPicture* picture = deps_.backgroundThemeStore.GetBackgroundSprite(index);
        // An entry without a picture still gets a tile, with an empty name.
        item->Setup(
            index, picture, defaultColor, deps_.currentIndexBackgroundTheme,
            [this](int chosen) { selectThemeEvent.Raise(chosen); }, picture ? picture->name : std::string());
        item->Active();
    }
}

}  // namespace GameComponents
