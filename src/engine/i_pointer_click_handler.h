#pragma once
// IPointerClickHandler: a component that receives the UI's OnPointerClick for its node.

#include "engine/pointer_event_data.h"

namespace Packs {

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace Packs
