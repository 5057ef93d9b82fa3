#pragma once
// GameFlow: the per-frame part of the composition root: it runs the win sequence after its delay,
// counts the frames after a win before a requested quit, and turns keys into game commands
// (Ctrl+Z undo, H hint, R restart, N next level, P previous level).

#include <functional>
#include <string>

#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class GameFlow : public Packs::Component {
  public:
    struct Commands {
        std::function<void()> undo, hint, restart, nextLevel, previousLevel;
        std::function<void()> leaderboard;  // optional: key L
        // Whether the board takes commands now (no screen over it); always when unset.
        std::function<bool()> enabled;
    };

    explicit GameFlow(Commands commands) : commands_(std::move(commands)) {}

    // Runs `action` once `seconds` of game time have passed.
    void After(double seconds, std::function<void()> action);
    // Runs `action` after `frames` more frames.
    void AfterFrames(int frames, std::function<void()> action);
    // A key name as the input reports it; true when it was a game command.
    bool OnKey(const std::string& name);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    Commands commands_;
    Packs::Subscription keys_;
    int framesLeft_ = -1;
    std::function<void()> frameAction_;
};

}  // namespace GameComponents
