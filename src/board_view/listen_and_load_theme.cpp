/*
 * Turns the stored theme choice into a theme and passes it on in a fixed order: the round-dot
 * flag, the colour store, then the redraw signal. It runs on enabling and on each change of the
 * choice until disabled.
 */
#include "board_view/listen_and_load_theme.h"

#include "core/log.h"

namespace GameComponents {

bool ListenAndLoadTheme::IsCircleDotKind(DotThemeType kind) {
    switch (kind) {
        case DotThemeType::BiaNoneBorder:
        case DotThemeType::BiaBorder:
        case DotThemeType::emojiNoneBorder:
        case DotThemeType::emojiBorder:
            return false;
        // A kind not listed above counts as round.
        default:
            return true;
    }
}

void ListenAndLoadTheme::OnEnable() {
    themeSubscription_ =
        CurrentDotsThemeStore->OnDataChanged.Scoped([this](const std::string&) { LoadTheme(); });
    LoadTheme();
}

void ListenAndLoadTheme::OnDisable() {
    themeSubscription_.Reset();
}

void ListenAndLoadTheme::LoadTheme() {
    const DotTheme* theme = dotSelectThemeStore->ThemeOrDefault(CurrentDotsThemeStore->Value());
    if (!theme) {
        Packs::Log::Warning("Cannot Load Dot Theme From An Empty Catalogue");
        // Leaves the flag, colours and signal as they were.
        return;
    }
    IsCircleDotThemeDefault->SetValue(IsCircleDotKind(theme->dotThemeType));
    colorStore->setDotTheme(theme);
    // Must come last, because views answering the signal read their colours from the store.
    needRefreshThemeInBoard->InvertValue();
}

}  // namespace GameComponents
