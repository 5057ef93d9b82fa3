/*
 * Runs delayed actions and turns key presses into commands for one component. The key subscription
 * lasts from OnEnable to OnDisable. A delay in seconds becomes a task, while a delay in frames
 * waits in a single slot that Update counts down.
 */
#include "game_view/game_flow.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "engine/task.h"

namespace GameComponents {

namespace {

Packs::Task RunAfter(double seconds, std::function<void()> action) {
    co_await Packs::Seconds(seconds);
    action();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void GameFlow::OnEnable() {
    if (Packs::Engine* engine = GetEngine()) {
        keys_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& name) { OnKey(name); });
    }
}

void GameFlow::OnDisable() {
    keys_.Reset();
}

void GameFlow::After(double seconds, std::function<void()> action) {
    // An inactive component or a delay of zero or less runs the action inside this call.
    if (!IsActiveAndEnabled() || seconds <= 0) {
        action();
        return;
    }
    StartTask(RunAfter(seconds, std::move(action)));
}

void GameFlow::AfterFrames(int frames, std::function<void()> action) {
    // A second request replaces one still waiting.
    framesLeft_ = std::max(frames, 0);
    frameAction_ = std::move(action);
}

void GameFlow::Update(float /*deltaTime*/) {
    if (framesLeft_ < 0) return;
    // With 2 frames asked, two updates only count down and the third runs the action.
    if (framesLeft_-- > 0) return;
    // The slot is emptied before the call, so the action may itself call AfterFrames.
    auto action = std::move(frameAction_);
    frameAction_ = nullptr;
    framesLeft_ = -1;
    if (action) action();
}

bool GameFlow::OnKey(const std::string& name) {
    const std::string key = Lower(name);
    if (commands_.enabled && !commands_.enabled()) return false;
    auto run = [](const std::function<void()>& command) {
        // An unset command still counts as handled.
        if (command) command();
        return true;
    };
    if (key == "ctrl+z") return run(commands_.undo);
    if (key == "h") return run(commands_.hint);
    if (key == "r") return run(commands_.restart);
    if (key == "n") return run(commands_.nextLevel);
    if (key == "p") return run(commands_.previousLevel);
    if (key == "l" && commands_.leaderboard) return run(commands_.leaderboard);
    return false;
}

}  // namespace GameComponents
