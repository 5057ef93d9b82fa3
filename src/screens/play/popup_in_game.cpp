/*
 * Runs the play screen: Awake creates the widgets, Layout places them for a portrait or landscape
 * window, and Refresh fills in texts and button states from the session and the stored values.
 * LateUpdate lays out again when the window's shape calls for it and refreshes without raising
 * events, while Open and UpdateView refresh with them. The win badge and the short notice compete
 * for attention, so showing the badge ends the notice. Button presses go to the session or to
 * optional callbacks, and the methods reachable before Awake check for missing widgets.
 */
#include "screens/play/popup_in_game.h"

#include <cstddef>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "level_data/level_data_object.h"
#include "screens/play/adjust_position_bottom_bar.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

// Strips spaces only, not tabs or line breaks. Text made of nothing but spaces gives an empty
// string.
std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(' ');
    // For " Level 3 " first is 1 and last is 7, so 7 characters are kept.
    return text.substr(first, last - first + 1);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text would match at every position and the loop would not end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

namespace {

// Anchors that differ along an axis stretch the node along it, which is why Layout passes a size
// of 0 there to span the parent. A node without a RectTransform is left as it is.
void Place(Packs::Node& node, Packs::Vector2 anchorMin, Packs::Vector2 anchorMax, Packs::Vector2 pivot,
           Packs::Vector2 position, Packs::Vector2 size) {
    auto* rect = node.GetComponent<Packs::RectTransform>();
    if (!rect) return;
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// Uses one point as both anchors and as pivot, so {0, -30} at the top centre puts the node's top
// edge 30 below its parent's.
void PlaceAt(Packs::Node& node, Packs::Vector2 anchor, Packs::Vector2 position, Packs::Vector2 size) {
    Place(node, anchor, anchor, anchor, position, size);
}

void PlaceButton(Packs::Button* button, Packs::Vector2 anchor, Packs::Vector2 position, Packs::Vector2 size) {
    if (!button) return;
    PlaceAt(button->GetNode(), anchor, position, size);
    // The font follows the button's height: 120 gives 50.4 and 100 gives 42.
    if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*button)) label->SetFontSize(size.y * 0.42f);
}

}  // namespace

