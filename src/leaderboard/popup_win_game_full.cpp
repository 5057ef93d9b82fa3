/*
 * Replays a win on a short ranking list. Build takes the current rows, subtracts what this win
 * earned to find the player's old place, and lays the rows out in that old order. The award view
 * then reports its points to OnAward, which adds them to the player's row and, after the last
 * award, starts the swap if the place changed. Update drives the two animations, the panel's
 * height and the swap, each with an elapsed time that is negative when idle. Leaving by the
 * next-level button raises nextLevelEvent from OnClose.
 */
#include "leaderboard/popup_win_game_full.h"

#include <algorithm>

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/rect_transform.h"

namespace GameComponents {
namespace {
constexpr float kRowWidth = 900;
constexpr float kTopBand = 200;  // title above the rows
}  // namespace

void PopupWinGameFull::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.6f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1500});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    bgPopupTF_ = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -60}, {900, 110},
                            deps_.texts.Text(Packs::TextKeys::WinTitle), 76, style.text);
    containerTF_ = &Packs::UiBuilder::Rect(panel, "Rows", top, {0, -kTopBand}, {kRowWidth, 7 * kRowStep});
    // The awards start below the title band and seven rows: 200 + 7 * 110 + 20 = 990 from the
    // panel's top.
    Packs::Node& awards =
        Packs::UiBuilder::Rect(panel, "Awards", top, {0, -(kTopBand + 7 * kRowStep + 20)}, {900, 400});
    auto& noAward =
        Packs::UiBuilder::Label(awards, "CompletedLevelMoves", top, {0, 0}, {900, ItemScoreEarn::kHeight},
                                deps_.texts.Text(Packs::TextKeys::CompletedLevelMoves), 46, style.text);
    noAward.GetNode().SetActive(false);
    viewItemScoreEarn_ = &awards.AddComponent<ViewItemScoreEarn>(awards, noAward, deps_.stepEarnScoreGame);
    Packs::UiBuilder::MakeButton(panel, "NextLevel", {0.5f, 0}, {-130, 60}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonNextLevel), style,
                                 [this]() { TriggerNextLevel(); });
    Packs::UiBuilder::MakeButton(panel, "Info", {0.5f, 0}, {300, 60}, {130, 130}, "?", style, [this]() {
        if (deps_.openScoreInfo) deps_.openScoreInfo();
    });
}

// Build uses the widgets made in Awake, so it runs after the base class has opened the screen;
// each opening replays the win.
void PopupWinGameFull::Open() {
    Popup::Open();
    Build();
}

void PopupWinGameFull::OnEnable() {
    Popup::OnEnable();
    cacheSub_ = deps_.dataRankCached.OnDataChanged.Scoped([this](const std::string&) { OnCacheChanged(); });
}

void PopupWinGameFull::OnDisable() {
    cacheSub_ = {};
    Popup::OnDisable();
}

void PopupWinGameFull::Build() {
    for (ItemUserRank* row : pool_) row->GetNode().SetActive(false);
    shownRows_.clear();
    myUserRankItem_ = overtaken_ = nullptr;
    // A swap still running must stop here: Update would index shownRows_, which has just been
    // emptied.
    swapElapsed_ = -1;
    std::vector<ScoreData> rows;
    int n = -1;
    // The callback has to run before the call returns: it fills local variables by reference and
    // they are read right after. If it does not run, n stays -1 and the screen opens without rows
    // and without counting awards.
    deps_.cloudScoreManager.GetListGreaterMeAndLess([&](std::vector<ScoreData> r, int p) {
        rows = std::move(r);
        n = p;
    });
    if (n < 0 || rows.empty()) return;
    newPosition_ = n;
    // This copy keeps the player's new score and rank; the row in the list is turned back to the
    // old score next.
    me_ = rows[static_cast<std::size_t>(n)];
    earned_ = viewItemScoreEarn_->ScoreEarnInThisLevel();
    // Example: the player has 500 points, 40 of them from this win, and the next row has 480. With
    // 460 the player sorts below it, so the old index is 1 and the new one 0.
    rows[static_cast<std::size_t>(n)].score -= earned_;
    SortByScore(rows);
    int o = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Sorting has moved the player's row, so it is found again by name; the first match
        // counts, and index 0 stands if there is none.
        if (rows[i].name == me_.name) {
            o = static_cast<int>(i);
            break;
        }
    }
    oldPosition_ = o;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == pool_.size()) {
            pool_.push_back(&ItemUserRank::Build(
                *containerTF_, "Rank" + std::to_string(i), 0, kRowWidth, kRowHeight, deps_.userRankUiStore,
                deps_.texts.Text(Packs::TextKeys::YouWord), deps_.texts.Text(Packs::TextKeys::NewRank)));
        }
        ItemUserRank* item = pool_[i];
        // Reused rows need their place set again, because an earlier swap moved two of them on
        // screen without changing their order in pool_.
        item->GetNode().GetComponent<Packs::RectTransform>()->SetAnchoredPosition(
            {0, RowY(static_cast<int>(i))});
        const bool mine = static_cast<int>(i) == o;
        item->UserName.clear();
        item->Setup(rows[i], mine);
        if (mine) myUserRankItem_ = item;
        // In the old order, the row at the player's new index is the one to change places with. It
        // stays null when the place did not change.
        if (static_cast<int>(i) == n && n != o) overtaken_ = item;
        if (i == 3 && !mine && me_.rank >= 8) item->ActiveInfoView(false);
        shownRows_.push_back(item);
    }
    // The rows carry the ranks after the win, so the two are exchanged to show the state before
    // it: if the player is now 4 and the other 5, they show 5 and 4 until the swap ends.
    if (o != n && overtaken_ && myUserRankItem_) {
        const int overtakenRank = overtaken_->userRank.rank;
        myUserRankItem_->SetRank(overtakenRank);
        overtaken_->SetRank(me_.rank);
    }
    // Comes after the rows are set up, since OnAward works on the player's row, the overtaken row
    // and both positions.
    viewItemScoreEarn_->ShowStepScoreEarn([this](int points, bool isEnd) { OnAward(points, isEnd); });
    bgStart_ = bgPopupTF_->GetComponent<Packs::RectTransform>()->Size().y;
    // Works out as 760 + 200 + 770 - 400 = 1330 plus the height of the awards, so an award view of
    // 100 gives a panel of 1430. The start is the panel's present height, so a rebuild resizes
    // without a jump.
    bgTarget_ = bgPopupTFMinHeight_ + kTopBand + 7 * kRowStep - 400 + viewItemScoreEarn_->Height;
    bgElapsed_ = 0;
}

