#pragma once
// AutoAddHintDailyComponent: one frame after it starts, runs the day's hint-gift check.

#include "engine/component.h"
#include "engine/task.h"
#include "progress/auto_add_hint_daily.h"

namespace GameComponents {

class AutoAddHintDailyComponent : public Packs::Component {
  public:
    AutoAddHintDaily* gift = nullptr;

  protected:
    void Start() override;

  private:
    Packs::Task WaitThenRun();
};

}  // namespace GameComponents
