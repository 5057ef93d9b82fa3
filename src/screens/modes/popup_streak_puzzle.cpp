/*
 * Lists the levels of the clock's current period as buttons and starts play from the chosen one.
 * Open has the process prepare its level index before Refresh reads the current entries, rebuilds
 * the buttons and stores the count not yet won. A button's callback and OpenEntry both lead to
 * OpenLevel, which requests the levels of the whole list and finishes in a callback: board first,
 * then the chosen level, then closing. The loading indicator follows IsLoadingDataPack while the
 * screen is enabled.
 */
#include "screens/modes/popup_streak_puzzle.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "progress/streak_list_rows.h"
#include "screens/modes/current_week_view.h"
#include "screens/modes/today_view.h"

namespace GameComponents {

using Packs::Vector2;

void PopupStreakPuzzle::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::UiBuilder::Fill(root, "Panel");
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    txtGUITitle_ = &Packs::UiBuilder::Label(panel, "Title", top, {0, -90}, {1000, 130},
                                            deps_.texts.Text(title_), 84, deps_.titleColor);
    Packs::Text& date =
        Packs::UiBuilder::Label(panel, "Date", top, {0, -220}, {1000, 90}, "", 48, style.text);
    // Both views are kept as a PeriodDateView, so Refresh and DateText need not know which period
    // the screen shows.
    if (weekly_) {
        dateView_ = &date.GetNode().AddComponent<CurrentWeekView>(deps_.clock);
    } else {
        dateView_ = &date.GetNode().AddComponent<TodayView>(deps_.clock);
    }
    // The view sends its text out instead of writing it. The captured label sits on the same node
    // as the view, so the two live equally long.
    dateView_->actionSetText.Subscribe([&date](const std::string& text) { date.SetText(text); });
    streak_ = &Packs::UiBuilder::Label(panel, "Streak", top, {0, -320}, {1000, 80}, "", 42, style.accent);
    empty_ =
        &Packs::UiBuilder::Label(panel, "Empty", top, {0, -700}, {1000, 100},
                                 deps_.texts.Text(Packs::ModeTextKeys::NothingLeftToPlay), 44, style.text);
    containerTF_ = &Packs::UiBuilder::Fill(panel, "Levels");
    Packs::Node& loading = Packs::UiBuilder::Rect(panel, "Loading", {0.5f, 0.5f}, {0, 0}, {700, 200});
    Packs::UiBuilder::Panel(loading, Packs::Color{0, 0, 0, 0.8f}, 30);
    Packs::UiBuilder::Label(loading, "Text", {0.5f, 0.5f}, {0, 0}, {660, 160},
                            deps_.texts.Text(Packs::TextKeys::Loading), 60, style.text);
    loadingView_ = &loading;
    loading.SetActive(false);
    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 80}, {400, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonBack), style, [this]() { Close(); });
}

void PopupStreakPuzzle::OnEnable() {
    Popup::OnEnable();
    // Changes made while the screen was disabled were not heard, so the indicator starts hidden
    // instead of keeping its last state.
    if (loadingView_) loadingView_->SetActive(false);
    loadingSubscription_ = deps_.IsLoadingDataPack.OnDataChanged.Scoped([this](bool loading) {
        if (loadingView_) loadingView_->SetActive(loading);
    });
}

void PopupStreakPuzzle::OnDisable() {
    loadingSubscription_.Reset();
    Popup::OnDisable();
}

bool PopupStreakPuzzle::LoadingShown() const {
    return loadingView_ && loadingView_->ActiveSelf();
}

void PopupStreakPuzzle::Open() {
    Popup::Open();
    deps_.streakLevelProcess.CalPackLevelsInfoDict();
    if (txtGUITitle_) deps_.gameViewInstance.packGroupColorSelect = deps_.titleColor;
    Refresh();
}

std::string PopupStreakPuzzle::DateText() const {
    return dateView_ ? dateView_->Text() : std::string();
}

std::string PopupStreakPuzzle::StreakText() const {
    StreakLevelProcess& process = deps_.streakLevelProcess;
    // The order of the arguments is fixed by the StreakLine text: current, longest, completed.
    return Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::StreakLine), process.StreakCurrent(),
                         process.StreakLongest(), process.StreakCompleted());
}

