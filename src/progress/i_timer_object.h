#pragma once
// ITimerObject: the countdown of a time-trial board. Its events are reached through accessors so
// that a caller subscribes (Subscribe/Scoped) and unsubscribes as with any event.

#include <string>

#include "core/event.h"

namespace GameComponents {

class ITimerObject {
  public:
    virtual ~ITimerObject() = default;

    virtual Packs::Event<>& OnTimesUp() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void SetMaxTime(int time) = 0;
    virtual void SetMaxTimeByString(const std::string& s) = 0;
    virtual void UpdateTime(float deltaTime) = 0;
    virtual void StartUpdate() = 0;
    virtual bool Pausing() const = 0;
    virtual Packs::Event<>& OnPaused() = 0;
    virtual Packs::Event<>& OnResumed() = 0;
    virtual Packs::Event<>& OnStart() = 0;
    virtual void ResetTimer() = 0;

    // State for the run's bookkeeping and the --state-out report.
    virtual bool Started() const = 0;
    virtual float CurrentTime() const = 0;
    virtual int MaxTime() const = 0;
};

}  // namespace GameComponents
