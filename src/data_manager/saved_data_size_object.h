#pragma once
// SavedDataSizeObject: a persisted 2-D size; its text is the record's text.

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataSizeObject : public AbstractSavedDataObject<SerializedVector2> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return Value().ToString(); }
};

}  // namespace Packs
