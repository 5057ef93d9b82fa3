#pragma once
// IEventDataObject: what any persisted value object offers without knowing its kind: its text, a
// change event without arguments, and its value as a DataValue.

#include <functional>
#include <string>

#include "core/event.h"
#include "data_manager/data_value.h"

namespace Packs {

class IEventDataObject {
  public:
    virtual ~IEventDataObject() = default;
    virtual std::string GetValueString() = 0;
    virtual EventHandle AddOnDataObjectChanged(std::function<void()> handler) = 0;
    virtual void RemoveOnDataObjectChanged(EventHandle handle) = 0;
    virtual DataValue GetObjectValue() = 0;
};

}  // namespace Packs
