#pragma once
// SavedDataFloatObject: a persisted 32-bit float; text in shortest decimal form.

#include "data_manager/abstract_saved_data_object.h"
#include "data_manager/text_form.h"

namespace Packs {

class SavedDataFloatObject : public AbstractSavedDataObject<float> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return TextForm::Of(Value()); }
};

}  // namespace Packs
