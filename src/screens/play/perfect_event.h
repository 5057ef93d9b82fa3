#pragma once
// PerfectEvent: the shared object through which the game asks for the "passed" or "perfect"
// overlay; PerfectViewController answers it.

#include "core/event.h"

namespace GameComponents {

class PerfectEvent {
  public:
    Packs::Event<> WinShow;
    Packs::Event<> WinPerfectShow;

    void InvokeWin() { WinShow.Raise(); }
    void InvokeWinPerfect() { WinPerfectShow.Raise(); }
};

}  // namespace GameComponents
