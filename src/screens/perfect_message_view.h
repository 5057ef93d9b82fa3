#pragma once
// PerfectMessageView: a pooled message that shows itself for showTime seconds and then hides
// (going back to its pool).

#include "engine/task.h"
#include "screens/obj_pooler.h"

namespace Packs {

class PerfectMessageView : public Cloneable<PerfectMessageView, ObjPooler> {
  public:
    float showTime = 1.5f;

    void Setup();

  private:
    Task HideLater();
    TaskHandle hiding_;
};

}  // namespace Packs
