#pragma once
// AbstractSavedObjectView<Object>: a component that shows one persisted value. While enabled it
// listens to the value's changes; when enabled it shows the current value at once.

#include "core/event.h"
#include "engine/component.h"

namespace Packs {

template <typename Object>
class AbstractSavedObjectView : public Component {
  public:
    using ValueType = typename Object::ValueType;

    explicit AbstractSavedObjectView(Object& target_) : target(&target_) {}

  protected:
    void OnEnable() override {
        subscription_ = target->OnDataChanged.Scoped([this](ValueType value) { OnValueChanged(value); });
        OnValueChanged(target->Value());
    }
    void OnDisable() override { subscription_.Reset(); }

    virtual void OnValueChanged(const ValueType& value) = 0;

    // Set by the constructor; never null.
    Object* target;

  private:
    Subscription subscription_;
};

}  // namespace Packs
