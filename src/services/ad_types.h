#pragma once
// The shared vocabulary of the advertising layer: formats, banner anchors, load errors, rewards
// and paid-event values, and the app state the policy listens to.

#include <cstdint>
#include <functional>
#include <string>

namespace Packs {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2, RewardedInterstitial = 3, AppOpen = 4 };
const char* ToString(AdFormat format);

enum class AdPosition { Top = 0, Bottom = 1 };

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an impression earned: value in millionths of the currency unit.
struct AdPaidValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    int precision = 0;
};

enum class AppState { Foreground = 0, Background = 1 };
const char* ToString(AppState state);

using AdCallback = std::function<void()>;
using AdRewardCallback = std::function<void(const AdReward&)>;

}  // namespace Packs
