#pragma once
// ActionByWinCount: reacts to the win count while enabled: raises the configured analytics events
// at their counts, and asks once for a rating when enough levels are won and the device is online
// (the preference "isAlreadyShowUserRate" then becomes 1 and the ask never comes again).

#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/i_int_prefs.h"
#include "core/i_persisted_value.h"

namespace GameComponents {

class ActionByWinCount {
  public:
    static constexpr const char* kAlreadyShowUserRateKey = "isAlreadyShowUserRate";

    struct WinCountEvent {
        int count = 0;
        std::string eventName;
    };
    struct Deps {
        Packs::IPersistedInt* winCount = nullptr;  // required
        Packs::IIntPrefs* prefs = nullptr;         // required
        std::function<bool()> internetConnected;   // required
        int levelsWinThenShowRate = 0;
        std::vector<WinCountEvent> events;
    };

    explicit ActionByWinCount(Deps deps);
    bool IsWired() const { return wired_; }

    void OnEnable();
    void OnDisable();
    void OnWinCountChanged(int c);

    // Analytics event name and the win count.
    Packs::Event<const std::string&, int> OnAnalyticsEvent;
    Packs::Event<> actionAskRate;

  private:
    Deps deps_;
    bool wired_ = false;
    Packs::Subscription subscription_;
};

}  // namespace GameComponents