// The places given to most widgets here are provisional, because the Layout call at the end sets
// them again. That call needs the widgets to exist, so new ones that Layout touches belong above
// it.
void PopupInGame::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    const Vector2 top{0.5f, 1.0f};
    const Vector2 bottom{0.5f, 0.0f};

    header_ = &Packs::UiBuilder::Rect(root, "Header", top, {0, 0}, {1080, 330});
    Packs::UiBuilder::Panel(*header_, style.panel, 0);
    level_ = &Packs::UiBuilder::Label(*header_, "Level", top, {0, -30}, {560, 110}, "", 80, style.text);
    title_ = &Packs::UiBuilder::Label(*header_, "Title", top, {0, -150}, {1000, 70}, "", 46, style.accent);
    moves_ = &Packs::UiBuilder::Label(*header_, "Moves", top, {0, -230}, {1000, 70}, "", 44, style.text);
    // Level stepping in the untimed modes; the clock in time trial.
    normalModeView_ = &Packs::UiBuilder::Fill(*header_, "NormalModeView");
    timeTrialModeView_ = &Packs::UiBuilder::Fill(*header_, "TimeTrialModeView");
    timeTrialText_ = &Packs::UiBuilder::Label(*timeTrialModeView_, "Clock", {1.0f, 1.0f}, {-30, -35},
                                              {220, 100}, "", style.headingSize, style.accent);
    // The two mode views share the header and Refresh keeps exactly one of them active; the
    // untimed one starts out visible.
    timeTrialModeView_->SetActive(false);
    previous_ =
        &Packs::UiBuilder::MakeButton(*normalModeView_, "Previous", {0.0f, 1.0f}, {30, -35}, {180, 100},
                                      T(Packs::TextKeys::ButtonPrevious), style, [this]() {
                                          // Steps back by one level; the callback is optional, as
                                          // are those of the other buttons that use deps_.
                                          if (deps_.onStepLevel) deps_.onStepLevel(-1);
                                      });
    next_ = &Packs::UiBuilder::MakeButton(*normalModeView_, "Next", {1.0f, 1.0f}, {-30, -35}, {180, 100},
                                          T(Packs::TextKeys::ButtonNext), style, [this]() {
                                              if (deps_.onStepLevel) deps_.onStepLevel(1);
                                          });

    footer_ = &Packs::UiBuilder::Rect(root, "Footer", bottom, {0, 0}, {1080, 220});
    Packs::UiBuilder::Panel(*footer_, style.panel, 0);
    // In portrait the bar stands off the bottom edge; the room below it is part of the bar.
    bannerSpace_ = &Packs::UiBuilder::Rect(*footer_, "BannerSpace", bottom, {0, 0}, {1080, 0});
    Packs::UiBuilder::Panel(*bannerSpace_, style.panel, 0);
    // The component gets the footer's own rect, so it is the whole footer that is lifted.
    bottomBar_ =
        &footer_->AddComponent<AdjustPositionBottomBar>(*footer_->GetComponent<Packs::RectTransform>());
    // The style's paddings must be in place before Layout runs, since it has the bar position
    // itself at once.
    bottomBar_->paddingBottomBelow16_9 = style.bottomBarPaddingBelow16_9;
    bottomBar_->paddingBottomAbove16_9 = style.bottomBarPaddingAbove16_9;
    const Vector2 size{196, 120};
    // The order of footerButtons_ is the order on screen: left to right in portrait, top to bottom
    // in landscape. Layout's arithmetic counts on exactly five entries.
    footerButtons_.push_back(&Packs::UiBuilder::MakeButton(*footer_, "Packs", bottom, {}, size,
                                                           T(Packs::TextKeys::ButtonPacks), style, [this]() {
                                                               if (deps_.onOpenPacks) deps_.onOpenPacks();
                                                           }));
    undo_ = &Packs::UiBuilder::MakeButton(*footer_, "Undo", bottom, {}, size, T(Packs::TextKeys::ButtonUndo),
                                          style, [this]() { deps_.session.Undo(); });
    restart_ = &Packs::UiBuilder::MakeButton(*footer_, "Restart", bottom, {}, size,
                                             T(Packs::TextKeys::ButtonRestart), style,
                                             [this]() { deps_.session.ReloadLevel(); });
    hint_ = &Packs::UiBuilder::MakeButton(*footer_, "Hint", bottom, {}, size, T(Packs::TextKeys::ButtonHint),
                                          style, [this]() {
                                              if (deps_.onHint) deps_.onHint();
                                          });
    // Kept so that Refresh can write the hint count into it; it can be null.
    hintLabel_ = Packs::UiBuilder::ButtonLabel(*hint_);
    // Added before Pause is made, so that these three stand between Packs and Pause.
    footerButtons_.push_back(undo_);
    footerButtons_.push_back(restart_);
    footerButtons_.push_back(hint_);
    footerButtons_.push_back(&Packs::UiBuilder::MakeButton(*footer_, "Pause", bottom, {}, size,
                                                           T(Packs::TextKeys::ButtonPause), style, [this]() {
                                                               if (deps_.onPause) deps_.onPause();
                                                           }));

    // Over the button bar, whose buttons have nothing to do on a won level.
    badge_ = &Packs::UiBuilder::Rect(root, "WinBadge", bottom, {0, 0}, {1080, 220});
    Packs::UiBuilder::Panel(*badge_, style.accent, 40);
    badgeText_ =
        &Packs::UiBuilder::Label(*badge_, "Text", {0.5f, 1.0f}, {0, -12}, {1000, 90}, "", 70, style.text);
    badgePacks_ = &Packs::UiBuilder::MakeButton(*badge_, "Packs", {0.5f, 0.0f}, {-230, 16}, {400, 100},
                                                T(Packs::TextKeys::ButtonPacks), style, [this]() {
                                                    if (deps_.onOpenPacks) deps_.onOpenPacks();
                                                });
    // This goes straight to the session, unlike the header's Next, which goes through onStepLevel.
    badgeNext_ = &Packs::UiBuilder::MakeButton(*badge_, "NextLevel", {0.5f, 0.0f}, {230, 16}, {400, 100},
                                               T(Packs::TextKeys::ButtonNextLevel), style,
                                               [this]() { deps_.session.NextLevelByGameWin(); });
    badge_->SetActive(false);

    notice_ = &Packs::UiBuilder::Rect(root, "Notice", bottom, {0, 250}, {900, 110});
    Packs::UiBuilder::Panel(*notice_, style.panel.WithAlpha(1.0f), 30);
    noticeText_ =
        &Packs::UiBuilder::Label(*notice_, "Text", {0.5f, 0.5f}, {0, 0}, {860, 90}, "", 52, style.text);
    notice_->SetActive(false);

    // Without screenAreas both bands stay null, and Layout then skips them.
    if (deps_.screenAreas) {
        headerBand_ =
            &header_->AddComponent<Packs::ScreenAreaReserver>(*deps_.screenAreas, Packs::ScreenEdge::Top);
        footerBand_ =
            &footer_->AddComponent<Packs::ScreenAreaReserver>(*deps_.screenAreas, Packs::ScreenEdge::Bottom);
    }
    // Starts as portrait; the first LateUpdate with an engine switches to landscape if the window
    // is wider than high.
    Layout(false);
    UpdateView();
}

