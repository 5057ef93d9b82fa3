/*
 * Wires the four stores to the theme catalogue and the persisted values. The dot theme and colour
 * stores keep pointers to members of values, so that object must outlive them.
 */
#include "board_view/board_view_stores.h"

namespace GameComponents {

BoardViewStores::BoardViewStores(const ThemeCatalogue& catalogue, BoardViewValues& values) {
    dotSelectThemeStore.dotThemes = catalogue.dotThemes;
    dotSelectThemeStore.CurrentDotsThemeStore = &values.CurrentDotsThemeStore;
    dotSelectThemeStore.isEnableLetter = &values.isEnableLetter;
    dotSelectThemeStore.isEnableNumber = &values.isEnableNumber;
    dotSelectThemeStore.isEnableBorderLine = &values.isEnableBorderLine;
    dotSelectThemeStore.isEnableBorderDot = &values.isEnableBorderDot;
    dotSelectThemeStore.IndexNeonBorderDot = &values.IndexNeonBorderDot;
    colorStore.isEnableBorderLineDraw = &values.isEnableBorderLine;
    colorStore.isEnableBorderDotDraw = &values.isEnableBorderDot;
    // Looks up the theme for the persisted name once; a later change of that name does not pass
    // through here.
    colorStore.setDotTheme(dotSelectThemeStore.ThemeOrDefault(values.CurrentDotsThemeStore.Value()));
    colorBorderStore.colors = catalogue.borderColors;
    backgroundThemeStore.sprites = catalogue.backgrounds;
}

}  // namespace GameComponents
