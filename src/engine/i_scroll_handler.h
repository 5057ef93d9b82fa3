#pragma once
// IScrollHandler: takes the mouse wheel or a touchpad scroll over its node. `data.scrollDelta` is in
// wheel notches (fractions from a touchpad): x to the right, y away from the player (the content of
// a list moves down to show what is above). Returns true when it used the scroll; otherwise the
// event goes on to the next handler outwards.

#include "engine/pointer_event_data.h"

namespace Packs {

class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual bool OnScroll(const PointerEventData& data) = 0;
};

}  // namespace Packs
