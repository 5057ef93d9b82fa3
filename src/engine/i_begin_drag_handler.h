#pragma once
// IBeginDragHandler: a component that receives the UI's OnBeginDrag for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

}  // namespace Packs
