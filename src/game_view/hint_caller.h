#pragma once
// HintCaller: the hint button. With no hints left a press raises playAdsForTakeHintFreeEvent (which
// offers a rewarded advertisement granting one). Otherwise, when performHint is set, the press asks
// it for the hint and spends one hint from the persisted count only when the board took it (a won
// level or a board with every colour solved refuses, and a refused hint costs nothing). Without
// performHint the press spends the hint first and then raises actionCallHint, whose handler has no
// way to refuse.
// In a debug build hints cost nothing unless ignoreDecreaseHintInEditorOrDebug is cleared.

#include <functional>

#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/button.h"
#include "engine/component.h"

namespace GameComponents {

class HintCaller : public Packs::Component {
  public:
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif

    struct Deps {
        Packs::SavedDataIntObject& hintCount;
        Packs::Button* button = nullptr;            // optional
        Packs::Event<>* adsRewardLoaded = nullptr;  // optional
        std::function<bool()> performHint = {};     // optional
    };
    explicit HintCaller(Deps deps)
        : hintCount(deps.hintCount),
          button(deps.button),
          adsRewardLoaded(deps.adsRewardLoaded),
          performHint(std::move(deps.performHint)) {}

    // Listens to the count and to the advertising facade while enabled, and shows the look. Public
    // so that an owner may also drive a HintCaller that is not on a node.
    void OnEnable() override;
    void OnDisable() override;
    // Bound to the button's click in the scene.
    void CallHint();
    // Makes the button interactable and raises the look for the current count.
    void UpdateView();

    bool ignoreDecreaseHintInEditorOrDebug = true;
    // Whether this is a debug build; the build setting unless a test says otherwise.
    bool isDebugBuild = kDebugBuild;
    Packs::Event<> actionCallHint;
    Packs::Event<> playAdsForTakeHintFreeEvent;
    Packs::Event<> onViewUpdateWhenCanHint;
    Packs::Event<> onViewUpdateWhenCannotHint;

  private:
    Packs::SavedDataIntObject& hintCount;
    Packs::Button* button;  // optional
    // The advertising facade's "rewarded advertisement loaded" event (optional).
    Packs::Event<>* adsRewardLoaded;
    // Performs the hint and tells whether the board took it (the session's Hint). When set it is
    // used instead of actionCallHint (optional).
    std::function<bool()> performHint;
    Packs::Subscription hintCountSubscription_;
    Packs::Subscription rewardSubscription_;
};

}  // namespace GameComponents