// Places every widget anew for the given orientation. It may be called repeatedly, as it only
// moves, resizes and toggles what Awake made, and it does nothing before Awake.
void PopupInGame::Layout(bool landscape) {
    if (!header_) return;
    // Stored before anything is placed, because BottomBarLift reads it and would return 0 in
    // portrait if it still held the landscape value.
    landscape_ = landscape;
    laidOut_ = true;
    const Vector2 top{0.5f, 1.0f};
    const Vector2 bottom{0.5f, 0.0f};
    if (!landscape) {
        // Bars across the top and the bottom of a portrait window.
        Place(*header_, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 330});
        PlaceAt(level_->GetNode(), top, {0, -30}, {560, 110});
        PlaceAt(title_->GetNode(), top, {0, -150}, {1000, 70});
        PlaceAt(moves_->GetNode(), top, {0, -230}, {1000, 70});
        title_->SetFontSize(46);
        moves_->SetFontSize(44);
        Place(previous_->GetNode(), {0, 1}, {0, 1}, {0, 1}, {30, -35}, {180, 100});
        Place(next_->GetNode(), {1, 1}, {1, 1}, {1, 1}, {-30, -35}, {180, 100});

        // The footer is first put at y 0, then lifted by UpdateView, and only then is the lift
        // read back. In another order, the spacer, badge and notice would use an old lift.
        Place(*footer_, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 220});
        bottomBar_->UpdateView();
        const float lift = BottomBarLift();
        // The pivot is at its top and the anchors at the footer's bottom edge, so the strip hangs
        // below the footer and fills the gap. A lift of 164 makes it 164 high.
        Place(*bannerSpace_, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, lift});
        bannerSpace_->SetActive(lift > 0);
        const float width = 196, gap = 16;
        // Centre of the leftmost button in a centred row: five widths and four gaps make 1044, so
        // x0 is -522 + 98 = -424, and the centres follow at -212, 0, 212 and 424.
        const float x0 = -(width * 5 + gap * 4) / 2 + width / 2;
        for (std::size_t i = 0; i < footerButtons_.size(); ++i) {
            PlaceButton(footerButtons_[i], bottom, {x0 + static_cast<float>(i) * (width + gap), 50},
                        {width, 120});
        }
        // Same height and lift as the footer, so the badge covers it exactly.
        Place(*badge_, {0, 0}, {1, 0}, {0.5f, 0}, {0, lift}, {0, 220});
        PlaceAt(badgeText_->GetNode(), top, {0, -12}, {1000, 90});
        PlaceButton(badgePacks_, bottom, {-230, 16}, {400, 100});
        PlaceButton(badgeNext_, bottom, {230, 16}, {400, 100});
        // With a lift of 164 the footer's top is at 384 and the notice starts at 414, which leaves
        // 30 between them.
        PlaceAt(*notice_, bottom, {0, 250 + lift}, {900, 110});
        PlaceAt(timeTrialText_->GetNode(), {1.0f, 1.0f}, {-30, -35}, {220, 100});
    } else {
        // Side panels of a landscape window: the status at the left, the buttons at the right.
        Place(*header_, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {560, 0});
        PlaceAt(level_->GetNode(), top, {0, -60}, {520, 110});
        PlaceAt(title_->GetNode(), top, {0, -190}, {540, 70});
        PlaceAt(moves_->GetNode(), top, {0, -270}, {540, 70});
        title_->SetFontSize(34);
        moves_->SetFontSize(36);
        // Below the moves line, which ends at 340 from the top.
        Place(previous_->GetNode(), {0, 1}, {0, 1}, {0, 1}, {40, -370}, {220, 100});
        Place(next_->GetNode(), {1, 1}, {1, 1}, {1, 1}, {-40, -370}, {220, 100});

        Place(*footer_, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {360, 0});
        bannerSpace_->SetActive(false);
        const float height = 120, gap = 30;
        // Centre of the topmost button: the column is 720 high, so y0 is 360 - 60 = 300. Since y
        // grows upwards, the next ones lie at 150, 0, -150 and -300.
        const float y0 = (height * 5 + gap * 4) / 2 - height / 2;
        for (std::size_t i = 0; i < footerButtons_.size(); ++i) {
            PlaceButton(footerButtons_[i], {0.5f, 0.5f}, {0, y0 - static_cast<float>(i) * (height + gap)},
                        {300, height});
        }
        // In the lower left corner, over the status panel: 520 wide with 20 on either side fills
        // its 560.
        Place(*badge_, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {520, 300});
        PlaceAt(badgeText_->GetNode(), top, {0, -20}, {500, 100});
        // Two buttons of 236 centred at -128 and 128 leave a gap of 20 between them.
        PlaceButton(badgePacks_, bottom, {-128, 30}, {236, 110});
        PlaceButton(badgeNext_, bottom, {128, 30}, {236, 110});
        PlaceAt(*notice_, bottom, {0, 40}, {900, 110});
        // Takes the same row as Previous and Next, which is free because their view is off in time
        // trial.
        PlaceAt(timeTrialText_->GetNode(), top, {0, -370}, {480, 100});
    }
    // The reserved edges turn with the layout: top and bottom in portrait, left and right in
    // landscape.
    if (headerBand_)
        headerBand_->SetAreas(deps_.screenAreas,
                              landscape ? Packs::ScreenEdge::Left : Packs::ScreenEdge::Top);
    if (footerBand_) {
        footerBand_->SetAreas(deps_.screenAreas,
                              landscape ? Packs::ScreenEdge::Right : Packs::ScreenEdge::Bottom);
    }
}

