#pragma once
// SavedFloatObjectView: raises the value (onIntChanged carries the float itself) and its text.

#include <string>

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/text_form.h"

namespace Packs {

class SavedFloatObjectView : public AbstractSavedObjectView<SavedDataFloatObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<float> onIntChanged;
    Event<std::string> onStringChanged;

  protected:
    void OnValueChanged(const float& value) override {
        onIntChanged.Raise(value);
        onStringChanged.Raise(TextForm::Of(value));
    }
};

}  // namespace Packs
