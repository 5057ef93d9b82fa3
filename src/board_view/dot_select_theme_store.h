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

    // The kept values a theme choice writes.
    struct Deps {
        Packs::SavedDataStringObject& CurrentDotsThemeStore;
        Packs::SavedDataBoolObject& isEnableLetter;
        Packs::SavedDataBoolObject& isEnableNumber;
        Packs::SavedDataBoolObject& isEnableBorderLine;
        Packs::SavedDataBoolObject& isEnableBorderDot;
        Packs::SavedDataIntObject& IndexNeonBorderDot;
    };
    explicit DotSelectThemeStore(const Deps& deps)
        : CurrentDotsThemeStore(&deps.CurrentDotsThemeStore),
          isEnableLetter(&deps.isEnableLetter),
          isEnableNumber(&deps.isEnableNumber),
          isEnableBorderLine(&deps.isEnableBorderLine),
          isEnableBorderDot(&deps.isEnableBorderDot),
          IndexNeonBorderDot(&deps.IndexNeonBorderDot) {}

    std::vector<DotTheme> dotThemes;  // in display order; the first is the default

    void SetupThemeParams(const std::string& themeName);

    // The first theme whose kind name is exactly `themeName`, or nullptr.
    const DotTheme* FindTheme(std::string_view themeName) const;
    // The theme of that name, else the first of the catalogue (nullptr only for an empty one).
    const DotTheme* ThemeOrDefault(std::string_view themeName) const;

  private:
    // Set by the constructor; never null.
    Packs::SavedDataStringObject* CurrentDotsThemeStore;
    Packs::SavedDataBoolObject* isEnableLetter;
    Packs::SavedDataBoolObject* isEnableNumber;
    Packs::SavedDataBoolObject* isEnableBorderLine;
    Packs::SavedDataBoolObject* isEnableBorderDot;
    Packs::SavedDataIntObject* IndexNeonBorderDot;
};

}  // namespace GameComponents
