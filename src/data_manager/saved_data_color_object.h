#pragma once
// SavedDataColorObject: a persisted colour; its text is the record's text.

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataColorObject : public AbstractSavedDataObject<SerializedColor> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return Value().ToString(); }
};

}  // namespace Packs
