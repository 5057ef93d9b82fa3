/*
 * Looks up themes by kind name and copies the chosen kind's parameters into the saved switches.
 * Each target object is optional and skipped when null.
 */
#include "board_view/dot_select_theme_store.h"

#include "board_view/theme_params.h"

namespace GameComponents {

// The result points into dotThemes, so adding or removing themes can invalidate it.
const DotTheme* DotSelectThemeStore::FindTheme(std::string_view themeName) const {
    for (const DotTheme& theme : dotThemes) {
        if (DotThemeTypeName(theme.dotThemeType) == themeName) return &theme;
    }
    return nullptr;
}

const DotTheme* DotSelectThemeStore::ThemeOrDefault(std::string_view themeName) const {
    if (const DotTheme* theme = FindTheme(themeName)) return theme;
    return dotThemes.empty() ? nullptr : &dotThemes.front();
}

void DotSelectThemeStore::SetupThemeParams(const std::string& themeName) {
    const auto params = ThemeParams::ForTheme(FindTheme(themeName));
    // Without parameters nothing is written, not even the theme name.
    if (!params) return;
    if (isEnableBorderDot) isEnableBorderDot->SetValue(params->isEnableBorderDot);
    if (isEnableBorderLine) isEnableBorderLine->SetValue(params->isEnableBorderLine);
    if (isEnableLetter) isEnableLetter->SetValue(params->isEnableLetter);
    if (isEnableNumber) isEnableNumber->SetValue(params->isEnableNumber);
    if (IndexNeonBorderDot) IndexNeonBorderDot->SetValue(params->IndexNeonBorderDot);
    // Written last, so the switches already hold the new values when the name changes.
    if (CurrentDotsThemeStore) CurrentDotsThemeStore->SetValue(themeName);
}

}  // namespace GameComponents
