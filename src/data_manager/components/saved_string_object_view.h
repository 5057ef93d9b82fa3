#pragma once
// SavedStringObjectView: raises the text (read again from the value object).

#include <string>

#include "data_manager/components/abstract_saved_object_view.h"
#include "data_manager/saved_data_string_object.h"

namespace Packs {

class SavedStringObjectView : public AbstractSavedObjectView<SavedDataStringObject> {
  public:
    using AbstractSavedObjectView::AbstractSavedObjectView;

    Event<std::string> updateCallBack;

  protected:
    void OnValueChanged(const std::string&) override { updateCallBack.Raise(target->Value()); }
};

}  // namespace Packs