// Reads the footer's actual position instead of working out the padding, so LateUpdate can compare
// the two and notice a lift that is out of date. In landscape it is 0, as the side panel is not
// lifted.
float PopupInGame::BottomBarLift() const {
    if (landscape_ || !footer_) return 0;
    const auto* rect = footer_->GetComponent<Packs::RectTransform>();
    return rect ? rect->AnchoredPosition().y : 0;
}

// Raises just one of the two events: the question if a confirmation is wanted, otherwise the
// reward at once.
void PopupInGame::TriggerClickShowReward() {
    if (deps_.askBeforeReward) {
        AskConfirmShowRewardEvent.Raise();
    } else {
        ShowRewardNowEvent.Raise();
    }
}

void PopupInGame::SetTimeTrialText(const std::string& text) {
    // Text that comes before Awake is dropped, not kept for later.
    if (timeTrialText_) timeTrialText_->SetText(text);
}

void PopupInGame::Open() {
    Popup::Open();
    UpdateView();
}

void PopupInGame::Close() {
    Popup::Close();
    deps_.session.SetNonePlayMode();
}

void PopupInGame::ShowWinBadge(bool perfect) {
    if (!badge_) return;
    badgeText_->SetText(T(perfect ? Packs::TextKeys::WinPerfect : Packs::TextKeys::WinSolved));
    badge_->SetActive(true);
    // The badge is what matters now.
    if (notice_) notice_->SetActive(false);
    // Ends the countdown as well, so Update has nothing left to hide.
    noticeLeft_ = 0;
}

