#pragma once
// Engine: owns the frame. One frame is
//   BeginFrame(realSeconds)  clock (the fixed step when set), main-thread actions, input
//   Update()                 Start/Update, tasks, tweens, LateUpdate, canvases and layouts
//   BuildDrawList()          the frame's DrawList (the host presents it)
//   EndFrame()               end-of-frame tasks, destroyed objects, scene loads
// Step(seconds) runs all four, for tests and benchmarks. The frame loop (FrameLoop) drives it
// from a host; every run mode goes through the same calls.

#include <string>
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
    // The frame loop sets the host's screen before every frame; a new size raises OnScreenResized
    // (layouts and the board camera refit from it, and canvases refit every frame anyway).
    void SetScreen(const ScreenInfo& screen);
    Event<Vector2> OnScreenResized;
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
    // Real-time runs sleep away the rest of each frame; fixed-step runs never wait.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // 0 (the default): frames are paced by sleeping to the target frame rate. Above 0: presenting
    // waits for the display's refresh and the target frame rate is not used, where the host can;
    // a host that cannot keeps pacing by sleeping.
    int VSyncCount() const { return vSyncCount_; }
    void SetVSyncCount(int count);
    // True keeps the system's screen saver and screen blanking away while the game runs.
    bool NeverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool never);
    // False (the default): while the window is minimised the loop stops updating and drawing and
    // only waits for it to come back. True keeps running.
    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    // Whether the vertical sync asked for is in effect (a host supports it).
    bool VSyncActive() const { return vSyncActive_; }

    // The window, through the host the frame loop runs on. Without a host the values are kept
    // and applied when one is attached.
    void AttachHost(IHost* host);
    IHost* Host() const { return host_; }
    // Window size in the window system's units (see IHost::WindowSize).
    Vector2 WindowSize() const;
    // False (logged) for a size outside RunOptions' accepted range. The new size reaches the
    // screen at the start of the next frame.
    bool SetWindowSize(int width, int height);
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    bool IsFullscreen() const;
    // The key that toggles fullscreen ("F11"; empty: none).
    void SetFullscreenKey(std::string name) { fullscreenKey_ = std::move(name); }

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
    // Raised every frame once the canvases and their layouts are refreshed (at the end of Update),
    // for whoever measures laid-out rectangles (ScreenAreaReserver).
    Event<> OnUiLaidOut;
    // Raised for every press of a Button in this engine's scenes (after the button's own onClick).
    Event<> OnButtonClick;

  private:
    void RefreshUi();
    void ListenToFullscreenKey();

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
    int vSyncCount_ = 0;
    bool vSyncActive_ = false;
    bool neverSleep_ = true;
    bool runInBackground_ = false;
    bool fullscreen_ = false;
    IHost* host_ = nullptr;
    std::string fullscreenKey_ = "F11";
    Subscription fullscreenKeySubscription_;
    bool paused_ = false;
    bool quit_ = false;
    SceneManager scenes_{this};  // last: scenes go first, while everything they use still exists
};

}  // namespace Packs
