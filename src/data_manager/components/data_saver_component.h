#pragma once
// DataSaverComponent: drives a CoalescingSaver from the engine's frame: every frame it ticks the
// saver with the clock's real time since start-up (under a fixed step, the frames' own time), and
// when the app quits it flushes the saver, waiting for a write in flight. It listens from Awake to
// OnDestroy and ticks in LateUpdate, after the frame's changes.

#include "core/event.h"
#include "data_manager/coalescing_saver.h"
#include "engine/component.h"

namespace Packs {

class DataSaverComponent : public Component {
  public:
    explicit DataSaverComponent(CoalescingSaver& saver) : saver_(saver) {}

  protected:
    void Awake() override;
    void LateUpdate(float deltaTime) override;
    void OnDestroy() override;

  private:
    CoalescingSaver& saver_;
    Subscription quitSubscription_;
};

}  // namespace Packs
