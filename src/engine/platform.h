#pragma once
// Platform: the device services the engine and the game reach, each behind its interface.
// The composition root assembles it (the SDL back end in the game, NullPlatform in tests) and
// may swap a service, e.g. the stored preferences once the file store exists.

#include <cassert>

#include "engine/i_audio.h"
#include "engine/i_device.h"
#include "engine/i_haptics.h"
#include "engine/i_http.h"
#include "engine/i_prefs.h"

namespace Packs {

class Platform {
  public:
    Platform(IAudio& audio, IHaptics& haptics, IPrefs& prefs, IHttp& http, IDevice& device)
        : audio_(&audio), haptics_(&haptics), prefs_(&prefs), http_(&http), device_(&device) {}

    IAudio& Audio() const { return *audio_; }
    IHaptics& Haptics() const { return *haptics_; }
    IPrefs& Prefs() const { return *prefs_; }
    IHttp& Http() const { return *http_; }
    IDevice& Device() const { return *device_; }

    void SetAudio(IAudio& audio) { audio_ = &audio; }
    void SetHaptics(IHaptics& haptics) { haptics_ = &haptics; }
    void SetPrefs(IPrefs& prefs) { prefs_ = &prefs; }
    void SetHttp(IHttp& http) { http_ = &http; }
    void SetDevice(IDevice& device) { device_ = &device; }

  private:
    IAudio* audio_;
    IHaptics* haptics_;
    IPrefs* prefs_;
    IHttp* http_;
    IDevice* device_;
};

}  // namespace Packs
