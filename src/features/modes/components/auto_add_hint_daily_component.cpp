/*
 * Suspends a task for one frame, so the gift check runs after Start has returned.
 */
#include "features/modes/components/auto_add_hint_daily_component.h"

namespace GameComponents {

void AutoAddHintDailyComponent::Start() {
    StartTask(WaitThenRun());
}

Packs::Task AutoAddHintDailyComponent::WaitThenRun() {
    co_await Packs::NextFrame();
    gift->Run();
}

}  // namespace GameComponents
