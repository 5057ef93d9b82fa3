#pragma once
// RecordingRunSettings: run settings that only remember what was asked, in order (tests, and runs
// with nothing to apply them to).

#include <string>
#include <vector>

#include "app/i_run_settings.h"

namespace Packs {

class RecordingRunSettings : public IRunSettings {
  public:
    void SetTargetFrameRate(int framesPerSecond) override {
        targetFrameRate = framesPerSecond;
        calls.push_back("TargetFrameRate=" + std::to_string(framesPerSecond));
    }
    void SetVSyncCount(int count) override {
        vSyncCount = count;
        calls.push_back("VSyncCount=" + std::to_string(count));
    }
    void SetNeverSleep(bool on) override {
        neverSleep = on;
        calls.push_back(std::string("NeverSleep=") + (on ? "true" : "false"));
    }
    void SetRunInBackground(bool on) override {
        runInBackground = on;
        calls.push_back(std::string("RunInBackground=") + (on ? "true" : "false"));
    }

    int targetFrameRate = -1;
    int vSyncCount = -1;
    bool neverSleep = false;
    bool runInBackground = true;
    std::vector<std::string> calls;
};

}  // namespace Packs
