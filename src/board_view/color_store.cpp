/*
 * Answers from the theme and switches as they stand at each call and keeps no copy, so a view must
 * ask again after either changes.
 */
#include "board_view/color_store.h"

namespace GameComponents {

using Packs::Color;

Color ColorStore::GetColor(int index) const {
    return dotTheme_ ? dotTheme_->color(index) : Color::White();
}

Color ColorStore::GetColorBorder(int index) const {
    if (dotTheme_ && isEnableBorderLineDraw->Value()) return dotTheme_->colorBorder;
    return GetColor(index);
}

Color ColorStore::GetColorBorderDot(int index) const {
    if (!dotTheme_) return Color::White();
    // Tested before the kind, so a Neon theme with three or more pictures gets its dot colour
    // rather than white.
    if (!dotTheme_->isDefaultCircleDot()) return dotTheme_->color(index);
    if (dotTheme_->dotThemeType == DotThemeType::Neon) return Color::White();
    if (isEnableBorderDotDraw->Value()) return dotTheme_->colorBorder;
    return dotTheme_->color(index);
}

Color ColorStore::GetColorDotSprite(int index) const {
    if (dotTheme_ && !dotTheme_->isDefaultCircleDot()) return Color::White();
    return GetColor(index);
}

const std::string& ColorStore::GetDotSprite(int index) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string circle = "circle";
    return dotTheme_ ? dotTheme_->GetDotSprite(index) : circle;
}

}  // namespace GameComponents
