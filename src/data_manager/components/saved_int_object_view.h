#pragma once
// SavedIntObjectView: raises the value and its decimal text (the value itself, not the value
// object's one-more text).

#include <string>

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_int_object.h"

namespace Packs {

class SavedIntObjectView : public AbstractSavedObjectView<SavedDataIntObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<int> onIntChanged;
    Event<std::string> onStringChanged;

  protected:
    void OnValueChanged(const std::int32_t& value) override {
        onIntChanged.Raise(value);
        onStringChanged.Raise(std::to_string(value));
    }
};

}  // namespace Packs
