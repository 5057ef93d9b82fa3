/*
 * Builds the in-game bars, the win badge and the notice, and keeps their text and button states in
 * step with the session. Awake creates the widgets and fills them through UpdateView. From then on
 * LateUpdate runs the same Refresh every frame by polling, while Open and UpdateView run it with
 * the view events raised as well. Badge and notice are separate nodes that are switched on and
 * off; the notice has a countdown in Update.
 */
#include "screens/popup_in_game.h"

#include <cstddef>

#include "core/log.h"
#include "level_data/level_data_object.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

// Strips spaces only, not tabs or line breaks. A text of nothing but spaces must return early,
// because the positions found would be npos.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop for ever. An empty search text would match at every position and never end, hence
// the early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

void PopupInGame::Awake() {
    Packs::Node& root = GetNode();
    const UiStyle& style = deps_.style;
    const Vector2 top{0.5f, 1.0f};
    const Vector2 bottom{0.5f, 0.0f};

    Packs::Node& header = UiBuilder::Rect(root, "Header", top, {0, 0}, {1080, 330});
    UiBuilder::Panel(header, style.panel, 0);
    level_ = &UiBuilder::Label(header, "Level", top, {0, -30}, {560, 110}, "", 80, style.text);
    title_ = &UiBuilder::Label(header, "Title", top, {0, -150}, {1000, 70}, "", 46, style.accent);
    moves_ = &UiBuilder::Label(header, "Moves", top, {0, -230}, {1000, 70}, "", 44, style.text);
    previous_ = &UiBuilder::MakeButton(header, "Previous", {0.0f, 1.0f}, {30, -35}, {180, 100}, "<", style,
                                       [this]() {
                                           if (deps_.onStepLevel) deps_.onStepLevel(-1);
                                       });
    next_ = &UiBuilder::MakeButton(header, "Next", {1.0f, 1.0f}, {-30, -35}, {180, 100}, ">", style, [this]() {
        if (deps_.onStepLevel) deps_.onStepLevel(1);
    });

    Packs::Node& footer = UiBuilder::Rect(root, "Footer", bottom, {0, 0}, {1080, 220});
    UiBuilder::Panel(footer, style.panel, 0);
    const float width = 196, gap = 16;
    // Centres five buttons: they take 5 * 196 + 4 * 16 = 1044, so the first lies at -522 + 98 =
    // -424 and the rest follow in steps of 212, with the third at 0. Another button needs both
    // counts changed.
    const float x0 = -(width * 5 + gap * 4) / 2 + width / 2;
    auto at = [&](int i) { return Vector2{x0 + static_cast<float>(i) * (width + gap), 50}; };
    UiBuilder::MakeButton(footer, "Packs", bottom, at(0), {width, 120}, T(Packs::TextKeys::ButtonPacks), style, [this]() {
        if (deps_.onOpenPacks) deps_.onOpenPacks();
    });
    undo_ = &UiBuilder::MakeButton(footer, "Undo", bottom, at(1), {width, 120}, T(Packs::TextKeys::ButtonUndo), style,
                                   [this]() { deps_.session.Undo(); });
    restart_ = &UiBuilder::MakeButton(footer, "Restart", bottom, at(2), {width, 120}, T(Packs::TextKeys::ButtonRestart), style,
                                      [this]() { deps_.session.ReloadLevel(); });
    hint_ = &UiBuilder::MakeButton(footer, "Hint", bottom, at(3), {width, 120}, T(Packs::TextKeys::ButtonHint), style, [this]() {
        if (deps_.onHint) deps_.onHint();
    });
    hintLabel_ = UiBuilder::ButtonLabel(*hint_);
    UiBuilder::MakeButton(footer, "Pause", bottom, at(4), {width, 120}, T(Packs::TextKeys::ButtonPause), style, [this]() {
        if (deps_.onPause) deps_.onPause();
    });

    // Over the footer, whose buttons have nothing to do on a won level.
    badge_ = &UiBuilder::Rect(root, "WinBadge", bottom, {0, 10}, {1040, 300});
    UiBuilder::Panel(*badge_, style.accent, 40);
    badgeText_ = &UiBuilder::Label(*badge_, "Text", {0.5f, 1.0f}, {0, -20}, {1000, 110}, "", 80, style.text);
    UiBuilder::MakeButton(*badge_, "Packs", {0.5f, 0.0f}, {-230, 30}, {400, 120}, T(Packs::TextKeys::ButtonPacks), style,
                          [this]() {
                              if (deps_.onOpenPacks) deps_.onOpenPacks();
                          });
    UiBuilder::MakeButton(*badge_, "NextLevel", {0.5f, 0.0f}, {230, 30}, {400, 120}, T(Packs::TextKeys::ButtonNextLevel), style,
                          [this]() { deps_.session.NextLevelByGameWin(); });
    badge_->SetActive(false);

    // Its offset of 250 keeps it clear of the footer, which is 220 high.
    notice_ = &UiBuilder::Rect(root, "Notice", bottom, {0, 250}, {900, 110});
    UiBuilder::Panel(*notice_, style.panel.WithAlpha(1.0f), 30);
    noticeText_ = &UiBuilder::Label(*notice_, "Text", {0.5f, 0.5f}, {0, 0}, {860, 90}, "", 52, style.text);
    notice_->SetActive(false);
    // Must stay last: Refresh uses the labels and buttons made above.
    UpdateView();
}

