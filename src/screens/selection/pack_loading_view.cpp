/*
 * Switches its own node on and off as a cover; countTimeOut restarts at each ShowLoading, and
 * Update hides the cover once it reaches timeOut.
 */
#include "screens/selection/pack_loading_view.h"

namespace GameComponents {

void PackLoadingView::ShowLoading() {
    GetNode().SetActive(true);
    isLoading = true;
    countTimeOut = 0.0f;
}

void PackLoadingView::HideLoading() {
    isLoading = false;
    GetNode().SetActive(false);
}

bool PackLoadingView::Shown() const {
    return GetNode().ActiveSelf();
}

void PackLoadingView::Update(float deltaTime) {
    countTimeOut += deltaTime;
    if (isLoading && countTimeOut >= timeOut) HideLoading();
}

}  // namespace GameComponents