void PopupInGame::HideBadge() {
    if (badge_) badge_->SetActive(false);
}

bool PopupInGame::BadgeShown() const {
    return badge_ && badge_->ActiveSelf();
}

void PopupInGame::ShowNotice(const std::string& text) {
    if (!notice_) return;
    noticeText_->SetText(text);
    noticeLeft_ = kNoticeSeconds;
    // While the badge is up the notice stays hidden, though its text and countdown are set and
    // onNoticeShown is still raised.
    notice_->SetActive(!BadgeShown());
    onNoticeShown.Raise();
}

bool PopupInGame::NoticeShown() const {
    return notice_ && notice_->ActiveSelf();
}

const std::string& PopupInGame::NoticeText() const {
    // Gives callers a valid reference before Awake; the three getters below do the same.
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
    // Zero or less means no notice is running. The frame in which the countdown gets there hides
    // the notice, and later frames stop here.
    if (noticeLeft_ <= 0) return;
    noticeLeft_ -= deltaTime;
    if (noticeLeft_ <= 0 && notice_) notice_->SetActive(false);
}

void PopupInGame::LateUpdate(float /*deltaTime*/) {
    if (Packs::Engine* engine = GetEngine()) {
        const Vector2 size = engine->GetScreen().size;
        // A square window counts as portrait.
        const bool landscape = size.x > size.y;
        // Also when the bottom bar's lift no longer suits the window (it was resized).
        const bool liftStale =
            !landscape && bottomBar_ && BottomBarLift() != bottomBar_->PaddingFor(size.x, size.y);
        // Lays out only on a change, since this check is made each frame.
        if (!laidOut_ || landscape != landscape_ || liftStale) Layout(landscape);
    }
    // Keeps the texts and buttons in step with the session without raising the events each frame.
    Refresh(false);
}

// Finds the level's place on the current board by id and puts it into the translated pattern. With
// "Level{}", the third of 30 levels gives "Level 3/30".
std::string PopupInGame::LevelLine(const LevelData& level) const {
    const std::vector<LevelData>& board = deps_.session.CurrentGroupLevel();
    std::size_t index = 0;
    while (index < board.size() && board[index].id != level.id) ++index;
    // The placeholder is a bare "{}" without a number, so it is replaced as plain text.
    const std::string pattern = T(Packs::TextKeys::LevelFormat);
    // A level that is not on the current board is shown without its position: "Level{}" becomes
    // "Level".
    if (index >= board.size()) return Trim(ReplaceAll(pattern, "{}", ""));
    // The number brings its own leading space to part it from the word before; Trim removes that
    // space if the pattern starts with the placeholder.
    return Trim(ReplaceAll(pattern, "{}", Packs::Format(" {0}/{1}", index + 1, board.size())));
}

