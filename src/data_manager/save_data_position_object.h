#pragma once
// SaveDataPositionObject: a persisted 3-D position; its text is the record's text.

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SaveDataPositionObject : public AbstractSavedDataObject<SerializedPosition> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return Value().ToString(); }
};

}  // namespace Packs
