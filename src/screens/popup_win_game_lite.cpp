/*
 * Shows the win title and turns its buttons into events, leaving the actual navigation to
 * subscribers. A next-level tap passes through nextPending_: TriggerNextLevel sets it and closes,
 * and the close handler then raises nextLevelEvent. The leaderboard button follows the posted
 * score and win count while the popup is enabled.
 */
#include "screens/popup_win_game_lite.h"

#include "app/mode_text_keys.h"
#include "app/text_keys.h"
#include "engine/engine.h"
#include "progress/game_const.h"
#include "screens/modal_panel.h"

namespace GameComponents {

void PopupWinGameLite::Awake() {
    const UiStyle& style = deps_.style;
    Packs::Node& panel = ModalPanel::Build(*this, style, {860, 640});
    title_ = &UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -110}, {800, 140}, "", 96, style.accent);
    next_ = &UiBuilder::MakeButton(panel, "Next", {0.5f, 0.0f}, {0, 250}, {560, 140},
                                   deps_.texts.Text(Packs::TextKeys::ButtonNextLevel), style,
                                   [this]() { TriggerNextLevel(); });
    leaderBoard_ = &UiBuilder::MakeButton(panel, "LeaderBoard", {0.5f, 0.0f}, {0, 80}, {560, 130},
                                          deps_.texts.Text(Packs::ModeTextKeys::ButtonLeaderboard), style,
                                          [this]() { TriggerOpenLeaderBoard(); });
    // The popup listens to its own event, so its button and outside listeners get the same state.
    enableLeaderBoardEvent.Subscribe([this](bool on) { UiBuilder::SetButtonEnabled(*leaderBoard_, on, deps_.style); });
    EventOnClose.Subscribe([this]() {
        if (!nextPending_) return;
        // Cleared before raising, so a listener that opens or closes this popup again does not
        // find the old request. A close without a request stops at the test above.
        nextPending_ = false;
        nextLevelEvent.Raise();
    });
}

void PopupWinGameLite::OnEnable() {
    posted_ = deps_.postedScore.OnDataChanged.Scoped([this](int) { RaiseLeaderBoardState(); });
    wins_ = deps_.winCount.OnDataChanged.Scoped([this](int) { RaiseLeaderBoardState(); });
    // Changes made while disabled were not observed, so the state is raised once on enabling.
    RaiseLeaderBoardState();
}

void PopupWinGameLite::OnDisable() {
    posted_.Reset();
    wins_.Reset();
}

void PopupWinGameLite::RaiseLeaderBoardState() {
    enableLeaderBoardEvent.Raise(deps_.postedScore.Value() > 0 &&
                                 deps_.winCount.Value() >= GameConst::minWinCountToShowLeaderboard);
}

void PopupWinGameLite::Open() {
    nextPending_ = false;
    Popup::Open();
    // isPerfect is optional; without it the plain solved title is shown.
    const bool perfect = deps_.isPerfect && deps_.isPerfect();
    title_->SetText(deps_.texts.Text(perfect ? Packs::TextKeys::WinPerfect : Packs::TextKeys::WinSolved));
}

double PopupWinGameLite::Now() const {
    // A supplied realTime replaces the engine clock; with neither, time stands at 0.
    if (realTime) return realTime();
    const Packs::Engine* engine = GetEngine();
    return engine ? engine->Clock().realtimeSinceStartup() : 0.0;
}

void PopupWinGameLite::TriggerNextLevel() {
    const double now = Now();
    // Ignores repeated taps, both within the guard time and while a request still waits for the
    // close, so one win does not ask for two levels.
    if (now - timeTriggerNextLevel_ < kNextLevelGuardSeconds || nextPending_) return;
    timeTriggerNextLevel_ = now;
    nextPending_ = true;
    Close();
}

void PopupWinGameLite::TriggerOpenLeaderBoard() {
    // Cached scores are enough to open the board offline. Without them a connection is needed, and
    // a missing connection check counts as offline.
    const bool cached = deps_.cloudScoreManager && deps_.cloudScoreManager->CachedTopCount() > 0;
    if (cached || (deps_.internetConnected && deps_.internetConnected())) {
        openLeaderBoardEvent.Raise();
    } else {
        askInternetConnectEvent.Raise();
    }
}

const std::string& PopupWinGameLite::TitleText() const {
    static const std::string empty;
    return title_ ? title_->GetText() : empty;
}

}  // namespace GameComponents
