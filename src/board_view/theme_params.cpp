/*
 * Maps a theme's kind to a fresh set of display switches, starting from everything off and turning
 * on what the kind needs. The result depends on dotThemeType alone, not on the theme's colours or
 * pictures.
 */
#include "board_view/theme_params.h"

namespace GameComponents {

std::optional<ThemeParams> ThemeParams::ForTheme(const DotTheme* theme) {
    ThemeParams p;
    // No theme yields a real value with all switches off, unlike SmallLine's empty optional, so
    // callers must test the optional before reading it.
    if (!theme) return p;
    switch (theme->dotThemeType) {
        case DotThemeType::NoneBorder0:
        case DotThemeType::NoneBorder1:
        case DotThemeType::BiaNoneBorder:
        case DotThemeType::emojiNoneBorder:
            return p;
        case DotThemeType::Border:
        case DotThemeType::BiaBorder:
        case DotThemeType::emojiBorder:
            p.isEnableBorderDot = p.isEnableBorderLine = true;
            return p;
        case DotThemeType::LetterNoneBorder:
            p.isEnableLetter = true;
            return p;
        case DotThemeType::LetterBorder:
            p.isEnableBorderDot = p.isEnableBorderLine = p.isEnableLetter = true;
            return p;
        case DotThemeType::NumberNoneBorder:
            p.isEnableNumber = true;
            return p;
        case DotThemeType::NumberBorder:
            p.isEnableBorderDot = p.isEnableBorderLine = p.isEnableNumber = true;
            return p;
        case DotThemeType::Neon:
            p.isEnableBorderDot = p.isEnableBorderLine = true;
            // Index 0 replaces the -1 that stands for no neon ring; of these kinds, only Neon
            // changes it.
            p.IndexNeonBorderDot = 0;
            return p;
        case DotThemeType::SmallLine:
            return std::nullopt;
    }
    return p;
}

}  // namespace GameComponents
