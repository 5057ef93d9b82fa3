/*
 * Keeps a dot's body and ring in step with two persisted switches: while enabled, a change of
 * either runs Refresh, which recomputes both parts.
 */
#include "board_view/border_dot_handle.h"

namespace GameComponents {

void BorderDotHandle::Refresh() {
    const bool hexa = isHexaPlaying && isHexaPlaying->Value();
    const bool border = isEnableBorderDot && isEnableBorderDot->Value();
    // The default 0.7 becomes 0.606 on a hexagonal board; with borders on, ring 0.626 and body
    // 0.587.
    const float s = scaleDefaultSquare * (hexa ? 0.866f : 1.0f);
    if (dotViewBG) {
        dotViewBG->SetActive(border);
        if (border) dotViewBG->SetLocalScale(s * 1.032f);
    }
    if (dotViewTF) dotViewTF->SetLocalScale(border ? s * 0.968f : s);
}

void BorderDotHandle::OnEnable() {
    if (isEnableBorderDot)
        borderSubscription_ = isEnableBorderDot->OnDataChanged.Scoped([this](bool) { Refresh(); });
    if (isHexaPlaying) hexaSubscription_ = isHexaPlaying->OnDataChanged.Scoped([this](bool) { Refresh(); });
    // Catches up with changes made while unsubscribed.
    Refresh();
}

void BorderDotHandle::OnDisable() {
    borderSubscription_.Reset();
    hexaSubscription_.Reset();
}

}  // namespace GameComponents
