/*
 * Wires the theme stores to the persisted values, then fills them from the catalogue so that the
 * colour source starts with the stored dot theme.
 */
#include "board_view/board_view_stores.h"

namespace GameComponents {

BoardViewStores::BoardViewStores(const ThemeCatalogue& catalogue, BoardViewValues& values)
    : dotSelectThemeStore(DotSelectThemeStore::Deps{values.CurrentDotsThemeStore, values.isEnableLetter,
                                                    values.isEnableNumber, values.isEnableBorderLine,
                                                    values.isEnableBorderDot, values.IndexNeonBorderDot}),
      colorStore(ColorStore::Deps{values.isEnableBorderLine, values.isEnableBorderDot}) {
    dotSelectThemeStore.dotThemes = catalogue.dotThemes;
    // Needs dotThemes filled by the line above, because the stored theme is looked up there.
    colorStore.setDotTheme(dotSelectThemeStore.ThemeOrDefault(values.CurrentDotsThemeStore.Value()));
    colorBorderStore.colors = catalogue.borderColors;
    backgroundThemeStore.sprites = catalogue.backgrounds;
}

}  // namespace GameComponents
