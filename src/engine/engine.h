#pragma once
// Engine: owns the frame. One frame is
//   BeginFrame(realSeconds)  clock (the fixed step when set), main-thread actions, input
//   Update()                 Start/Update, tasks, tweens, LateUpdate, canvases and layouts
//   BuildDrawList()          the frame's DrawList (the host presents it)
//   EndFrame()               end-of-frame tasks, destroyed objects, scene loads
// Step(seconds) runs all four, for tests and benchmarks. The frame loop (FrameLoop) drives it
// from a host; every run mode goes through the same calls.

#include <vector>

#include "core/event.h"
#include "core/frame_clock.h"
#include "core/main_thread_dispatcher.h"
#include "engine/draw_list.h"
#include "engine/draw_list_builder.h"
#include "engine/i_host.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/scene_manager.h"
#include "engine/task_scheduler.h"
#include "engine/text_measurer.h"
#include "engine/tweens.h"
#include "engine/ui_event_system.h"

namespace Packs {

class Camera;
class Canvas;

class Engine {
  public:
    explicit Engine(Platform& platform);
    // Drains `dispatcher` (owned by the caller, e.g. shared with HTTP) instead of its own.
    Engine(Platform& platform, MainThreadDispatcher& dispatcher);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Platform& GetPlatform() const { return platform_; }
    FrameClock& Clock() { return clock_; }
    const FrameClock& Clock() const { return clock_; }
    MainThreadDispatcher& Dispatcher() { return *dispatcher_; }
    TaskScheduler& Tasks() { return tasks_; }
    Tweens& GetTweens() { return tweens_; }
    SceneManager& Scenes() { return scenes_; }
    Input& GetInput() { return input_; }
    UiEventSystem& Ui() { return ui_; }

    const ScreenInfo& GetScreen() const { return screen_; }
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    ITextMeasurer& TextMeasurer() { return measurer_ != nullptr ? *measurer_ : fallbackMeasurer_; }
    void SetTextMeasurer(ITextMeasurer* measurer) { measurer_ = measurer; }

    // The camera set with SetMainCamera while it runs, else the first enabled camera.
    Camera* MainCamera() const;
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }

    void BeginFrame(double realSeconds);
    void Update();
    const DrawList& BuildDrawList();
    void EndFrame();
    void Step(double realSeconds);
    const DrawList& LastDrawList() const { return drawList_; }

    // Frames per second a real-time run aims at (60 by default; 0 or less: as fast as it can).
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Raised with true when the app goes to the background (or loses focus, is minimised or
    // quits) and with false when it comes back; never twice in a row with the same value.
    Event<bool> OnApplicationPause;
    Event<> OnApplicationQuit;
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Raises the pause (if not paused) and the quit, once; the frame loop then stops.
    void Quit();
    bool QuitRequested() const { return quit_; }

    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

  private:
    void RefreshUi();

    Platform& platform_;
    FrameClock clock_;
    MainThreadDispatcher ownDispatcher_;
    MainThreadDispatcher* dispatcher_ = &ownDispatcher_;
    TaskScheduler tasks_{clock_};
    Tweens tweens_;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    Camera* mainCamera_ = nullptr;
    UiEventSystem ui_{canvases_};
    Input input_;
    ScreenInfo screen_;
    ITextMeasurer* measurer_ = nullptr;
    ApproximateTextMeasurer fallbackMeasurer_;
    DrawListBuilder builder_;
    DrawList drawList_;
    int targetFrameRate_ = 60;
    bool paused_ = false;
    bool quit_ = false;
    SceneManager scenes_{this};  // last: scenes go first, while everything they use still exists
};

}  // namespace Packs
