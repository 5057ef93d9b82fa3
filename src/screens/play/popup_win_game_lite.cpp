/*
 * Shows the result of a won level and turns its two buttons into events for the scene. A press on
 * Next only marks the request and closes the popup; the close event then raises nextLevelEvent.
 * While the popup is enabled, changes of the win count and the posted score re-evaluate the
 * leaderboard button. LateUpdate watches the window's shape and lays the panel out again when it
 * flips.
 */
#include "screens/play/popup_win_game_lite.h"

#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "progress/game_const.h"

namespace GameComponents {

void PopupWinGameLite::Awake() {
    const Packs::UiStyle& style = deps_.style;
    // A panel over the foot of the window, so that the won board stays in sight.
    Packs::Node& panel = Packs::UiBuilder::Rect(GetNode(), "Panel", {0.5f, 0.0f}, {0, 24}, {1000, 330});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    title_ =
        &Packs::UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -24}, {960, 110}, "", 84, style.accent);
    next_ = &Packs::UiBuilder::MakeButton(panel, "Next", {0.0f, 0.0f}, {40, 40}, {520, 140},
                                          deps_.texts.Text(Packs::TextKeys::ButtonNextLevel), style,
                                          [this]() { TriggerNextLevel(); });
    leaderBoard_ = &Packs::UiBuilder::MakeButton(panel, "LeaderBoard", {1.0f, 0.0f}, {-40, 40}, {360, 140},
                                                 deps_.texts.Text(Packs::ModeTextKeys::ButtonLeaderboard),
                                                 style, [this]() { TriggerOpenLeaderBoard(); });
    if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*leaderBoard_)) label->SetFontSize(46);
    enableLeaderBoardEvent.Subscribe(
        [this](bool on) { Packs::UiBuilder::SetButtonEnabled(*leaderBoard_, on, deps_.style); });
    // Closing has other causes than Next, so only a pending request goes on to the next level. The
    // flag is cleared before the raise, so a handler that opens this popup again finds it clean.
    EventOnClose.Subscribe([this]() {
        if (!nextPending_) return;
        nextPending_ = false;
        nextLevelEvent.Raise();
    });
}

namespace {

// Anchor and pivot are the same point, so the position is the offset between matching corners or
// edges: anchor {1, 0} with {-40, 40} puts the node's lower right corner 40 left of and 40 above
// its parent's. With both anchors equal, the size delta is the size itself.
void Place(Packs::Node& node, Packs::Vector2 anchor, Packs::Vector2 position, Packs::Vector2 size) {
    if (auto* rect = node.GetComponent<Packs::RectTransform>()) {
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace

void PopupWinGameLite::Layout(bool landscape) {
    // Leaves laidOut_ false while a widget is missing, so LateUpdate tries again on the next
    // frame.
    if (!bgPopup || !title_ || !next_ || !leaderBoard_) return;
    laidOut_ = true;
    landscape_ = landscape;
    if (!landscape) {
        Place(*bgPopup, {0.5f, 0.0f}, {0, 24}, {1000, 330});
        Place(title_->GetNode(), {0.5f, 1.0f}, {0, -24}, {960, 110});
        Place(next_->GetNode(), {0.0f, 0.0f}, {40, 40}, {520, 140});
        Place(leaderBoard_->GetNode(), {1.0f, 0.0f}, {-40, 40}, {360, 140});
    } else {
        // The buttons must fit the narrower panel: 20 + 240 + 20 + 220 + 20 = 520.
        Place(*bgPopup, {0.0f, 0.0f}, {20, 20}, {520, 330});
        Place(title_->GetNode(), {0.5f, 1.0f}, {0, -24}, {500, 110});
        Place(next_->GetNode(), {0.0f, 0.0f}, {20, 30}, {240, 130});
        Place(leaderBoard_->GetNode(), {1.0f, 0.0f}, {-20, 30}, {220, 130});
    }
    // Font sizes are set for both shapes, because a window can turn back and would otherwise keep
    // the other shape's size.
    if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*next_))
        label->SetFontSize(landscape ? 44 : 140 * 0.42f);
    if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*leaderBoard_))
        label->SetFontSize(landscape ? 30 : 46);
}

void PopupWinGameLite::LateUpdate(float /*deltaTime*/) {
    const Packs::Engine* engine = GetEngine();
    if (!engine) return;
    const Packs::Vector2 size = engine->GetScreen().size;
    // A square window counts as portrait.
    const bool landscape = size.x > size.y;
    if (!laidOut_ || landscape != landscape_) Layout(landscape);
}

void PopupWinGameLite::OnEnable() {
    posted_ = deps_.postedScore.OnDataChanged.Scoped([this](int) { RaiseLeaderBoardState(); });
    wins_ = deps_.winCount.OnDataChanged.Scoped([this](int) { RaiseLeaderBoardState(); });
    // Changes made while the popup was disabled reached no subscription, so the state is worked
    // out afresh here.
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
    // The title is chosen anew on each opening; without the callback the result reads as solved.
    const bool perfect = deps_.isPerfect && deps_.isPerfect();
    title_->SetText(deps_.texts.Text(perfect ? Packs::TextKeys::WinPerfect : Packs::TextKeys::WinSolved));
}

double PopupWinGameLite::Now() const {
    if (realTime) return realTime();
    const Packs::Engine* engine = GetEngine();
    return engine ? engine->Clock().realtimeSinceStartup() : 0.0;
}

// The start value of -1e9 lets the first press through even when the clock reads 0. After a press
// taken at 10.0 s, one at 10.3 s is dropped; one at 10.6 s counts only if the earlier request is
// no longer pending. The flag is set before Close because the close handler reads it.
void PopupWinGameLite::TriggerNextLevel() {
    const double now = Now();
    if (now - timeTriggerNextLevel_ < kNextLevelGuardSeconds || nextPending_) return;
    timeTriggerNextLevel_ = now;
    nextPending_ = true;
    Close();
}

void PopupWinGameLite::TriggerOpenLeaderBoard() {
    // A leaderboard already cached opens without a connection; the connection is asked about only
    // when nothing is cached.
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
