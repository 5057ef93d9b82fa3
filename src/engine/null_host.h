/*
 * Holds the window state in fields that the setters write and the IHost queries read back. Present
 * and Sleep only record their argument, so frames can run without a display and without waiting.
 */
#pragma once
// NullHost: a headless window of a chosen size. It draws nothing, keeps the last draw list
// (tests inspect it) and cannot take screenshots.

#include <chrono>
#include <string>

#include "core/log.h"
#include "engine/draw_list.h"
#include "engine/i_host.h"
#include "engine/text_measurer.h"

namespace Packs {

class NullHost : public IHost {
  public:
    explicit NullHost(Vector2 size = {540, 960}) { SetSize(size); }

    void SetSize(Vector2 size) {
        screen_.size = size;
        // The safe area is reset to the full window, so an inset given through SetScreen is lost
        // on the next resize.
        screen_.safeArea = {0, 0, size.x, size.y};
    }
    // Takes the information as it stands, which allows a safe area smaller than the window.
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }

    void PollEvents(Engine& /*engine*/) override {}
    ScreenInfo Screen() const override { return screen_; }
    double NowSeconds() override {
        // This is real monotonic time. Sleep does not move it, so a loop that sleeps until a
        // deadline sees only the time that truly passed.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void Present(const DrawList& list) override {
        // Each frame replaces the one before, while the counter covers them all.
        last_ = list;
        ++presented_;
    }
    bool SaveScreenshot(const std::string& path) override {
        Log::Warning("Cannot save screenshot {0}: this run has no drawing back end", path);
        return false;
    }
    ITextMeasurer& TextMeasurer() override { return measurer_; }
    Vector2 WindowSize() const override { return screen_.size; }
    void SetWindowSize(int width, int height) override {
        SetSize({static_cast<float>(width), static_cast<float>(height)});
    }
    void SetFullscreen(bool on) override { fullscreen_ = on; }
    bool IsFullscreen() const override { return fullscreen_; }
    void SetScreenSaverEnabled(bool enabled) override { screenSaverEnabled_ = enabled; }
    bool ScreenSaverEnabled() const { return screenSaverEnabled_; }
    void Sleep(double seconds) override { slept_ += seconds; }
    // Seconds asked for through Sleep (nothing actually waits).
    double SleptSeconds() const { return slept_; }

    const DrawList& LastFrame() const { return last_; }
    int PresentedFrames() const { return presented_; }

  private:
    ScreenInfo screen_;
    DrawList last_;
    int presented_ = 0;
    bool fullscreen_ = false;
    bool screenSaverEnabled_ = true;
    double slept_ = 0;
    ApproximateTextMeasurer measurer_;
};

}  // namespace Packs
