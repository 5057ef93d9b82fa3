// SdlHaptics: the rumble of each haptic type, and no device doing nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/log.h"
#include "platform/sdl/sdl_haptics.h"

namespace Packs {
namespace {

// Both tests walk this list, so a type left out of it gets neither the range checks nor the
// no-device check.
const std::vector<HapticType> kAll = {
    HapticType::Selection,   HapticType::Success,      HapticType::Warning,    HapticType::Failure,
    HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact};

TEST(SdlHapticsPulse, LightTapsAreShortAndWeakTheOthersStrongerAndLonger) {
    // Together the two lists split the seven entries of kAll into two light and five strong ones.
    // A new type needs a place in one of them to take part in the comparison below.
    const std::vector<HapticType> light = {HapticType::Selection, HapticType::LightImpact};
    const std::vector<HapticType> strong = {HapticType::MediumImpact, HapticType::HeavyImpact,
                                            HapticType::Success, HapticType::Warning, HapticType::Failure};
    for (HapticType type : kAll) {
        SCOPED_TRACE(static_cast<int>(type));
        const HapticPulse pulse = SdlHaptics::PulseFor(type);
        EXPECT_GT(pulse.strength, 0.0f);
        EXPECT_LE(pulse.strength, 1.0f);
        EXPECT_GT(pulse.milliseconds, 0) << "every type is felt";
        EXPECT_LE(pulse.milliseconds, 300) << "a tap, not a buzz";
    }
    // All 2 x 5 = 10 pairs are compared, so the strongest and longest light pulse must stay below
    // the weakest and shortest strong one, with no ties.
    for (HapticType l : light) {
        for (HapticType s : strong) {
            SCOPED_TRACE(std::to_string(static_cast<int>(l)) + " vs " + std::to_string(static_cast<int>(s)));
            EXPECT_LT(SdlHaptics::PulseFor(l).strength, SdlHaptics::PulseFor(s).strength);
            EXPECT_LT(SdlHaptics::PulseFor(l).milliseconds, SdlHaptics::PulseFor(s).milliseconds);
        }
    }
    // The taps grow with their weight; a failure is felt more than a success.
    EXPECT_LT(SdlHaptics::PulseFor(HapticType::LightImpact).strength,
              SdlHaptics::PulseFor(HapticType::MediumImpact).strength);
    EXPECT_LT(SdlHaptics::PulseFor(HapticType::MediumImpact).strength,
              SdlHaptics::PulseFor(HapticType::HeavyImpact).strength);
    EXPECT_LT(SdlHaptics::PulseFor(HapticType::Success).strength,
              SdlHaptics::PulseFor(HapticType::Failure).strength);
    // The plain pulse belongs to no type, so only its duration is checked here, not its strength.
    EXPECT_GT(SdlHaptics::PlainPulse().milliseconds, 0);
}

TEST(SdlHapticsDevice, WithoutADeviceNothingIsSentAndTheLogSaysSoOnce) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        // The capture starts before the haptics object exists, so a line logged by the constructor
        // counts as well as one logged by a later call.
        LogCapture capture;
        SdlHaptics haptics;
        if (haptics.HasDevice()) {
            SDL_Quit();
            GTEST_SKIP() << "this machine has a rumble device";
        }
        // Seven typed plays and the two plain calls make nine requests. None may count as a sent
        // pulse.
        for (HapticType type : kAll) haptics.Play(type);
        haptics.Vibrate();
        haptics.DeviceVibrate();
        EXPECT_EQ(haptics.PulsesSent(), 0);
        const auto lines = capture.Texts(LogLevel::Info);
        int said = 0;
        for (const auto& line : lines)
            if (line.find("No vibration device") != std::string::npos) ++said;
        // Exactly one line is wanted: silence fails this, and so does a line per request. It has
        // to be at Info level, since Warning and Error must stay empty.
        EXPECT_EQ(said, 1);
        EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
        EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
    }
    SDL_Quit();
}

}  // namespace
}  // namespace Packs
