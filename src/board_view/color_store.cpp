#include "board_view/color_store.h"

namespace GameComponents {

using Packs::Color;

Color ColorStore::GetColor(int index) const {
    return _dotTheme ? _dotTheme->color(index) : Color::White();
}

Color ColorStore::GetColorBorder(int index) const {
    if (_dotTheme && isEnableBorderLineDraw->Value()) return _dotTheme->_colorBorder;
    return GetColor(index);
}

Color ColorStore::GetColorBorderDot(int index) const {
    if (!_dotTheme) return Color::White();
    if (!_dotTheme->isDefaultCircleDot()) return _dotTheme->color(index);
    if (_dotTheme->dotThemeType == DotThemeType::Neon) return Color::White();
    if (isEnableBorderDotDraw->Value()) return _dotTheme->_colorBorder;
    return _dotTheme->color(index);
}

Color ColorStore::GetColorDotSprite(int index) const {
    if (_dotTheme && !_dotTheme->isDefaultCircleDot()) return Color::White();
    return GetColor(index);
}

const std::string& ColorStore::GetDotSprite(int index) const {
    static const std::string circle = "circle";
    return _dotTheme ? _dotTheme->GetDotSprite(index) : circle;
}

}  // namespace GameComponents
