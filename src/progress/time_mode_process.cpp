/*
 * Drives a time-trial run on a timer object it is given and keeps the tally of boards won. Update
 * feeds frame time to the timer, BoardWon adds to the tally and pauses the timer, and the timer's
 * own times-up event ends the run through HandleTimesUp. StartRun resets only the figures kept
 * here; it does not start or resume the timer.
 */
#include "progress/time_mode_process.h"

#include "core/log.h"

namespace GameComponents {

TimeModeProcess::TimeModeProcess(Deps deps) : deps_(std::move(deps)) {
    wired_ = deps_.timerObject && deps_.currentPlayMode;
    if (!wired_) {
        Packs::Log::Error("Time Mode Process Is Missing: {0}",
                          !deps_.timerObject ? "timerObject" : "currentPlayMode");
        return;
    }
    timesUp_ = deps_.timerObject->OnTimesUp().Scoped([this] { HandleTimesUp(); });
}

bool TimeModeProcess::IsTimeTrial() const {
    return deps_.currentPlayMode() == Packs::PlayMode::TimeTrial;
}

void TimeModeProcess::Update(float deltaTime) {
    if (!wired_) return;
    // The skip is used up by the next frame in any play mode, not only in a time trial.
    if (skipNextFrame_) {
        skipNextFrame_ = false;
        return;
    }
    if (IsTimeTrial()) deps_.timerObject->UpdateTime(deltaTime);
}

float TimeModeProcess::RemainingSeconds() const {
    if (!wired_ || !runActive_) return 0;
    const float left = deps_.timerObject->CurrentTime();
    return left > 0 ? left : 0;
}

void TimeModeProcess::StartRun(int secondsPerBoard) {
    boardsWon_ = 0;
    secondsPerBoard_ = secondsPerBoard;
    runActive_ = true;
}

void TimeModeProcess::BoardWon() {
    if (!wired_) return;
    // A board finished after the time ran out does not count.
    if (runActive_ && deps_.timerObject->Started() && !deps_.timerObject->Pausing()) ++boardsWon_;
    // Pausing comes after the count because the count tests Pausing(); in the other order no win
    // would count. A repeated call while still paused adds nothing.
    deps_.timerObject->Pause();
}

void TimeModeProcess::OnApplicationPause(bool paused) {
    if (!wired_) return;
    ITimerObject& timer = *deps_.timerObject;
    if (paused) {
        if (IsTimeTrial() && timer.Started() && !timer.Pausing()) {
            timer.Pause();
            pausedByApp_ = true;
        }
        return;
    }
    skipNextFrame_ = true;
    if (pausedByApp_) {
        pausedByApp_ = false;
        timer.Resume();
    }
}

// A run started with 0 seconds per board reports the timer's maximum instead.
void TimeModeProcess::HandleTimesUp() {
    runActive_ = false;
    const int seconds = secondsPerBoard_ > 0 ? secondsPerBoard_ : deps_.timerObject->MaxTime();
    if (deps_.gamePassed) deps_.gamePassed->SetValue(boardsWon_);
    if (deps_.maxTime) deps_.maxTime->SetValue(seconds);
    OnTimesUp.Raise(boardsWon_, seconds);
}

}  // namespace GameComponents
