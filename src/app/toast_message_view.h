#pragma once
// ToastMessageView: one pooled message: Setup shows the text and hides it after showTime seconds,
// which returns it to its pool.

#include <string>

#include "engine/task.h"
#include "engine/text.h"
#include "ui_kit/obj_pooler.h"

namespace Packs {

class ToastMessageView : public Cloneable<ToastMessageView, ObjPooler> {
  public:
    float showTime = 2.0f;

    void Setup(const std::string& message);
    // The label: the first Text on this node or below it.
    Text* TextView() const;

  private:
    Task HideLater();
    TaskHandle hiding_;
};

}  // namespace Packs
