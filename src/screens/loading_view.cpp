/*
 * Shows and hides the indicator, turns its spinner and counts the time it has been on, so that
 * Update can switch it off at the limit.
 */
#include "screens/loading_view.h"

namespace Packs {

void LoadingView::SetLoading(bool loading) {
    isLoading_ = loading;
    if (loading) {
        // Repeating SetLoading(true) restarts the full timeout.
        timeLoading_ = 0;
        GetNode().SetActive(true);
        LoadingEventShow.Raise();
    } else {
        GetNode().SetActive(false);
        LoadingEventHide.Raise();
    }
}

void LoadingView::RefreshLoadingView() {
    if (deps_.isLoadingViewNow) SetLoading(deps_.isLoadingViewNow->Value());
}

void LoadingView::Update(float deltaTime) {
    timeLoading_ += deltaTime;
    if (timeLoading_ < timeOut) {
        // Clockwise: rotation angles grow counter-clockwise.
        if (deps_.rectComponent)
            deps_.rectComponent->SetLocalRotation(deps_.rectComponent->LocalRotation() -
                                                  rotateSpeed * deltaTime);
        return;
    }
    if (isLoading_) {
        // Cleared before the hide event, so a listener that calls RefreshLoadingView reads false.
        if (deps_.isLoadingViewNow) deps_.isLoadingViewNow->SetValue(false);
        SetLoading(false);
    }
}

}  // namespace Packs