// Points of each award go to the player's row at once, but the swap waits for the last one, so the
// row moves only when its score is complete.
void PopupWinGameFull::OnAward(int points, bool isEnd) {
    if (myUserRankItem_) myUserRankItem_->AddScoreToUI(points, isEnd, true);
    showEarnScoreInfoEvent.Raise();
    if (!isEnd) return;
    if (oldPosition_ != newPosition_ && myUserRankItem_ && overtaken_) {
        myUserRankItem_->ShowViewNewRank();
        SwapItemRankEvent.Raise();
        SwapItems(oldPosition_, newPosition_);
    }
}

// Only records the pair and starts the clock; Update moves the rows. The range check matters
// because Update uses both indices unchecked.
void PopupWinGameFull::SwapItems(int a, int b) {
    const int count = static_cast<int>(shownRows_.size());
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) {
        Packs::Log::Warning("Invalid indices for swapping items.");
        return;
    }
    swapA_ = a;
    swapB_ = b;
    swapElapsed_ = 0;
}

void PopupWinGameFull::Update(float deltaTime) {
    if (bgElapsed_ >= 0) {
        bgElapsed_ += deltaTime;
        const float t = std::min(bgElapsed_ / smoothDurationBgPopupSize, 1.0f);
        auto* rect = bgPopupTF_->GetComponent<Packs::RectTransform>();
        rect->SetSize({rect->Size().x, bgStart_ + (bgTarget_ - bgStart_) * t});
        if (t >= 1) bgElapsed_ = -1;
    }
    if (swapElapsed_ >= 0) {
        swapElapsed_ += deltaTime;
        const float t = std::min(swapElapsed_ / animationSwapItemDuration, 1.0f);
        ItemUserRank* first = shownRows_[static_cast<std::size_t>(swapA_)];
        ItemUserRank* second = shownRows_[static_cast<std::size_t>(swapB_)];
        // Both rows move by the same share of the way and cross in the middle: for indices 1 and
        // 2, from -110 and -220, they meet at -165.
        const float ya = RowY(swapA_), yb = RowY(swapB_);
        first->GetNode().GetComponent<Packs::RectTransform>()->SetAnchoredPosition({0, ya + (yb - ya) * t});
        second->GetNode().GetComponent<Packs::RectTransform>()->SetAnchoredPosition({0, yb + (ya - yb) * t});
        if (t >= 1) {
            swapElapsed_ = -1;
            // Keeps the index in shownRows_ equal to the place on screen, which a later SwapItems
            // relies on.
            std::swap(shownRows_[static_cast<std::size_t>(swapA_)],
                      shownRows_[static_cast<std::size_t>(swapB_)]);
            // The ranks after the win appear only now, when both rows have reached their new
            // places.
            if (overtaken_) overtaken_->SetRank(overtaken_->userRank.rank);
            if (myUserRankItem_) myUserRankItem_->SetRank(me_.rank);
        }
    }
}

float PopupWinGameFull::BackgroundHeight() const {
    return bgPopupTF_->GetComponent<Packs::RectTransform>()->Size().y;
}

// A changed country calls for a full Build, which also starts the award count again; a changed
// name alone is written into the existing row, so running animations go on.
void PopupWinGameFull::OnCacheChanged() {
    if (!Showing() || !myUserRankItem_) return;
    const auto& answer = deps_.cloudScoreManager.CurrentTopScoreData();
    if (!answer || !answer->user) return;
    if (answer->user->country != myUserRankItem_->userRank.country) {
        Build();
    } else if (answer->user->name != myUserRankItem_->UserName) {
        myUserRankItem_->UpdateName(answer->user->name);
    }
}

void PopupWinGameFull::TriggerNextLevel() {
    // Real time: the guard also counts while the screen is closed.
    if (Packs::Engine* engine = GetEngine())
        now_ = static_cast<float>(engine->Clock().realtimeSinceStartup());
    // A second press within half a second is ignored, so a double click moves on once. The start
    // value of -1000 lets the first press through. Without an engine now_ keeps its last value.
    if (now_ - timeTriggerNextLevel < kNextLevelGuardSeconds) return;
    timeTriggerNextLevel = now_;
    deps_.cloudScoreManager.ForceGetNewDataLaterIfMeIsNo1();
    // Set before Close, because OnClose reads it to tell this button from other ways of closing.
    nextAfterClose_ = true;
    Close();
}

void PopupWinGameFull::OnClose() {
    if (!nextAfterClose_) return;
    // Cleared before the event, so a handler that opens and closes this screen again does not
    // raise it a second time.
    nextAfterClose_ = false;
    nextLevelEvent.Raise();
}

}  // namespace GameComponents
