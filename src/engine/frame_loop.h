#pragma once
// FrameLoop: runs the engine against a host until quit: the windowed game, offscreen runs,
// scripted input and screenshots all go through Run. Each frame: host events, the script's
// input for the frame, the engine's update, present, the frame's screenshots, end of frame;
// then quit when the window closed, the script says so or the frame budget is spent. At the
// end the engine raises pause and quit (so data is flushed) and --screenshot is saved.
// Real-time runs (windowed or offscreen) sleep to keep to the engine's target frame rate, so a
// still screen costs little; with vertical sync in effect the present waits instead. Fixed-step
// runs never wait. A script's resize reaches the host before that frame's screen is read; its
// key names are first put in the host's form (an unknown key stops the run with exit code 2).
// While the window is minimised (and the engine does not run in the background) the loop only
// waits. A real-time frame that draws exactly what the screen shows is not presented again.

#include <chrono>
#include <optional>

#include "engine/draw_list.h"
#include "engine/run_options.h"
#include "engine/script_player.h"

namespace Packs {

class Engine;
class Scene;
class IHost;

class FrameLoop {
  public:
    FrameLoop(Engine& engine, IHost& host, const RunOptions& options, std::optional<ScriptPlayer> script = {})
        : engine_(engine), host_(host), options_(options), script_(std::move(script)) {}

    // Returns the process exit code: 0, 1 when a screenshot could not be saved, 2 when the
    // script names a key the host does not know.
    int Run();
    long long FramesRun() const { return frames_; }
    // Frames handed to the host; a real-time run skips frames that draw what is on screen.
    long long FramesPresented() const { return presented_; }
    // When set, the first presented frame logs "First frame presented after {0} ms" from then, and
    // the first frame of each scene loaded later "First frame of scene {0} after {1} ms".
    void SetStartTime(std::chrono::steady_clock::time_point start) { start_ = start; }

  private:
    static constexpr double kMinimizedWaitSeconds = 0.1;

    Engine& engine_;
    IHost& host_;
    RunOptions options_;
    std::optional<ScriptPlayer> script_;
    long long frames_ = 0;
    long long presented_ = 0;
    DrawList lastPresented_;
    const Scene* lastScene_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace Packs
