#pragma once
// SavedBoolObjectView: raises onActive while the value is true, onInactive while false.

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_bool_object.h"

namespace Packs {

class SavedBoolObjectView : public AbstractSavedObjectView<SavedDataBoolObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<> onActive;
    Event<> onInactive;

  protected:
    void OnValueChanged(const bool& value) override { value ? onActive.Raise() : onInactive.Raise(); }
};

}  // namespace Packs
