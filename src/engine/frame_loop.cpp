#include "engine/frame_loop.h"

#include <algorithm>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/i_host.h"

namespace Packs {

int FrameLoop::Run() {
    int exitCode = 0;
    engine_.SetTextMeasurer(&host_.TextMeasurer());
    if (options_.fixedStep > 0) engine_.Clock().SetFixedStep(options_.fixedStep);
    const bool paced = !options_.offscreen && options_.fixedStep <= 0;
    double last = host_.NowSeconds();
    for (long long frame = 1;; ++frame) {
        const double frameStart = host_.NowSeconds();
        host_.PollEvents(engine_);
        if (engine_.QuitRequested()) break;
        if (script_) script_->InjectInput(frame, engine_.GetInput());
        engine_.SetScreen(host_.Screen());
        const double now = host_.NowSeconds();
        const double dt = std::clamp(now - last, 0.0, 0.25);
        last = now;
        engine_.BeginFrame(dt);
        engine_.Update();
        host_.Present(engine_.BuildDrawList());
        frames_ = frame;
        if (frame == 1 && start_) {
            const auto ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *start_);
            Log::Info("First frame presented after {0} ms", static_cast<long long>(ms.count() + 0.5));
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
        if (const int fps = engine_.TargetFrameRate(); paced && fps > 0) {
            const double wait = 1.0 / fps - (host_.NowSeconds() - frameStart);
            if (wait > 0) host_.Sleep(wait);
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
    return exitCode;
}

}  // namespace Packs
