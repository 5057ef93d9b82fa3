/*
 * Calling Setup again restarts the countdown, because the earlier hide task is stopped first.
 */
#include "screens/perfect_message_view.h"

namespace Packs {

void PerfectMessageView::Setup() {
    Active();
    hiding_.Stop();
    if (IsActiveAndEnabled()) hiding_ = StartTask(HideLater());
}

Task PerfectMessageView::HideLater() {
    co_await Seconds(showTime);
    Inactive();
}

}  // namespace Packs
