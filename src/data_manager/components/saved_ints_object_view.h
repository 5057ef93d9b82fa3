#pragma once
// SavedIntsObjectView: shows several persisted ints at once, each plus `delta` (for instance
// stored indexes shown from 1), as an array of values and an array of decimal texts, whenever any
// of them changes.

#include <string>
#include <vector>

#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"

namespace Packs {

class SavedIntsObjectView : public Component {
  public:
    std::vector<SavedDataIntObject*> targets;
    int delta = 0;

    Event<std::vector<int>> updateIntCallBack;
    Event<std::vector<std::string>> updateStringCallBack;

    virtual void UpdateView();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace Packs
