/*
 * Builds the themes panel, then keeps it in step with the open page and the shape of the screen.
 * Awake creates the title, tabs, pages and subscriptions once; OnOpen and the tabs lead to
 * UpdateView, which rebuilds the chosen page and hides the rest. The open page lives in
 * idPagerActive, which the title component watches by itself. A tile's choice goes into the stores
 * and values the popup was given, not into the popup. LateUpdate compares the screen's sides and
 * calls Layout when the orientation flips.
 */
#include "screens/menu/popup_themes.h"

#include <algorithm>

#include "core/text_keys.h"
#include "engine/engine.h"
#include "engine/grid_layout_group.h"
#include "engine/image.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

constexpr float kGap = 20;
constexpr float kTitleY = -36;
constexpr float kTabsY = -150;
constexpr float kPagesTop = 270;
constexpr float kPagesBottom = 160;

// Tiles plus the gaps between them, with none at the outer edges: 3 columns give 3 * 270 + 2 * 20
// = 850 and 6 give 1720, which fit the panel widths of 1000 and 1760.
float GridWidth(int columns) {
    return static_cast<float>(columns) * ThemeItemBuilder::kTileWidth +
           static_cast<float>(columns - 1) * kGap;
}

}  // namespace

void PopupThemes::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& s = deps_.style;
    const Packs::ITextSource& t = deps_.texts;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, s.dim, 0);
    panel_ = &Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1560});
    Packs::UiBuilder::Panel(*panel_, s.panel.WithAlpha(1.0f), s.panelCornerRadius);
    bgPopup = panel_;
    Packs::Node& panel = *panel_;
    const Vector2 top{0.5f, 1.0f};

    // The title names the open page, on a background that fits it.
    Packs::Node& titleBack = Packs::UiBuilder::Rect(panel, "Title", top, {0, kTitleY}, {400, 96});
    Packs::UiBuilder::Panel(titleBack, s.panelRaised, 48);
    Packs::Text& title = Packs::UiBuilder::Label(titleBack, "Text", {0.5f, 0.5f}, {0, 0}, {900, 90}, "",
                                                 s.headingSize, s.text);
    auto& wrap = titleBack.AddComponent<Packs::BackgroundWrapText>(
        title, *titleBack.GetComponent<Packs::RectTransform>());

    // The order must match the page branches below, since index i picks the tab, the title and the
    // page alike.
    const Packs::TextKey pageKeys[kPageCount] = {Packs::TextKeys::ThemesPageDots,
                                                 Packs::TextKeys::ThemesPageBorders,
                                                 Packs::TextKeys::ThemesPageBackgrounds};
    tabsRow_ = &Packs::UiBuilder::Rect(panel, "Tabs", top, {0, kTabsY}, {3 * 290 + 2 * kGap, 100});
    std::vector<std::string> titles;
    for (int i = 0; i < kPageCount; ++i) {
        titles.push_back(t.Text(pageKeys[i]));
        // Subtracting 1 from i centres the middle tab: the three sit at x = -310, 0 and 310 and
        // fill the row's 910 units.
        Packs::Button& button =
            Packs::UiBuilder::MakeButton(*tabsRow_, "Tab" + std::to_string(i), {0.5f, 0.5f},
                                         {(static_cast<float>(i) - 1) * (290 + kGap), 0}, {290, 100},
                                         titles.back(), s, [this, i]() { SelectPage(i); });
        if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(button)) label->SetFontSize(s.smallSize + 2);
        tabs_.push_back(&button.GetNode().AddComponent<BtnTab>(
            i, *button.GetNode().GetComponent<Packs::Image>(), s.button, s.accent));
    }
    // Added after the loop because it takes the finished list of titles; the title label was
    // created empty and gets its text from here.
    root.AddComponent<ViewPagers>(
        ViewPagers::Deps{deps_.idPagerActive, wrap, titles, {s.text, s.text, s.text}});

    // One page node per catalogue, each with its grid of tiles.
    for (int i = 0; i < kPageCount; ++i) {
        Packs::Node& page = Packs::UiBuilder::Fill(panel, "Page" + std::to_string(i));
        Packs::Node& grid = Packs::UiBuilder::Rect(page, "Grid", top, {0, -kPagesTop}, {GridWidth(3), 900});
        auto& layout = grid.AddComponent<Packs::GridLayoutGroup>();
        layout.SetCellSize({ThemeItemBuilder::kTileWidth, ThemeItemBuilder::kTileHeight});
        layout.SetSpacing({kGap, kGap});
        containers_.push_back(&grid);
        if (i == 0) {
            dots_ = &page.AddComponent<DotThemesView>(DotThemesView::Deps{
                grid, deps_.stores.dotSelectThemeStore, deps_.values.CurrentDotsThemeStore, s});
            pages_.push_back(dots_);
        } else if (i == 1) {
            borders_ = &page.AddComponent<LineThemesView>(LineThemesView::Deps{
                grid, deps_.stores.colorBorderStore, deps_.values.currentBorderColorCellIndex, t, s});
            pages_.push_back(borders_);
        } else {
            backgrounds_ = &page.AddComponent<BackgroundThemesView>(BackgroundThemesView::Deps{
                grid, deps_.stores.backgroundThemeStore, deps_.values.currentBackgroundThemeIndex, s});
            backgrounds_->defaultColor = s.button;
            pages_.push_back(backgrounds_);
        }
    }
    // The choices, applied to the board at once through the values it follows.
    dots_->selectLineEvent.Subscribe(
        [this](const std::string& name) { deps_.stores.dotSelectThemeStore.SetupThemeParams(name); });
    // Border colours and backgrounds are chosen by index and set directly, while a dot theme is
    // chosen by name and goes through its store.
    borders_->selectLineEvent.Subscribe(
        [this](int index) { deps_.values.currentBorderColorCellIndex.SetValue(index); });
    backgrounds_->selectThemeEvent.Subscribe(
        [this](int index) { deps_.values.currentBackgroundThemeIndex.SetValue(index); });

    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 36}, {360, s.buttonHeight - 20},
                                 t.Text(Packs::TextKeys::ButtonClose), s, [this]() { Close(); });
    // Gives the panel and grids a portrait size at once; LateUpdate switches to landscape if the
    // screen is wider than tall.
    Layout(false);
}

