#pragma once
// NullPlatform: every device service as a null or in-memory stand-in, assembled into a
// Platform. Tests reach the stand-ins to check what the game asked for.

#include "engine/memory_prefs.h"
#include "engine/null_audio.h"
#include "engine/null_device.h"
#include "engine/null_haptics.h"
#include "engine/null_http.h"
#include "engine/platform.h"

namespace Packs {

class NullPlatform {
  public:
    NullPlatform() : platform_(audio, haptics, prefs, http, device) {}
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;

    Platform& Services() { return platform_; }

    NullAudio audio;
    NullHaptics haptics;
    MemoryPrefs prefs;
    NullHttp http;
    NullDevice device;

  private:
    Platform platform_;
};

}  // namespace Packs
