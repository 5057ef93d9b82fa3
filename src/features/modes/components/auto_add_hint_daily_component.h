#pragma once
// AutoAddHintDailyComponent: one frame after it starts, runs the day's hint-gift check.

#include "engine/component.h"
#include "engine/task.h"
#include "progress/auto_add_hint_daily.h"

namespace GameComponents {

class AutoAddHintDailyComponent : public Packs::Component {
  public:
    explicit AutoAddHintDailyComponent(AutoAddHintDaily& gift) : gift(&gift) {}

  protected:
    void Start() override;

  private:
    Packs::Task WaitThenRun();

    // Set by the constructor; never null.
    AutoAddHintDaily* gift;
};

}  // namespace GameComponents
