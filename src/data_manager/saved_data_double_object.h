#pragma once
// SavedDataDoubleObject: a persisted 64-bit float; text in shortest decimal form.

#include "data_manager/abstract_saved_data_object.h"
#include "data_manager/text_form.h"

namespace Packs {

class SavedDataDoubleObject : public AbstractSavedDataObject<double> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return TextForm::Of(Value()); }
};

}  // namespace Packs
