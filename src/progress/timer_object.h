#pragma once
// TimerObject: counts a board's seconds down, once per frame through UpdateTime.
//   idle     (not started): SetMaxTime and times-up return here
//   running  (started, not paused)
//   paused   (the countdown is frozen; StartUpdate does not clear it)
// Every new whole second is shown once as "mm:ss" through onTextTimeChanged; times-up shows
// "00:00" and raises onTimesUp and OnTimesUp.

#include <string>

#include "core/event.h"
#include "progress/i_timer_object.h"

namespace GameComponents {

class TimerObject : public ITimerObject {
  public:
    Packs::Event<>& OnTimesUp() override { return onTimesUpCode_; }
    void Pause() override;
    void Resume() override;
    void SetMaxTime(int time) override;
    // A text that is not a decimal integer is logged and changes nothing.
    void SetMaxTimeByString(const std::string& s) override;
    void UpdateTime(float deltaTime) override;
    void StartUpdate() override;
    bool Pausing() const override { return paused_; }
    Packs::Event<>& OnPaused() override { return onPausedCode_; }
    Packs::Event<>& OnResumed() override { return onResumedCode_; }
    Packs::Event<>& OnStart() override { return onStartCode_; }
    void ResetTimer() override;

    bool Started() const override { return started_; }
    float CurrentTime() const override { return currentTime_; }
    int MaxTime() const override { return maxTime_; }

    // newSec clamped at 0 from below, as "mm:ss" (90 → "01:30", 125 → "02:05"); minutes past 99
    // keep all their digits.
    static std::string FormatTime(int newSec);

    // Scene events.
    Packs::Event<int> onSetMaxTime;
    Packs::Event<const std::string&> onTextTimeChanged;
    Packs::Event<> onTimesUp;
    Packs::Event<> onStartUpdate;
    // Raised once per run when the time left crosses runningOutSeconds (not when the time is up
    // in the same step, nor for a run started with no more than that).
    Packs::Event<> onRunningOut;
    float runningOutSeconds = 5;

  private:
    void TriggerTextTimeChanged(int newSec);
    void TriggerOnTimesUp();

    float currentTime_ = 0;
    int maxTime_ = 0;
    bool paused_ = false;
    bool started_ = false;
    Packs::Event<> onTimesUpCode_;
    Packs::Event<> onPausedCode_;
    Packs::Event<> onResumedCode_;
    Packs::Event<> onStartCode_;
};

}  // namespace GameComponents
