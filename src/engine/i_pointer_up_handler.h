#pragma once
// IPointerUpHandler: a component that receives the UI's OnPointerUp for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace Packs
