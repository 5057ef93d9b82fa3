/*
 * Counts the time since the cover was last shown and hides it at the limit.
 */
#include "screens/pack_loading_view.h"

namespace GameComponents {

void LoadingView::ShowLoading() {
    GetNode().SetActive(true);
    isLoading = true;
    // Showing again starts the full time anew.
    countTimeOut = 0.0f;
}

void LoadingView::HideLoading() {
    isLoading = false;
    GetNode().SetActive(false);
}

bool LoadingView::Shown() const {
    return GetNode().ActiveSelf();
}

void LoadingView::Update(float deltaTime) {
    countTimeOut += deltaTime;
    if (isLoading && countTimeOut >= timeOut) HideLoading();
}

}  // namespace GameComponents
