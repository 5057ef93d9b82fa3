/*
 * Recomputes both scales from the two saved flags whenever either one changes while the component
 * is enabled.
 */
#include "board_view/border_dot_handle.h"

namespace GameComponents {

void BorderDotHandle::Refresh() {
    const bool hexa = isHexaPlaying->Value();
    const bool border = isEnableBorderDot->Value();
    const float s = scaleDefaultSquare * (hexa ? 0.866f : 1.0f);
    dotViewBG->SetActive(border);
    if (border) dotViewBG->SetLocalScale(s * 1.032f);
    dotViewTF->SetLocalScale(border ? s * 0.968f : s);
}

void BorderDotHandle::OnEnable() {
    borderSubscription_ = isEnableBorderDot->OnDataChanged.Scoped([this](bool) { Refresh(); });
    hexaSubscription_ = isHexaPlaying->OnDataChanged.Scoped([this](bool) { Refresh(); });
    // Changes made while the subscriptions were released went unnoticed, so the sizes are brought
    // up to date on enable.
    Refresh();
}

void BorderDotHandle::OnDisable() {
    borderSubscription_.Reset();
    hexaSubscription_.Reset();
}

}  // namespace GameComponents
