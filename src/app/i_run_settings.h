#pragma once
// IRunSettings: the engine's run settings the start-up scene fixes. The composition root adapts it
// to the engine and the window; RecordingRunSettings keeps the calls for tests.

namespace Packs {

class IRunSettings {
  public:
    virtual ~IRunSettings() = default;
    // Frames per second a real-time run aims at.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Frames per display refresh to wait for; 0: vertical sync off.
    virtual void SetVSyncCount(int count) = 0;
    // true: the screen never dims or sleeps while the game runs.
    virtual void SetNeverSleep(bool neverSleep) = 0;
    // false: the game pauses while in the background.
    virtual void SetRunInBackground(bool runInBackground) = 0;
};

}  // namespace Packs
