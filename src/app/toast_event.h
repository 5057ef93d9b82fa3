#pragma once
// ToastEvent: the shared object through which anything asks for a short message on screen.

#include <string>

#include "core/event.h"

namespace Packs {

class ToastEvent {
  public:
    Event<const std::string&> EventShowToast;

    void InvokeEventShowToast(const std::string& message) { EventShowToast.Raise(message); }
};

}  // namespace Packs
