/*
 * Looks themes up by the text of their kind and copies the chosen kind's switches into the saved
 * values.
 */
#include "board_view/dot_select_theme_store.h"

#include "board_view/theme_params.h"

namespace GameComponents {

// The result points into dotThemes, so it is invalid once the vector reallocates or is replaced.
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
    // An unknown name passes null here; unlike ThemeOrDefault, nothing falls back to the first
    // theme.
    const auto params = ThemeParams::ForTheme(FindTheme(themeName));
    if (!params) return;
    isEnableBorderDot->SetValue(params->isEnableBorderDot);
    isEnableBorderLine->SetValue(params->isEnableBorderLine);
    isEnableLetter->SetValue(params->isEnableLetter);
    isEnableNumber->SetValue(params->isEnableNumber);
    IndexNeonBorderDot->SetValue(params->IndexNeonBorderDot);
    // Stored after the switches, so whoever reacts to the new name finds them already matching.
    CurrentDotsThemeStore->SetValue(themeName);
}

}  // namespace GameComponents
