#pragma once
// DotSelectThemeStore: the dot theme catalogue and the switch that applies the player's choice.
// Picking a theme sets the border, label and neon switches of its kind and stores its kind name as
// the current theme; a SmallLine theme changes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "board_view/dot_theme.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"

namespace GameComponents {

class DotSelectThemeStore {
  public:
    static constexpr int notUseNeonBorderIndex = -1;

    std::vector<DotTheme> dotThemes;  // in display order; the first is the default
    Packs::SavedDataStringObject* CurrentDotsThemeStore = nullptr;
    Packs::SavedDataBoolObject* isEnableLetter = nullptr;
    Packs::SavedDataBoolObject* isEnableNumber = nullptr;
    Packs::SavedDataBoolObject* isEnableBorderLine = nullptr;
    Packs::SavedDataBoolObject* isEnableBorderDot = nullptr;
    Packs::SavedDataIntObject* IndexNeonBorderDot = nullptr;

    void SetupThemeParams(const std::string& themeName);

    // The first theme whose kind name is exactly `themeName`, or nullptr.
    const DotTheme* FindTheme(std::string_view themeName) const;
    // The theme of that name, else the first of the catalogue (nullptr only for an empty one).
    const DotTheme* ThemeOrDefault(std::string_view themeName) const;
};

}  // namespace GameComponents
