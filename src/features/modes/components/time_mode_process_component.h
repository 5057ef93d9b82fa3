#pragma once
// TimeModeProcessComponent: runs a TimeModeProcess on the engine: its Update once per frame with
// the frame's seconds, and the app's pause (background) and resume.

#include "core/event.h"
#include "engine/component.h"
#include "progress/time_mode_process.h"

namespace GameComponents {

class TimeModeProcessComponent : public Packs::Component {
  public:
    explicit TimeModeProcessComponent(TimeModeProcess& process) : process(&process) {}

  protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

  private:
    Packs::Subscription pauseSubscription_;
    // Set by the constructor; never null.
    TimeModeProcess* process;
};

}  // namespace GameComponents
