#include "features/endless/endless_run.h"

#include <thread>

#include "core/log.h"
#include "game_view/game_view_instance.h"

namespace GameComponents {

namespace {

// The worker queue as the run's source of levels.
class QueuedLevels : public IEndlessLevels {
  public:
    QueuedLevels(GameComponents::EndlessLevelQueue::Maker maker, int racers)
        : queue_(std::move(maker), racers) {}
    void Request(const GameComponents::EndlessLevelCode& from, int tries) override {
        queue_.Request(from, tries);
    }
    std::optional<GameComponents::EndlessLevel> TakeReady(bool* failed) override {
        return queue_.TakeReady(failed);
    }
    void WaitIdle() override { queue_.WaitIdle(); }

  private:
    GameComponents::EndlessLevelQueue queue_;
};

bool SizeInRange(int size) {
    return size >= GameComponents::EndlessLevelCode::kMinSize &&
           size <= GameComponents::EndlessLevelCode::kMaxSize;
}

}  // namespace

EndlessRun::EndlessRun(Deps deps)
    : deps_(std::move(deps)),
      // Self-play runs wait for each level on one worker; play races for fresh levels on the cores
      // the frames leave free.
      workers_(deps_.levels
                   ? nullptr
                   : std::make_unique<QueuedLevels>(
                         deps_.makeLevels, deps_.waitForLevels ? 1
                                                               : GameComponents::EndlessLevelQueue::RacersFor(
                                                                     std::thread::hardware_concurrency()))),
      levels_(deps_.levels ? *deps_.levels : *workers_),
      seeds_(deps_.seed ? *deps_.seed : std::random_device{}()) {
    nextLevel_ = deps_.session.NextEndlessLevelEvent.Scoped([this]() { OpenNext(); });
}

EndlessRun::~EndlessRun() = default;

// Seeds spread over the whole range; each endless run starts somewhere new.
std::uint32_t EndlessRun::FreshSeed() {
    return static_cast<std::uint32_t>(seeds_());
}

bool EndlessRun::StartRequested(const EndlessRequest& request) {
    if (request.levelCode) {
        std::string error;
        if (!StartCode(*request.levelCode, error)) {
            deps_.fail(Packs::Format("Cannot Open The Level Code: {0}", error));
            return false;
        }
        return true;
    }
    const std::string kind = request.kind.value_or("");
    const int size = request.size;
    if ((kind != "square" && kind != "hex") || !SizeInRange(size)) {
        deps_.fail(Packs::Format("Cannot Start Endless Play: {0} {1} (square|hex, a size from {2} to {3})",
                                 kind, size, GameComponents::EndlessLevelCode::kMinSize,
                                 GameComponents::EndlessLevelCode::kMaxSize));
        return false;
    }
    return Start(kind == "hex" ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size);
}

bool EndlessRun::Start(GameComponents::GridKind kind, int size) {
    if (!SizeInRange(size)) return false;
    if (!active_ && prepared_ && prepared_->kind == kind && prepared_->size == size) {
        // Its level is being made already, or is made.
        const GameComponents::EndlessLevelCode code = *prepared_;
        Begin(code);
        return true;
    }
    const GameComponents::EndlessLevelCode code{kind, size, FreshSeed()};
    Begin(code);
    levels_.Request(code, kTries);
    return true;
}

void EndlessRun::Prepare(GameComponents::GridKind kind, int size) {
    // During a run the workers make its next level; and a board already on its way is not asked again.
    if (active_ || !SizeInRange(size)) return;
    if (prepared_ && prepared_->kind == kind && prepared_->size == size) return;
    prepared_ = GameComponents::EndlessLevelCode{kind, size, FreshSeed()};
    levels_.Request(*prepared_, kTries);
}

bool EndlessRun::StartCode(const std::string& text, std::string& error) {
    const std::optional<GameComponents::EndlessLevelCode> code =
        GameComponents::EndlessLevelCode::Parse(text, error);
    if (!code) return false;
    Begin(*code);
    // Exactly this code's level: no other seed may stand in for it.
    levels_.Request(*code, 1);
    return true;
}

void EndlessRun::StartPlayerCode(const GameComponents::EndlessLevelCode& code, const std::string& text) {
    Before before{text, active_, current_, code_, wonCurrent_, run_};
    Begin(code);
    levels_.Request(code, 1);
    before_ = std::move(before);
}

void EndlessRun::RefusePlayerCode() {
    Before before = std::move(*before_);
    before_.reset();
    Packs::Log::Info("Level Code Gives No Level: {0}", before.text);
    // The play before the code goes on; its next level is made again (the code's took its place).
    active_ = before.active;
    current_ = before.current;
    code_ = before.code;
    wonCurrent_ = before.wonCurrent;
    run_ = before.run;
    waiting_ = false;
    next_.reset();
    BoardChanged.Raise();
    if (active_ && current_) {
        if (code_.empty()) {
            // It was still waiting for its first level: ask for it again.
            waiting_ = true;
            levels_.Request(*current_, kTries);
        } else {
            levels_.Request(Following(*current_), kTries);
        }
    }
    Changed.Raise();
    CodeRefused.Raise(before.text);
}

void EndlessRun::Begin(const GameComponents::EndlessLevelCode& from) {
    before_.reset();
    prepared_.reset();  // the workers make this play's levels from now on
    active_ = true;
    waiting_ = true;
    run_ = 0;
    next_.reset();
    current_ = from;
    code_.clear();
    wonCurrent_ = false;
    Packs::Log::Info("Endless Play: {0}x{0} {1}", from.size,
                     from.kind == GameComponents::GridKind::Hexa ? "hex" : "square");
    BoardChanged.Raise();
    Changed.Raise();
}

void EndlessRun::Poll() {
    if (!active_) return;
    if (!waiting_ && deps_.session.CurrentPlayMode() != Packs::PlayMode::Endless) {
        // The player went on to other levels.
        active_ = false;
        next_.reset();
        code_.clear();
        Changed.Raise();
        return;
    }
    if (waiting_ && deps_.waitForLevels) levels_.WaitIdle();
    bool failed = false;
    std::optional<GameComponents::EndlessLevel> made = levels_.TakeReady(&failed);
    if (made) {
        if (waiting_) {
            Open(std::move(*made));
        } else {
            next_ = std::move(made);
        }
        return;
    }
    if (failed && waiting_ && before_) {
        RefusePlayerCode();
        return;
    }
    if (failed && waiting_) {
        waiting_ = false;
        active_ = false;
        Changed.Raise();
        deps_.fail(
            Packs::Format("Endless Level Could Not Be Made: {0}", current_ ? current_->ToString() : ""));
    }
}

void EndlessRun::OpenNext() {
    if (!active_) return;
    // A level left without a win ends the run.
    if (!wonCurrent_) run_ = 0;
    if (next_) {
        GameComponents::EndlessLevel level = std::move(*next_);
        next_.reset();
        Open(std::move(level));
        return;
    }
    waiting_ = true;
    Changed.Raise();
}

void EndlessRun::Open(GameComponents::EndlessLevel level) {
    before_.reset();
    const bool first = code_.empty();
    waiting_ = false;
    wonCurrent_ = false;
    current_ = level.code;
    code_ = level.code.ToString();
    Packs::Log::Info("Endless Level: {0}", code_);
    const std::string id = level.level.id;
    deps_.session.ChooseModeBoard(Packs::PlayMode::Endless, {std::move(level.level)});
    deps_.session.OpenLevelOfBoard(id, !first);
    // The next one is made while this one is played.
    levels_.Request(Following(*current_), kTries);
    Changed.Raise();
}

GameComponents::EndlessLevelCode EndlessRun::Following(const GameComponents::EndlessLevelCode& code) {
    return GameComponents::EndlessLevelCode{code.kind, code.size, FreshSeed()};
}

void EndlessRun::OnWin() {
    if (!active_ || code_.empty() || wonCurrent_ ||
        deps_.session.CurrentPlayMode() != Packs::PlayMode::Endless)
        return;
    wonCurrent_ = true;
    deps_.values.endlessWins.SetValue(deps_.values.endlessWins.Value() + 1);
    ++run_;
    if (run_ > deps_.values.endlessBestRun.Value()) deps_.values.endlessBestRun.SetValue(run_);
    Packs::Log::Info("Endless Win: {0} Run: {1} Best: {2}", code_, run_, deps_.values.endlessBestRun.Value());
}

std::string EndlessRun::ShownCode() const {
    const bool endless = active_ && deps_.session.CurrentPlayMode() == Packs::PlayMode::Endless;
    return endless || waiting_ ? code_ : std::string();
}

}  // namespace GameComponents
