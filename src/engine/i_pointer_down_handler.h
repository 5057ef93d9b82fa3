#pragma once
// IPointerDownHandler: a component that receives the UI's OnPointerDown for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

}  // namespace Packs
