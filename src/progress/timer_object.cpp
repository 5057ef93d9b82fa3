/*
 * Keeps a countdown and reports its changes through events. StartUpdate loads the maximum into
 * currentTime_, UpdateTime takes each frame's seconds off it, and TriggerOnTimesUp ends the run.
 * The flags started_ and paused_ are independent, and time moves only while the first is set and
 * the second is not.
 */
#include "progress/timer_object.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/log.h"

namespace GameComponents {

// The event goes out before the flag is set, while Resume clears the flag first, so listeners of
// either event see Pausing() as false.
void TimerObject::Pause() {
    if (paused_) return;
    onPausedCode_.Raise();
    paused_ = true;
}

void TimerObject::Resume() {
    if (!paused_) return;
    paused_ = false;
    onResumedCode_.Raise();
}

void TimerObject::SetMaxTime(int time) {
    maxTime_ = time;
    onSetMaxTime.Raise(time);
    started_ = false;
}

void TimerObject::SetMaxTimeByString(const std::string& s) {
    int value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // Parsing stops at the first character that is not part of the number, so "30s" leaves end
    // short of last and is refused.
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || s.empty()) {
        Packs::Log::Warning("Cannot Read Max Time: {0}", s);
        return;
    }
    SetMaxTime(value);
}

void TimerObject::UpdateTime(float deltaTime) {
    if (paused_ || !started_) return;
    // Comparing whole seconds limits text updates: 30.0 to 29.9 shows "00:29", 29.9 to 29.8 shows
    // nothing new.
    const int a = static_cast<int>(std::floor(currentTime_));
    const int b = static_cast<int>(std::floor(currentTime_ - deltaTime));
    if (a != b) TriggerTextTimeChanged(b);
    if (currentTime_ > 0) {
        const float before = currentTime_;
        currentTime_ -= deltaTime;
        if (currentTime_ <= 0) {
            TriggerOnTimesUp();
        } else if (before > runningOutSeconds && currentTime_ <= runningOutSeconds) {
            onRunningOut.Raise();
        }
    } else {
        // Started with no time at all (a maximum of 0 or less): the run is over at once rather
        // than never.
        TriggerOnTimesUp();
    }
}

void TimerObject::StartUpdate() {
    currentTime_ = static_cast<float>(maxTime_);
    started_ = true;
    onStartCode_.Raise();
    onStartUpdate.Raise();
}

// Resume is needed here because StartUpdate leaves paused_ as it is.
void TimerObject::ResetTimer() {
    SetMaxTime(maxTime_);
    Resume();
    StartUpdate();
}

std::string TimerObject::FormatTime(int newSec) {
    if (newSec < 0) newSec = 0;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", newSec / 60, newSec % 60);
    return buffer;
}

void TimerObject::TriggerTextTimeChanged(int newSec) {
    onTextTimeChanged.Raise(FormatTime(newSec));
}

void TimerObject::TriggerOnTimesUp() {
    TriggerTextTimeChanged(0);
    // Stopped before the listeners run, so that one of them may start the countdown again.
    started_ = false;
    onTimesUp.Raise();
    onTimesUpCode_.Raise();
}

}  // namespace GameComponents
