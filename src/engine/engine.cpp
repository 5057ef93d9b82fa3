/*
 * Runs the phases of a frame in order and keeps window settings with or without a host. BeginFrame
 * moves the clock first, because input, scene and tweens read its delta; Update finishes game
 * logic before laying out the canvases, so the draw list is built from settled rectangles. The
 * vertical sync, sleep and fullscreen setters store the value before passing it to a host, which
 * lets AttachHost replay it later. Cameras and canvases are held as bare pointers, so each must be
 * unregistered before it is destroyed.
 */
#include "engine/engine.h"

#include <algorithm>

#include "core/log.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/run_options.h"

namespace Packs {

Engine::Engine(Platform& platform) : platform_(platform) {
    ListenToFullscreenKey();
}

Engine::Engine(Platform& platform, MainThreadDispatcher& dispatcher)
    : platform_(platform), dispatcher_(&dispatcher) {
    ListenToFullscreenKey();
}

void Engine::ListenToFullscreenKey() {
    // The key is compared at each press, so SetFullscreenKey takes effect without subscribing
    // again.
    fullscreenKeySubscription_ = input_.OnKeyDown.Scoped([this](const std::string& key) {
        if (!fullscreenKey_.empty() && key == fullscreenKey_) ToggleFullscreen();
    });
}

void Engine::SetScreen(const ScreenInfo& screen) {
    const bool resized = !(screen.size == screen_.size);
    // Stored before the event is raised, so listeners reading GetScreen see the new size; a change
    // of safe area alone raises nothing.
    screen_ = screen;
    if (resized) OnScreenResized.Raise(screen_.size);
}

void Engine::SetVSyncCount(int count) {
    vSyncCount_ = count < 0 ? 0 : count;
    // The host is called for zero too, to switch syncing off. With a count of 1 and a host that
    // refuses, the count stays 1 but vSyncActive_ is false, so the frame loop keeps sleeping.
    vSyncActive_ = host_ != nullptr && host_->SetVSync(vSyncCount_ > 0) && vSyncCount_ > 0;
}

void Engine::SetNeverSleep(bool never) {
    neverSleep_ = never;
    if (host_ != nullptr) host_->SetScreenSaverEnabled(!never);
}

void Engine::AttachHost(IHost* host) {
    host_ = host;
    if (host_ == nullptr) {
        vSyncActive_ = false;
        return;
    }
    SetVSyncCount(vSyncCount_);
    SetNeverSleep(neverSleep_);
    if (fullscreen_ != host_->IsFullscreen()) host_->SetFullscreen(fullscreen_);
}

Vector2 Engine::WindowSize() const {
    return host_ != nullptr ? host_->WindowSize() : screen_.size;
}

bool Engine::SetWindowSize(int width, int height) {
    if (!RunOptions::ValidWindowSide(width) || !RunOptions::ValidWindowSide(height)) {
        Log::Warning("Refused window size {0}x{1}: each side must be from {2} to {3}", width, height,
                     RunOptions::kMinWindowSide, RunOptions::kMaxWindowSide);
        return false;
    }
    if (host_ != nullptr) {
        host_->SetWindowSize(width, height);
    } else {
        // With no host to report a size back, the screen is changed here and OnScreenResized fires
        // at once, with the safe area covering the whole window.
        ScreenInfo screen = screen_;
        screen.size = {static_cast<float>(width), static_cast<float>(height)};
        screen.safeArea = {0, 0, screen.size.x, screen.size.y};
        SetScreen(screen);
    }
    return true;
}

void Engine::SetFullscreen(bool on) {
    fullscreen_ = on;
    if (host_ != nullptr) host_->SetFullscreen(on);
    Log::Info("Fullscreen {0}", on ? "on" : "off");
}

bool Engine::IsFullscreen() const {
    return host_ != nullptr ? host_->IsFullscreen() : fullscreen_;
}

Engine::~Engine() = default;

Camera* Engine::MainCamera() const {
    // mainCamera_ is only compared with the registered cameras, not dereferenced, so once it
    // unregisters the first registered camera takes over.
    if (mainCamera_ != nullptr && std::find(cameras_.begin(), cameras_.end(), mainCamera_) != cameras_.end())
        return mainCamera_;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void Engine::BeginFrame(double realSeconds) {
    clock_.Advance(clock_.fixedStep() > 0 ? clock_.fixedStep() : realSeconds);
    // With a fixed step, frames do not follow the clock on the wall: background results (level texts
    // read and parsed off the main thread) must then arrive on the same frame on every machine.
    if (clock_.fixedStep() > 0) dispatcher_->WaitForBackgroundJobs();
    dispatcher_->Drain();
    input_.ProcessFrame(static_cast<float>(clock_.deltaTime()), screen_.size.y, &ui_);
}

void Engine::Update() {
    const float dt = static_cast<float>(clock_.deltaTime());
    Scene* scene = scenes_.ActiveScene();
    if (scene != nullptr) scene->Update(dt);
    // Tasks and tweens run between the scene's two passes, so LateUpdate sees the values they set
    // this frame.
    tasks_.Tick();
    tweens_.Update(dt, static_cast<float>(clock_.unscaledDeltaTime()));
    if (scene != nullptr) scene->LateUpdate(dt);
    RefreshUi();
}

namespace {
void RefreshRects(Node& node) {
    if (!node.IsLive()) return;
    // Parents go before children: the node's own rect is refreshed, its layouts then place the
    // children, and the recursion refreshes those.
    if (auto* rt = node.GetComponent<RectTransform>()) rt->Refresh();
    for (auto* layout : node.GetComponents<LayoutGroup>())
        if (layout->IsActiveAndEnabled()) layout->ApplyLayout();
    for (const auto& child : node.Children()) RefreshRects(*child);
}
}  // namespace

void Engine::RefreshUi() {
    // A copy, so a canvas registered during layout cannot invalidate the loop; it is fitted from
    // the next refresh.
    const auto canvases = canvases_;
    for (Canvas* canvas : canvases) {
        canvas->Fit(screen_.size);
        RefreshRects(canvas->GetNode());
    }
    OnUiLaidOut.Raise();
}

const DrawList& Engine::BuildDrawList() {
    builder_.Build(scenes_.ActiveScene(), MainCamera(), canvases_, screen_, &TextMeasurer(), drawList_);
    return drawList_;
}

void Engine::EndFrame() {
    tasks_.TickEndOfFrame();
    if (Scene* scene = scenes_.ActiveScene()) scene->FlushDestroyed();
    scenes_.EndOfFrame();
}

void Engine::Step(double realSeconds) {
    BeginFrame(realSeconds);
    Update();
    BuildDrawList();
    EndFrame();
}

void Engine::SetPaused(bool paused) {
    // Dropping repeats keeps the raised values alternating.
    if (paused_ == paused) return;
    paused_ = paused;
    OnApplicationPause.Raise(paused);
}

void Engine::Quit() {
    if (quit_) return;
    // Runs before quit_ is set, so pause listeners still see QuitRequested as false.
    SetPaused(true);
    quit_ = true;
    OnApplicationQuit.Raise();
}

void Engine::RegisterCamera(Camera& camera) {
    // Registering twice has no effect, and the order matters because the front camera is the
    // fallback.
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void Engine::UnregisterCamera(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}
void Engine::RegisterCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}
void Engine::UnregisterCanvas(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

}  // namespace Packs