// A stored page outside 0..2 is clamped for display but not written back: a stored 7 opens page 2.
// ViewPagers clamps the same way, so title and page agree.
void PopupThemes::OnOpen() {
    UpdateView(std::clamp(deps_.idPagerActive.Value(), 0, kPageCount - 1));
}

void PopupThemes::SelectPage(int index) {
    index = std::clamp(index, 0, kPageCount - 1);
    deps_.idPagerActive.SetValue(index);
    UpdateView(index);
}

// Only the shown page is rebuilt; the others are just hidden until they are selected. Both callers
// here clamp first, as an index outside the list would hide every page.
void PopupThemes::UpdateView(int indexSelected) {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (i == indexSelected) {
            pages_[static_cast<std::size_t>(i)]->Active();
            pages_[static_cast<std::size_t>(i)]->UpdateView();
        } else {
            pages_[static_cast<std::size_t>(i)]->Inactive();
        }
    }
    for (BtnTab* tab : tabs_) tab->RefreshView(indexSelected);
}

void PopupThemes::Layout(bool landscape) {
    landscape_ = landscape;
    laidOut_ = true;
    // Portrait: a tall panel with three tiles a row; landscape: a wide one with six.
    const Vector2 size = landscape ? Vector2{1760, 1020} : Vector2{1000, 1560};
    const int columns = landscape ? 6 : 3;
    if (auto* rect = panel_->GetComponent<Packs::RectTransform>()) rect->SetSizeDelta(size);
    // Hidden pages' grids are resized too, so a tab opened later already has the right columns.
    // The height is what the panel leaves: 1560 - 270 - 160 = 1130 in portrait, 590 in landscape.
    for (Packs::Node* grid : containers_) {
        if (auto* rect = grid->GetComponent<Packs::RectTransform>()) {
            rect->SetSizeDelta({GridWidth(columns), size.y - kPagesTop - kPagesBottom});
            rect->SetAnchoredPosition({0, -kPagesTop});
        }
        if (auto* layout = grid->GetComponent<Packs::GridLayoutGroup>()) {
            layout->SetColumns(columns);
            layout->ApplyLayout();
        }
    }
}

void PopupThemes::LateUpdate(float /*deltaTime*/) {
    if (Packs::Engine* engine = GetEngine()) {
        const Vector2 size = engine->GetScreen().size;
        // A square screen counts as portrait. Layout runs only when the orientation differs from
        // the last one applied, not on each frame.
        const bool landscape = size.x > size.y;
        if (!laidOut_ || landscape != landscape_) Layout(landscape);
    }
}

}  // namespace GameComponents
