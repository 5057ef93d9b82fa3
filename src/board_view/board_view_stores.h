#pragma once
// BoardViewStores: the configured colour and theme objects of the board, filled from the theme
// catalogue: the dot theme switch and its catalogue, the colour source, the board border colours and
// the backgrounds.

#include "board_view/background_theme_store.h"
#include "board_view/board_view_values.h"
#include "board_view/color_border_store.h"
#include "board_view/color_store.h"
#include "board_view/dot_select_theme_store.h"
#include "board_view/theme_catalogue.h"

namespace GameComponents {

class BoardViewStores {
  public:
    BoardViewStores(const ThemeCatalogue& catalogue, BoardViewValues& values);
    BoardViewStores(const BoardViewStores&) = delete;
    BoardViewStores& operator=(const BoardViewStores&) = delete;

    DotSelectThemeStore dotSelectThemeStore;
    ColorStore colorStore;
    ColorBorderStore colorBorderStore;
    BackgroundThemeStore backgroundThemeStore;
};

}  // namespace GameComponents