void PopupInGame::Open() {
    Popup::Open();
    UpdateView();
}

void PopupInGame::Close() {
    Popup::Close();
    // Once the play mode is none, PackLine gives an empty line and the level-step buttons are
    // dimmed.
    deps_.session.SetNonePlayMode();
}

void PopupInGame::ShowWinBadge(bool perfect) {
    if (!badge_) return;
    badgeText_->SetText(T(perfect ? Packs::TextKeys::WinPerfect : Packs::TextKeys::WinSolved));
    badge_->SetActive(true);
    // The badge is what matters now.
    if (notice_) notice_->SetActive(false);
    // Ends the countdown too, so the notice does not come back when the badge is hidden.
    noticeLeft_ = 0;
}

void PopupInGame::HideBadge() {
    if (badge_) badge_->SetActive(false);
}

bool PopupInGame::BadgeShown() const {
    return badge_ && badge_->ActiveSelf();
}

// A second call replaces the text and starts the full time again. While the badge is up, the text
// and countdown are set but the node stays hidden, and HideBadge does not show it later.
void PopupInGame::ShowNotice(const std::string& text) {
    if (!notice_) return;
    noticeText_->SetText(text);
    noticeLeft_ = kNoticeSeconds;
    notice_->SetActive(!BadgeShown());
}

bool PopupInGame::NoticeShown() const {
    return notice_ && notice_->ActiveSelf();
}

const std::string& PopupInGame::NoticeText() const {
    static const std::string empty;
    return noticeText_ ? noticeText_->GetText() : empty;
}

const std::string& PopupInGame::LevelText() const {
    static const std::string empty;
    return level_ ? level_->GetText() : empty;
}

const std::string& PopupInGame::PackText() const {
    static const std::string empty;
    return title_ ? title_->GetText() : empty;
}

const std::string& PopupInGame::MovesText() const {
    static const std::string empty;
    return moves_ ? moves_->GetText() : empty;
}

void PopupInGame::Update(float deltaTime) {
    // Nothing is counting, so an idle frame does no work.
    if (noticeLeft_ <= 0) return;
    noticeLeft_ -= deltaTime;
    if (noticeLeft_ <= 0 && notice_) notice_->SetActive(false);
}

void PopupInGame::LateUpdate(float /*deltaTime*/) {
    // Moves, hints and undo state are read afresh each frame, so the labels need no subscriptions.
    // Events stay off here, or listeners would be called on every frame.
    Refresh(false);
}

// Finds the level's place by comparing ids: the third of 30 levels has index 2 and gives " 3/30"
// for the placeholder. A level that is not in the current group gets the pattern with the
// placeholder removed, and Trim drops the space left at the end.
std::string PopupInGame::LevelLine(const LevelData& level) const {
    const std::vector<LevelData>& board = deps_.session.CurrentGroupLevel();
    std::size_t index = 0;
    while (index < board.size() && board[index].id != level.id) ++index;
    const std::string pattern = T(Packs::TextKeys::LevelFormat);
    if (index >= board.size()) return Trim(ReplaceAll(pattern, "{}", ""));
    return Trim(ReplaceAll(pattern, "{}", Packs::Format(" {0}/{1}", index + 1, board.size())));
}

