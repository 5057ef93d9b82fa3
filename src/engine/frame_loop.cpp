#include "engine/frame_loop.h"

#include <algorithm>

#include "core/log.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/i_host.h"
#include "engine/scene.h"

namespace Packs {

int FrameLoop::Run() {
    int exitCode = 0;
    engine_.SetTextMeasurer(&host_.TextMeasurer());
    engine_.AttachHost(&host_);
    if (script_) {
        std::string error;
        const auto keyName = [this](const std::string& name) { return host_.CanonicalKeyName(name); };
        if (!script_->CanonicalizeKeys(keyName, error)) {
            Log::Error("Cannot run the script: {0}", error);
            engine_.AttachHost(nullptr);
            return 2;
        }
    }
    if (options_.fixedStep > 0) engine_.Clock().SetFixedStep(options_.fixedStep);
    // Real-time runs (windowed or offscreen) sleep away the rest of each frame; fixed-step runs
    // go as fast as they can and stay deterministic.
    const bool paced = options_.fixedStep <= 0;
    double last = host_.NowSeconds();
    double deadline = last;
    for (long long frame = 1;;) {
        host_.PollEvents(engine_);
        if (engine_.QuitRequested()) break;
        if (paced && !engine_.RunInBackground() && host_.IsMinimized()) {
            // Nothing can be seen: wait for the window to come back without updating.
            host_.Sleep(kMinimizedWaitSeconds);
            last = deadline = host_.NowSeconds();
            continue;
        }
        if (script_) {
            if (const auto size = script_->ResizeAt(frame)) {
                host_.SetWindowSize(size->width, size->height);
                Log::Info("Window resized to {0}x{1} before frame {2}", size->width, size->height, frame);
            }
            script_->InjectInput(frame, engine_.GetInput());
        }
        engine_.SetScreen(host_.Screen());
        const double now = host_.NowSeconds();
        const double dt = std::clamp(now - last, 0.0, 0.25);
        last = now;
        engine_.BeginFrame(dt);
        engine_.Update();
        const DrawList& list = engine_.BuildDrawList();
        // A real-time frame that draws exactly what is on screen is not presented again: a still
        // screen then costs the update alone. Fixed-step runs present every frame.
        if (!paced || frame == 1 || host_.NeedsRedraw() || !(list == lastPresented_)) {
            host_.Present(list);
            if (paced) lastPresented_ = list;
            ++presented_;
        }
        frames_ = frame;
        if (start_) {
            const auto ms = [this] {
                const auto spent = std::chrono::steady_clock::now() - *start_;
                return static_cast<long long>(std::chrono::duration<double, std::milli>(spent).count() + 0.5);
            };
            if (frame == 1) Log::Info("First frame presented after {0} ms", ms());
            // Scenes load at the end of a frame: the first frame that draws a scene is the one after.
            const Scene* scene = engine_.Scenes().ActiveScene();
            if (scene != nullptr && scene != lastScene_) {
                lastScene_ = scene;
                if (frame > 1) Log::Info("First frame of scene {0} after {1} ms", scene->Name(), ms());
            }
        }
        if (script_) {
            for (const auto& path : script_->ScreenshotsAt(frame)) {
                if (host_.SaveScreenshot(path)) {
                    Log::Info("Screenshot of frame {0} saved to {1}", frame, path);
                } else {
                    exitCode = 1;
                }
            }
        }
        engine_.EndFrame();
        if ((script_ && script_->QuitsAt(frame)) || (options_.frames > 0 && frame >= options_.frames)) break;
        if (engine_.QuitRequested()) break;
        ++frame;
        const int fps = engine_.TargetFrameRate();
        if (!paced || fps <= 0 || engine_.VSyncActive()) continue;
        // Frames keep to a grid of deadlines, so the rate holds however long each frame took; a
        // loop that fell more than a frame behind starts the grid again from now.
        const double period = 1.0 / fps;
        deadline += period;
        const double after = host_.NowSeconds();
        if (deadline < after - period) {
            deadline = after;
        } else if (deadline > after) {
            host_.Sleep(deadline - after);
        }
    }
    if (!options_.screenshotPath.empty()) {
        if (host_.SaveScreenshot(options_.screenshotPath)) {
            Log::Info("Screenshot of frame {0} saved to {1}", frames_, options_.screenshotPath);
        } else {
            exitCode = 1;
        }
    }
    engine_.Quit();
    Log::Info("Frame loop ended after {0} frames", frames_);
    if (presented_ != frames_) Log::Info("Frames presented: {0}", presented_);
    return exitCode;
}

}  // namespace Packs
