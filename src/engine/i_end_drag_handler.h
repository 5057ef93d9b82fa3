#pragma once
// IEndDragHandler: a component that receives the UI's OnEndDrag for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace Packs