// Builds the line under the level from the play mode: free play names the pack, size and colours,
// time trial and endless a title with size and colours, daily and weekly a title alone.
std::string PopupInGame::PackLine(const LevelData& level) const {
    // One entry per colour, so the list's length is the number of colours.
    const int colours = static_cast<int>(level.idLineColors.size());
    switch (deps_.session.CurrentPlayMode()) {
        case Packs::PlayMode::FreePlay: {
            const LevelDataObject* pack = deps_.session.CurrentPack();
            std::string name = pack ? pack->NamePack() : std::string();
            // The size is printed separately, so it is cut from the pack's name: "Classic 5x5" on
            // a 5x5 level becomes "Classic" and the line starts "Classic - 5x5 - ".
            name = Trim(ReplaceAll(name, Packs::Format("{0}x{1}", level.col, level.row), ""));
            return Packs::Format("{0} - {1}x{2} - {3} {4}", name, level.col, level.row, colours,
                                 T(Packs::TextKeys::PackColoursWord));
        }
        case Packs::PlayMode::DailyPuzzle:
            return T(Packs::TextKeys::DailyShort);
        case Packs::PlayMode::WeeklyPuzzle:
            return T(Packs::TextKeys::WeeklyShort);
        case Packs::PlayMode::TimeTrial:
            return T(Packs::TextKeys::TimeTrialShort) + Packs::Format(" - {0}x{1} - {2} {3}", level.col,
                                                                      level.row, colours,
                                                                      T(Packs::TextKeys::PackColoursWord));
        case Packs::PlayMode::Endless:
            return T(Packs::TextKeys::EndlessTitle) + Packs::Format(" - {0}x{1} - {2} {3}", level.col,
                                                                    level.row, colours,
                                                                    T(Packs::TextKeys::PackColoursWord));
        case Packs::PlayMode::None:
            // Leaves the switch for the empty line at the end.
            break;
    }
    return "";
}

void PopupInGame::UpdateView() {
    Refresh(true);
}

// Brings the widgets in line with the session and the stored values. raiseEvents is true for an
// explicit update and false for the one in LateUpdate; the texts and button states come out the
// same either way.
void PopupInGame::Refresh(bool raiseEvents) {
    // Before Awake there are no widgets to fill; level_ stands for them all.
    if (!level_) return;
    const bool timeTrial = IsTimeTrialMode();
    // Being active when timeTrial is true, or inactive when it is false, is the wrong state here,
    // so SetActive is called only when a switch is due.
    if (normalModeView_->ActiveSelf() == timeTrial) normalModeView_->SetActive(!timeTrial);
    if (timeTrialModeView_->ActiveSelf() != timeTrial) timeTrialModeView_->SetActive(timeTrial);
    const LevelData* current = deps_.session.CurrentLevel();
    // The session may have no instance yet, which counts as not won.
    const bool won = deps_.session.Instance() && deps_.session.Instance()->IsWinningCurrentLevel();
    // Without a level the header invites the player to choose a pack, and none of the level events
    // are raised.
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
        std::string line = Packs::Format(T(Packs::TextKeys::MovesBestPairs), deps_.currentMoves.Value(),
                                         deps_.bestMoveStr.Value(), current->idLineColors.size());
        // The stored result adds its word to the moves line, and with raiseEvents set exactly one
        // of the three result events goes out. A level not yet passed adds nothing.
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
    // Undo, Restart and Hint all need a level that is loaded and not yet won.
    const bool playing = current && !won;
    Packs::UiBuilder::SetButtonEnabled(*undo_, playing && deps_.canUndo.Value(), deps_.style);
    // With no moves made there is nothing to restart.
    Packs::UiBuilder::SetButtonEnabled(*restart_, playing && deps_.currentMoves.Value() > 0, deps_.style);
    // Hint stays enabled even at a count of 0, so onHint has to deal with that press.
    Packs::UiBuilder::SetButtonEnabled(*hint_, playing, deps_.style);
    // Stepping through levels is for free play only, and it stays possible on a won level.
    const bool freePlay = current && deps_.session.CurrentPlayMode() == Packs::PlayMode::FreePlay;
    Packs::UiBuilder::SetButtonEnabled(*previous_, freePlay, deps_.style);
    Packs::UiBuilder::SetButtonEnabled(*next_, freePlay, deps_.style);
}

}  // namespace GameComponents
