#pragma once
// SavedDataBoolObject: a persisted bool; text "True" / "False".

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataBoolObject : public AbstractSavedDataObject<bool> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    void InvertValue() { SetValue(!Value()); }
    std::string GetValueString() override { return Value() ? "True" : "False"; }
};

}  // namespace Packs