std::string PopupInGame::PackLine(const LevelData& level) const {
    const int colours = static_cast<int>(level.idLineColors.size());
    switch (deps_.session.CurrentPlayMode()) {
        case PlayMode::FreePlay: {
            const LevelDataObject* pack = deps_.session.CurrentPack();
            std::string name = pack ? pack->NamePack() : std::string();
            // A pack name may already hold the board size, which the line adds itself. For a 5x5
            // level "Basic 5x5" becomes "Basic", and the line starts with "Basic - 5x5".
            name = Trim(ReplaceAll(name, Packs::Format("{0}x{1}", level.col, level.row), ""));
            return Packs::Format("{0} - {1}x{2} - {3} {4}", name, level.col, level.row, colours,
                                 T(Packs::TextKeys::PackColoursWord));
        }
        // Daily and weekly lines carry neither board size nor colour count.
        case PlayMode::DailyPuzzle:
            return T(Packs::TextKeys::DailyShort);
        case PlayMode::WeeklyPuzzle:
            return T(Packs::TextKeys::WeeklyShort);
        case PlayMode::TimeTrial:
            return T(Packs::TextKeys::TimeTrialShort) +
                   Packs::Format(" - {0}x{1} - {2} {3}", level.col, level.row, colours, T(Packs::TextKeys::PackColoursWord));
        case PlayMode::None:
            break;
    }
    return "";
}

void PopupInGame::UpdateView() {
    Refresh(true);
}

void PopupInGame::Refresh(bool raiseEvents) {
    // level_ is set in Awake, so a null here means the widgets are not built yet. The other labels
    // and buttons are used below without a check of their own, except for the hint label.
    if (!level_) return;
    const LevelData* current = deps_.session.CurrentLevel();
    // Asks the running board whether it is won now. The result text below comes from the score
    // store instead, so a level won earlier shows its stored result while it is played again.
    const bool won = deps_.session.Instance() && deps_.session.Instance()->IsWinningCurrentLevel();
    // Without a level the two top labels invite the player to choose a pack; no view event is
    // raised, and the buttons set below are dimmed.
    if (!current) {
        level_->SetText(T(Packs::TextKeys::AppTitle));
        title_->SetText(T(Packs::TextKeys::ChooseAPack));
        moves_->SetText("");
    } else {
        const std::string levelLine = LevelLine(*current);
        if (raiseEvents) nameLevelEvent.Raise(levelLine);
        level_->SetText(levelLine);
        title_->SetText(PackLine(*current));
        if (raiseEvents) SetColorPackEvent.Raise(deps_.session.packGroupColorSelect);
        std::string line = Packs::Format(T(Packs::TextKeys::MovesBestPairs), deps_.currentMoves.Value(), deps_.bestMoveStr.Value(),
                                         current->idLineColors.size());
        // Exactly one of the three result events is raised per UpdateView with a level, after the
        // name and colour events.
        const PassedEnum result = deps_.levelScoreStore.GetLevelScore(current->id);
        if (result == PassedEnum::PassedPerfect) {
            line += "   " + T(Packs::TextKeys::ResultPerfect);
            if (raiseEvents) passedPerfectEvent.Raise();
        } else if (result == PassedEnum::Passed) {
            line += "   " + T(Packs::TextKeys::ResultPassed);
            if (raiseEvents) passedEvent.Raise();
        } else {
            if (raiseEvents) notYetPassEvent.Raise();
        }
        moves_->SetText(line);
    }
    const int hints = deps_.hintCount.Value();
    if (hintLabel_) hintLabel_->SetText(Packs::Format(T(Packs::TextKeys::HintCount), hints));
    // A won level takes no more undo, restart or hint.
    const bool playing = current && !won;
    UiBuilder::SetButtonEnabled(*undo_, playing && deps_.canUndo.Value(), deps_.style);
    // Restart needs at least one move, since there is nothing to reset before that.
    UiBuilder::SetButtonEnabled(*restart_, playing && deps_.currentMoves.Value() > 0, deps_.style);
    // The hint count is not checked: at zero the button still works, and onHint decides what
    // happens.
    UiBuilder::SetButtonEnabled(*hint_, playing, deps_.style);
    // Stepping between levels depends on the mode alone, so it stays possible on a won level.
    const bool freePlay = current && deps_.session.CurrentPlayMode() == PlayMode::FreePlay;
    UiBuilder::SetButtonEnabled(*previous_, freePlay, deps_.style);
    UiBuilder::SetButtonEnabled(*next_, freePlay, deps_.style);
}

}  // namespace GameComponents