void PopupStreakPuzzle::Refresh() {
    // The pick of the period the clock shows now (a new day after midnight).
    levelsInfoList_ = deps_.streakLevelProcess.GetCurrentLevelsInfo();
    if (dateView_) dateView_->Refresh();
    if (streak_) streak_->SetText(StreakText());
    for (LevelInfoButton* button : buttons_) {
        // Hidden as well as destroyed, so that an old button cannot show among the new ones should
        // its removal come later.
        button->GetNode().SetActive(false);
        button->GetNode().Destroy();
    }
    buttons_.clear();
    const std::vector<StreakListRows::Row> rows =
        StreakListRows::Build(levelsInfoList_, deps_.levelScoreStore);
    const Packs::UiStyle& style = deps_.style;
    constexpr int kPerRow = 4;
    constexpr float kCell = 220;
    for (const StreakListRows::Row& row : rows) {
        const int column = row.levelIndex % kPerRow;
        const int line = row.levelIndex / kPerRow;
        const int inLine = std::min(kPerRow, static_cast<int>(rows.size()) - line * kPerRow);
        const float x = (static_cast<float>(column) - (inLine - 1) / 2.0f) * kCell;
        const float y = -520.0f - static_cast<float>(line) * kCell;
        // Made with no text and no handler; both are connected below, once the LevelInfoButton
        // exists.
        Packs::Button& button =
            Packs::UiBuilder::MakeButton(*containerTF_, Packs::Format("Level{0}", row.levelIndex),
                                         {0.5f, 1.0f}, {x, y}, {190, 190}, "", style, {});
        Packs::Node& node = button.GetNode();
        auto& info = node.AddComponent<LevelInfoButton>(
            LevelInfoButton::Deps{deps_.levelScoreStore, deps_.levelButtonColor});
        // The border is the button itself; the background a panel inside it.
        Packs::Node& inset = Packs::UiBuilder::Rect(node, "Inset", {0.5f, 0.5f}, {0, 0}, {166, 166});
        Packs::UiBuilder::Panel(inset, style.panel.WithAlpha(1.0f), 18).SetRaycastTarget(false);
        Packs::Node& bg = Packs::UiBuilder::Rect(inset, "Bg", {0.5f, 0.5f}, {0, 0}, {166, 166});
        Packs::Image& bgImage = Packs::UiBuilder::Panel(bg, Packs::Color::White(), 18);
        bgImage.SetRaycastTarget(false);
        Packs::Text* label = Packs::UiBuilder::ButtonLabel(button);
        // The two panels were added after the button's own label and would cover it; as the last
        // child it is drawn over them.
        if (label) label->GetNode().SetSiblingIndex(static_cast<int>(node.Children().size()) - 1);
        auto mark = [&](const char* name, const std::string& text, Vector2 at, Packs::Color color) {
            Packs::Text& t =
                Packs::UiBuilder::Label(node, name, {0.5f, 0.5f}, at, {180, 50}, text, 30, color);
            return &t.GetNode();
        };
        LevelInfoButton::Decorations views;
        // Passed and Perfect share one place, and so do Square and Hexa further down, so the pairs
        // are readable when LevelInfoButton shows one of each.
        views.passedViews.push_back(mark("Passed", deps_.texts.Text(Packs::TextKeys::ResultPassed), {0, -62},
                                         Packs::Color::FromHex(0xAED581)));
        views.passedPerfectViews.push_back(mark("Perfect", deps_.texts.Text(Packs::TextKeys::ResultPerfect),
                                                {0, -62}, Packs::Color::FromHex(0xFFD23F)));
        Packs::Node& play = Packs::UiBuilder::Rect(node, "ShouldPlay", {0.5f, 1.0f}, {0, 6}, {120, 14});
        Packs::UiBuilder::Panel(play, style.focus, 7).SetRaycastTarget(false);
        views.shouldPlayViews.push_back(&play);
        views.SquareView = mark("Square", "[ ]", {0, 62}, style.text);
        views.HexaView = mark("Hexa", "< >", {0, 62}, style.text);
        info.SetDecorations(std::move(views));
        auto* border = node.GetComponent<Packs::Image>();
        // The three listeners are attached before Setup, so that whatever it sends out finds the
        // widgets ready.
        info.actionSetBorderBtnColor.Subscribe([border](Packs::Color c) {
            if (border) border->SetColor(c);
        });
        // bgImage refers to the component and not to a loop variable, so the capture stays good
        // for as long as the node lives. The same holds for info in the click handler.
        info.actionSetBgBtnColor.Subscribe([&bgImage](Packs::Color c) { bgImage.SetColor(c); });
        info.actionSetLevelText.Subscribe([label](const std::string& text) {
            if (label) label->SetText(text);
        });
        info.Setup(row.levelIndex, row.shouldPlay, row.entry,
                   [this](const LevelDataInfo& e) { OpenLevel(e); });
        button.onClick.Subscribe([&info]() { info.Click(); });
        buttons_.push_back(&info);
    }
    if (empty_) empty_->GetNode().SetActive(rows.empty());
    deps_.countLevelInTimeRange.SetValue(StreakListRows::CountNotWon(rows));
}

bool PopupStreakPuzzle::OpenEntry(int index) {
    // Accepts 0 to size - 1, so an empty list refuses every index. The sign is tested first
    // because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= levelsInfoList_.size()) {
        Packs::Log::Warning("The List Has No Level {0} (It Has {1})", index, levelsInfoList_.size());
        return false;
    }
    OpenLevel(levelsInfoList_[static_cast<std::size_t>(index)]);
    // True says that the load was requested; the level itself opens in OpenLevel's callback.
    return true;
}

void PopupStreakPuzzle::OpenLevel(const LevelDataInfo& entry) {
    // Once a load has completed, later choices skip the indicator.
    if (!alreadyLoadCompleted_) deps_.IsLoadingDataPack.SetValue(true);
    // The callback may run after this screen is gone. alive_ dies with the screen, so the weak
    // pointer tells, and it has to be tested before any member is touched.
    std::weak_ptr<int> alive = alive_;
    // Copied because entry may refer into levelsInfoList_, which a Refresh during the load would
    // replace.
    const std::string id = entry.id;
    deps_.streakLevelProcess.GetLevelsByLevelsInfo(levelsInfoList_,
                                                   [this, alive, id](const std::vector<LevelData>& levels) {
                                                       if (alive.expired()) return;
                                                       deps_.IsLoadingDataPack.SetValue(false);
                                                       alreadyLoadCompleted_ = true;
                                                       // The board has to be in place before one of its
                                                       // levels is opened by id.
                                                       deps_.gameViewInstance.ChooseModeBoard(mode_, levels);
                                                       deps_.gameViewInstance.OpenLevelOfBoard(id);
                                                       // The player may have closed the screen during the
                                                       // load; the level opens all the same, and the second
                                                       // close is skipped.
                                                       if (Showing()) Close();
                                                   });
}

}  // namespace GameComponents
