/*
 * Shows the current score answer as a global or a country ranking, with the player's own row below
 * the list. Awake builds all the nodes once, and Refresh fills them from the CloudScoreManager's
 * answer for the chosen tab. While the popup is enabled, changes of the cached data and the end of
 * a load trigger Refresh, as do the tab buttons. The popup starts no request itself; it reads what
 * the manager holds and follows the loading flag.
 */
#include "leaderboard/popup_leader_board.h"

#include "core/text_keys.h"
#include "engine/node.h"

namespace GameComponents {

// Rows are created up front and hidden, so Refresh only fills or hides them. The member pointers
// set here are null until this has run, which is why several methods test them.
void PopupLeaderBoard::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.6f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1860});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    title_ = &Packs::UiBuilder::Label(panel, "Title", top, {0, -70}, {900, 110}, "", 76, style.text);

    auto& global = Packs::UiBuilder::MakeButton(panel, "TabGlobal", top, {-230, -190}, {420, 100},
                                                deps_.texts.Text(Packs::TextKeys::LeaderboardGlobal), style,
                                                [this]() { TriggerClickGlobal(); });
    imageTabGlobal_ = global.GetNode().GetComponent<Packs::Image>();
    auto& country = Packs::UiBuilder::MakeButton(panel, "TabCountry", top, {230, -190}, {420, 100},
                                                 deps_.texts.Text(Packs::TextKeys::LeaderboardCountry), style,
                                                 [this]() { TriggerClickCountry(); });
    imageTabCountry_ = country.GetNode().GetComponent<Packs::Image>();

    Packs::Node& list = Packs::UiBuilder::Rect(panel, "List", top, {0, -380}, {920, 1080});
    for (int i = 0; i < kRows; ++i) {
        // Rows are 96 high at steps of 108, which leaves gaps of 12; row 2 sits at -216. The
        // list's height of 1080 has room for ten such steps.
        TopRankView& row = TopRankView::Build(list, "Row" + std::to_string(i), {0, -i * 108.0f}, 920, 96,
                                              deps_.userRankUiStore);
        row.GetNode().SetActive(false);
        rows_.push_back(&row);
    }
    empty_ = &Packs::UiBuilder::Label(list, "Empty", {0.5f, 0.5f}, {0, 0}, {880, 300},
                                      deps_.texts.Text(Packs::TextKeys::LeaderboardEmpty), 52, style.text);
    empty_->SetWrap(true);
    // SetEmptyText may have been called before the label existed; its text then replaces the
    // default here.
    if (!emptyText_.empty()) empty_->SetText(emptyText_);
    Packs::Node& mine = Packs::UiBuilder::Rect(panel, "Mine", top, {0, -1475}, {920, 110});
    myRankView_ = &MyRankView::Build(mine, {0, 0}, 920, 110, deps_.userRankUiStore,
                                     deps_.texts.Text(Packs::TextKeys::YouWord));
    // Editing is only announced through the event; whoever subscribes to it decides what opens.
    myRankView_->EditAction = [this]() { EditMyInfoEvent.Raise(); };
    myRankView_->GetNode().SetActive(false);

    editButton_ =
        &Packs::UiBuilder::MakeButton(panel, "Edit", top, {-230, -1640}, {420, 120},
                                      deps_.texts.Text(Packs::TextKeys::ButtonEditProfile), style, [this]() {
                                          // Goes through the player's row, so this button and the
                                          // row's own edit control end in the same EditAction.
                                          if (myRankView_) myRankView_->TriggerClickEdit();
                                      });
    Packs::UiBuilder::MakeButton(panel, "Close", top, {230, -1640}, {420, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonClose), style,
                                 [this]() { Close(); });

    Packs::Node& loading = Packs::UiBuilder::Rect(panel, "Loading", {0.5f, 0.5f}, {0, 0}, {600, 160});
    Packs::UiBuilder::Panel(loading, Packs::Color::FromHex(0x000000, 0.75f), 30);
    Packs::UiBuilder::Label(loading, "Text", {0.5f, 0.5f}, {0, 0}, {560, 140},
                            deps_.texts.Text(Packs::TextKeys::LeaderboardLoading), 56, style.text);
    loadingView_ = &loading;
    loading.SetActive(false);
}

