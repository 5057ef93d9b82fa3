#pragma once
// SavedDateObjectView: raises the stored date and time (read again from the value object).

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_date_object.h"

namespace Packs {

class SavedDateObjectView : public AbstractSavedObjectView<SavedDataDateObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<DateTime> updateDateCallback;

  protected:
    void OnValueChanged(const SerializedDate&) override {
        updateDateCallback.Raise(target->Value().ToDateTime());
    }
};

}  // namespace Packs
