#pragma once
// IDragHandler: a component that receives the UI's OnDrag for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace Packs
