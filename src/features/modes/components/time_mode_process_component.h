#pragma once
// TimeModeProcessComponent: runs a TimeModeProcess on the engine: its Update once per frame with
// the frame's seconds, and the app's pause (background) and resume.

#include "core/event.h"
#include "engine/component.h"
#include "progress/time_mode_process.h"

namespace GameComponents {

class TimeModeProcessComponent : public Packs::Component {
  public:
    TimeModeProcess* process = nullptr;

  protected:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

  private:
    Packs::Subscription pauseSubscription_;
};

}  // namespace GameComponents