// Subscribes first and then draws the present state by hand, since the events report only later
// changes. Each opening starts on the global tab.
void PopupLeaderBoard::OnEnable() {
    Popup::OnEnable();
    cacheSub_ = deps_.dataRankCached.OnDataChanged.Scoped([this](const std::string&) { Refresh(); });
    // A reply equal to the cached text changes no cache: redraw when the request ends as well.
    loadingSub_ = deps_.IsLoadingData.OnDataChanged.Scoped([this](bool loading) {
        ShowLoading(loading);
        if (!loading) Refresh();
    });
    // A load may already be under way when the popup opens, so the flag is read directly as well.
    ShowLoading(deps_.IsLoadingData.Value());
    tabIndex_ = 0;
    Refresh();
}

void PopupLeaderBoard::OnDisable() {
    // Assigning empty subscriptions drops the old ones, so a disabled popup no longer redraws on
    // data changes.
    cacheSub_ = {};
    loadingSub_ = {};
    Popup::OnDisable();
}

void PopupLeaderBoard::ShowLoading(bool loading) {
    if (loadingView_) loadingView_->SetActive(loading);
}

void PopupLeaderBoard::SetEmptyText(const std::string& text) {
    // Kept as well as applied, so that Awake can use it if the label is not built yet.
    emptyText_ = text;
    if (empty_) empty_->SetText(text);
}

void PopupLeaderBoard::TriggerClickGlobal() {
    tabIndex_ = 0;
    Refresh();
}

void PopupLeaderBoard::TriggerClickCountry() {
    tabIndex_ = 1;
    Refresh();
}

// Redraws everything for the current tab and can be called at any time after Awake. It raises
// TopTitleEvent on each such call, even when the tab is the same, so subscribers must cope with
// repeats.
void PopupLeaderBoard::Refresh() {
    // The tab image stands for the whole built view: before Awake there is nothing to draw into.
    if (!imageTabGlobal_) return;
    imageTabGlobal_->SetColor(tabIndex_ == 0 ? colorTabActive : colorTabInActive);
    imageTabCountry_->SetColor(tabIndex_ == 1 ? colorTabActive : colorTabInActive);
    const std::string title = deps_.texts.Text(tabIndex_ == 0 ? Packs::TextKeys::LeaderboardGlobal
                                                              : Packs::TextKeys::LeaderboardCountry);
    title_->SetText(title);
    TopTitleEvent.Raise(title);
    const auto& answer = deps_.cloudScoreManager.CurrentTopScoreData();
    // The empty text stands for a missing answer, not for an answer whose list has no entries.
    empty_->GetNode().SetActive(!answer);
    if (!answer) return;
    // The list and the player's entry are chosen by the same tab, so the marked row and the row
    // below belong to the same ranking.
    const std::vector<ScoreData>& list = tabIndex_ == 0 ? answer->tops : answer->tops_country;
    const std::optional<ScoreData>& me = tabIndex_ == 0 ? answer->user : answer->user_country;
    // Runs over the rows, not the entries: with 7 entries rows 0 to 6 are filled and the rest
    // hidden, while entries beyond the last row are not drawn.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i < list.size()) {
            rows_[i]->Setup(list[i], me && list[i].name == me->name);
        } else {
            rows_[i]->GetNode().SetActive(false);
        }
    }
    if (me) {
        myRankView_->Setup(*me);
    } else {
        // Without a player entry the row is hidden, so it cannot keep showing the one from the
        // other tab.
        myRankView_->GetNode().SetActive(false);
    }
}

// Returns pointers to the popup's own rows in list order; the caller must not keep them beyond the
// popup's nodes.
std::vector<const TopRankView*> PopupLeaderBoard::ShownRows() const {
    std::vector<const TopRankView*> out;
    for (const TopRankView* row : rows_)
        if (row->GetNode().ActiveSelf()) out.push_back(row);
    return out;
}

// Gives null both before the row is built and while it is hidden.
const MyRankView* PopupLeaderBoard::ShownMyRank() const {
    return myRankView_ && myRankView_->GetNode().ActiveSelf() ? myRankView_ : nullptr;
}

bool PopupLeaderBoard::LoadingShown() const {
    return loadingView_ && loadingView_->ActiveSelf();
}

}  // namespace GameComponents
