#pragma once
// CompletedPuzzleView: shows countView while a persisted count is above zero and completeView once
// it is zero or less; follows every change of the count while enabled.

#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "engine/node.h"

namespace Packs {

class CompletedPuzzleView : public Component {
  public:
    struct Deps {
        SavedDataIntObject& countPuzzleValue;
        Node* countView = nullptr;     // optional
        Node* completeView = nullptr;  // optional
    };

    explicit CompletedPuzzleView(Deps deps) : deps_(deps) {}

    void Refresh();

  protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override { changed_.Reset(); }

  private:
    Deps deps_;
    Subscription changed_;
};

}  // namespace Packs
