/*
 * Counts seconds down from a maximum and reports whole-second changes, the approach of the end and
 * times-up through events. SetMaxTime stores the maximum and stops the countdown, StartUpdate
 * loads it as the time left, and UpdateTime then subtracts each frame's seconds. Pausing is a
 * separate flag that freezes the time without stopping the run.
 */
#include "progress/timer_object.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/log.h"

namespace GameComponents {

void TimerObject::Pause() {
    if (_paused) return;
    // Raised before the flag changes, so listeners still see Pausing() as false; Resume clears the
    // flag first.
    onPausedCode_.Raise();
    _paused = true;
}

void TimerObject::Resume() {
    if (!_paused) return;
    _paused = false;
    onResumedCode_.Raise();
}

void TimerObject::SetMaxTime(int time) {
    _maxTime = time;
    onSetMaxTime.Raise(time);
    // The time left keeps its old value until StartUpdate copies the new maximum in.
    _started = false;
}

void TimerObject::SetMaxTimeByString(const std::string& s) {
    int value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used up, so "30s" fails, as does a number too large for int.
    if (ec != std::errc() || end != last || s.empty()) {
        Packs::Log::Warning("Cannot Read Max Time: {0}", s);
        return;
    }
    SetMaxTime(value);
}

void TimerObject::UpdateTime(float deltaTime) {
    if (_paused || !_started) return;
    const int a = static_cast<int>(std::floor(_currentTime));
    // A step from 10.1 to 9.9 changes the floor from 10 to 9 and shows "00:09". The last step can
    // give -1, which FormatTime clamps to 0.
    const int b = static_cast<int>(std::floor(_currentTime - deltaTime));
    if (a != b) TriggerTextTimeChanged(b);
    if (_currentTime > 0) {
        const float before = _currentTime;
        _currentTime -= deltaTime;
        if (_currentTime <= 0) {
            TriggerOnTimesUp();
        } else if (before > runningOutSeconds && _currentTime <= runningOutSeconds) {
            onRunningOut.Raise();
        }
    } else {
        // Started with no time at all (a maximum of 0 or less): the run is over at once rather
        // than never.
        TriggerOnTimesUp();
    }
}

void TimerObject::StartUpdate() {
    _currentTime = static_cast<float>(_maxTime);
    _started = true;
    onStartCode_.Raise();
    onStartUpdate.Raise();
}

void TimerObject::ResetTimer() {
    // Setting the same maximum again stops the run and raises onSetMaxTime before the restart.
    SetMaxTime(_maxTime);
    Resume();
    StartUpdate();
}

std::string TimerObject::FormatTime(int newSec) {
    if (newSec < 0) newSec = 0;
    // The largest int gives "35791394:07", 11 characters, so the buffer cannot overflow.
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
    _started = false;
    onTimesUp.Raise();
    onTimesUpCode_.Raise();
}

}  // namespace GameComponents
