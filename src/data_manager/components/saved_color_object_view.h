#pragma once
// SavedColorObjectView: raises the stored colour (read again from the value object).

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_color_object.h"

namespace Packs {

class SavedColorObjectView : public AbstractSavedObjectView<SavedDataColorObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<Color> updateColorCallback;

  protected:
    void OnValueChanged(const SerializedColor&) override {
        updateColorCallback.Raise(target->Value().ToColor());
    }
};

}  // namespace Packs
