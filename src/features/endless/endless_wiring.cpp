#include "features/endless/endless_wiring.h"

#include <thread>

#include "core/log.h"
#include "engine/component.h"
#include "engine/i_device.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "game_view/game_view_instance.h"
#include "screens/modes/endless_bar.h"
#include "screens/modes/popup_endless.h"
#include "screens/modes/popup_level_code.h"
#include "ui_kit/popup_event.h"

namespace GameComponents {

namespace {

// Polls the level worker once a frame on the main thread.
class EndlessPump : public Packs::Component {
  public:
    explicit EndlessPump(EndlessWiring& wiring) : wiring_(wiring) {}

  protected:
    void Update(float) override { wiring_.Poll(); }

  private:
    EndlessWiring& wiring_;
};

// Seeds spread over the whole range; each endless run starts somewhere new.
uint32_t FreshSeed(std::mt19937& seeds) {
    return static_cast<uint32_t>(seeds());
}

}  // namespace

EndlessWiring::EndlessWiring(Deps deps)
    : deps_(std::move(deps)),
      // Self-play runs wait for each level on one worker; play races for fresh levels on the cores
      // the frames leave free.
      queue_(deps_.makeLevels, deps_.waitForLevels ? 1
                                                   : GameComponents::EndlessLevelQueue::RacersFor(
                                                         std::thread::hardware_concurrency())),
      seeds_(std::random_device{}()) {
    nextLevel_ = deps_.session.NextEndlessLevelEvent.Scoped([this]() { OpenNext(); });
}

EndlessWiring::~EndlessWiring() = default;

bool EndlessWiring::StartRequested(const EndlessRequest& request) {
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
    if ((kind != "square" && kind != "hex") || size < GameComponents::EndlessLevelCode::kMinSize ||
        size > GameComponents::EndlessLevelCode::kMaxSize) {
        deps_.fail(Packs::Format("Cannot Start Endless Play: {0} {1} (square|hex, a size from {2} to {3})",
                                 kind, size, GameComponents::EndlessLevelCode::kMinSize,
                                 GameComponents::EndlessLevelCode::kMaxSize));
        return false;
    }
    return Start(kind == "hex" ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size);
}

void EndlessWiring::BuildScene(Packs::Node& ui, Packs::Node& screens, const Packs::UiStyle& style,
                               Packs::PopupEvent& popups, Packs::ScreenAreas* areas) {
    popups_ = &popups;
    Packs::Node& barNode = ui.CreateChild("EndlessBar");
    barNode.AddComponent<Packs::RectTransform>().Stretch();
    bar_ = &barNode.AddComponent<EndlessBar>(
        EndlessBar::Deps{deps_.texts, style, [this]() { CopyCode(); }, areas});
    barNode.AddComponent<EndlessPump>(*this);

    Packs::Node& screenNode = screens.CreateChild("PopupEndless");
    screenNode.AddComponent<Packs::RectTransform>().Stretch();
    screen_ = &screenNode.AddComponent<PopupEndless>(PopupEndless::Deps{
        deps_.texts, style,
        [this](bool hexa, int size) {
            if (Start(hexa ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size))
                PlayChosen();
        },
        [this]() { return run_; }, [this]() { return deps_.values.endlessBestRun.Value(); },
        [this]() { OpenCodeScreen(); },
        [this](bool hexa, int size) {
            Prepare(hexa ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size);
        }});
    ShowChoice();

    Packs::Node& codeNode = screens.CreateChild("PopupLevelCode");
    codeNode.AddComponent<Packs::RectTransform>().Stretch();
    codeScreen_ = &codeNode.AddComponent<PopupLevelCode>(PopupLevelCode::Deps{
        deps_.texts, style,
        [this](const std::string& text, std::string& message) { return OpenCodeFromScreen(text, message); },
        [this]() { return deps_.device.GetClipboardText(); }});
    ShowState();
}

void EndlessWiring::SceneGone() {
    screen_ = nullptr;
    codeScreen_ = nullptr;
    bar_ = nullptr;
    popups_ = nullptr;
}

void EndlessWiring::OpenEndless() {
    if (screen_ && popups_) popups_->ShowPopup(&screen_->GetNode());
}

void EndlessWiring::OpenCodeScreen() {
    if (codeScreen_ && popups_) popups_->ShowPopup(&codeScreen_->GetNode());
}

void EndlessWiring::PlayChosen() {
    // The level (or the ring while it is made) shows over the board, not under the screens.
    if (screen_ && screen_->Showing()) screen_->CloseNoAnim();
    if (codeScreen_ && codeScreen_->Showing()) codeScreen_->CloseNoAnim();
    if (deps_.onPlayChosen) deps_.onPlayChosen();
}

bool EndlessWiring::OpenCodeFromScreen(const std::string& text, std::string& message) {
    std::string error;
    const std::optional<GameComponents::EndlessLevelCode> code =
        GameComponents::EndlessLevelCode::Parse(text, error);
    if (!code) {
        Packs::Log::Info("Level Code Refused: {0}", error);
        message = deps_.texts.Text(Packs::TextKeys::LevelCodeInvalid);
        return false;
    }
    Before before{text, active_, current_, code_, wonCurrent_, run_};
    Begin(*code);
    queue_.Request(*code, 1);
    before_ = std::move(before);
    PlayChosen();
    return true;
}

void EndlessWiring::RefuseScreenCode() {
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
    ShowChoice();
    if (active_ && current_) {
        if (code_.empty()) {
            // It was still waiting for its first level: ask for it again.
            waiting_ = true;
            queue_.Request(*current_);
        } else {
            queue_.Request(Following(*current_));
        }
    }
    ShowState();
    if (codeScreen_ && popups_) {
        popups_->ShowPopup(&codeScreen_->GetNode());
        codeScreen_->ShowRefused(before.text, deps_.texts.Text(Packs::TextKeys::LevelCodeNoLevel));
    }
}

bool EndlessWiring::Start(GameComponents::GridKind kind, int size) {
    if (size < GameComponents::EndlessLevelCode::kMinSize ||
        size > GameComponents::EndlessLevelCode::kMaxSize)
        return false;
    if (!active_ && prepared_ && prepared_->kind == kind && prepared_->size == size) {
        // Its level is being made already, or is made.
        const GameComponents::EndlessLevelCode code = *prepared_;
        Begin(code);
        return true;
    }
    const GameComponents::EndlessLevelCode code{kind, size, FreshSeed(seeds_)};
    Begin(code);
    queue_.Request(code);
    return true;
}

void EndlessWiring::Prepare(GameComponents::GridKind kind, int size) {
    // During a run the workers make its next level; and a board already on its way is not asked again.
    if (active_ || size < GameComponents::EndlessLevelCode::kMinSize ||
        size > GameComponents::EndlessLevelCode::kMaxSize)
        return;
    if (prepared_ && prepared_->kind == kind && prepared_->size == size) return;
    prepared_ = GameComponents::EndlessLevelCode{kind, size, FreshSeed(seeds_)};
    queue_.Request(*prepared_);
}

bool EndlessWiring::StartCode(const std::string& text, std::string& error) {
    const std::optional<GameComponents::EndlessLevelCode> code =
        GameComponents::EndlessLevelCode::Parse(text, error);
    if (!code) return false;
    Begin(*code);
    // Exactly this code's level: no other seed may stand in for it.
    queue_.Request(*code, 1);
    return true;
}

void EndlessWiring::Begin(const GameComponents::EndlessLevelCode& from) {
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
    ShowChoice();
    ShowState();
}

void EndlessWiring::ShowChoice() {
    // Play started by a level code or from the command line shows its board on the endless screen too.
    if (screen_ && current_)
        screen_->Choose(current_->kind == GameComponents::GridKind::Hexa, current_->size);
}

void EndlessWiring::Poll() {
    if (!active_) return;
    if (!waiting_ && deps_.session.CurrentPlayMode() != Packs::PlayMode::Endless) {
        // The player went on to other levels.
        active_ = false;
        next_.reset();
        code_.clear();
        ShowState();
        return;
    }
    if (waiting_ && deps_.waitForLevels) queue_.WaitIdle();
    bool failed = false;
    std::optional<GameComponents::EndlessLevel> made = queue_.TakeReady(&failed);
    if (made) {
        if (waiting_) {
            Open(std::move(*made));
        } else {
            next_ = std::move(made);
        }
        return;
    }
    if (failed && waiting_ && before_) {
        RefuseScreenCode();
        return;
    }
    if (failed && waiting_) {
        waiting_ = false;
        active_ = false;
        ShowState();
        deps_.fail(
            Packs::Format("Endless Level Could Not Be Made: {0}", current_ ? current_->ToString() : ""));
    }
}

void EndlessWiring::OpenNext() {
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
    ShowState();
}

void EndlessWiring::Open(GameComponents::EndlessLevel level) {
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
    queue_.Request(Following(*current_));
    ShowState();
}

GameComponents::EndlessLevelCode EndlessWiring::Following(const GameComponents::EndlessLevelCode& code) {
    return GameComponents::EndlessLevelCode{code.kind, code.size, FreshSeed(seeds_)};
}

void EndlessWiring::OnWin() {
    if (!active_ || code_.empty() || wonCurrent_ ||
        deps_.session.CurrentPlayMode() != Packs::PlayMode::Endless)
        return;
    wonCurrent_ = true;
    deps_.values.endlessWins.SetValue(deps_.values.endlessWins.Value() + 1);
    ++run_;
    if (run_ > deps_.values.endlessBestRun.Value()) deps_.values.endlessBestRun.SetValue(run_);
    Packs::Log::Info("Endless Win: {0} Run: {1} Best: {2}", code_, run_, deps_.values.endlessBestRun.Value());
}

bool EndlessWiring::CopyCode() {
    if (code_.empty()) return false;
    deps_.device.SetClipboardText(code_);
    if (deps_.notice) deps_.notice(deps_.texts.Text(Packs::TextKeys::EndlessCodeCopied));
    return true;
}

void EndlessWiring::ShowState() {
    if (!bar_) return;
    const bool endless = active_ && deps_.session.CurrentPlayMode() == Packs::PlayMode::Endless;
    bar_->SetCode(endless || waiting_ ? code_ : std::string());
    bar_->SetWaiting(active_ && waiting_);
}

}  // namespace GameComponents
