/*
 * Builds the level screen once in Awake and refills it for each pack. Opening stores the pack, and
 * UpdateView asks it for its level groups, merges them into boards and fills one pooled PageView
 * per board inside a snapping scroll. Page indexes refer to the list Pages() returns, not to
 * sibling positions. The snap callback records the current one in lastPageIndex_, which the
 * arrows, the page count and the relayout after a resize read. Pages must be filled and laid out
 * before a snap, so the jump to the page being played waits a few updates.
 */
#include "screens/selection/popup_select_level.h"

#include <algorithm>

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"

namespace GameComponents {

using Packs::Node;
using Packs::Vector2;

namespace {

constexpr float kHeader = 250;  // pack name and page count
constexpr float kFooter = 200;  // back button
constexpr float kSideButton = 110;
constexpr float kPageTitle = 90;

// Makes a child that fills its parent minus the four margins. For the pager the margins are 130,
// 130, 250 and 200: the size delta is (-260, -450), and the centre moves by (0, -25) because the
// header is taller than the footer.
Node& Stretched(Node& parent, const std::string& name, float left, float right, float top, float bottom) {
    Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<Packs::RectTransform>();
    rect.Stretch();
    rect.SetSizeDelta({-(left + right), -(top + bottom)});
    rect.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return node;
}

// The three layers of a button face: border colour, a dark inset and a faint tint over it.
void Face(Node& parent, const std::string& name, Packs::Shape outer, Packs::Shape inner,
          const Packs::UiStyle& style, LevelButton& button, float inset) {
    Node& face = Stretched(parent, name, 0, 0, 0, 0);
    button.borderGraphics.push_back(&face.AddComponent<Packs::Image>(outer));
    Node& dark = Stretched(face, "Inner", inset, inset, inset, inset);
    dark.AddComponent<Packs::Image>(inner, style.panel.WithAlpha(1.0f));
    Node& tint = Stretched(face, "Tint", inset, inset, inset, inset);
    button.bgGraphics.push_back(&tint.AddComponent<Packs::Image>(inner));
    // The play-next level is filled with its colour.
    Node& next = Stretched(face, "PlayNext", inset, inset, inset, inset);
    // Put in borderGraphics as well, so the fill is in the same list as the border, while
    // shouldPlayViews holds the node itself.
    button.borderGraphics.push_back(&next.AddComponent<Packs::Image>(inner));
    button.shouldPlayViews.push_back(&next);
    // The name chooses which face pointer is set; a name other than "Square" ends up in HexaView,
    // so renaming the node changes the wiring.
    if (name == "Square") {
        button.SquareView = &face;
    } else {
        button.HexaView = &face;
    }
}

}  // namespace

// Builds the whole tree in code. The order matters: PageView takes references to the level button,
// grid and title, so these are made first, and both templates are switched off once complete.
void PopupSelectLevel::Awake() {
    Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Node& panel = Packs::UiBuilder::Fill(root, "Panel");
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    bgPopup = nullptr;
    const Vector2 top{0.5f, 1.0f};
    packName_ = &Packs::UiBuilder::Label(panel, "PackName", top, {0, -40}, {1000, 110}, "", 72, style.text);
    pageCount_ =
        &Packs::UiBuilder::Label(panel, "PageCount", top, {0, -150}, {1000, 80}, "", 46, style.accent);

    // The pager: a masked viewport, content laid out left to right, a snapping scroll.
    Node& viewport = Stretched(panel, "Pages", kSideButton + 20, kSideButton + 20, kHeader, kFooter);
    viewport.AddComponent<Packs::RectMask>();
    Node& content = viewport.CreateChild("Content");
    auto& contentRect = content.AddComponent<Packs::RectTransform>();
    contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The left-middle pivot lets the content grow to the right when LayoutPages widens it, leaving
    // its left edge where it is.
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetSizeDelta({100, 100});
    contentRect.SetAnchoredPosition({0, 0});
    pageViewStore_ = &content;
    scroll_ = &viewport.AddComponent<Packs::ScrollRect>();
    scroll_->SetContent(&contentRect);
    scroll_->SetViewport(viewport.GetComponent<Packs::RectTransform>());
    scroll_->SetHorizontal(true);
    scroll_->SetVertical(false);
    snapScrollRect_ = &viewport.AddComponent<Packs::SnapScrollRect>(*scroll_);
    snapScrollRect_->onSnapToTarget.Add([this](Node& target) { OnSnappedToTarget(target); });

    // The page template: a title over a grid area, with the level button template inside.
    Node& page = content.CreateChild("PageView");
    auto& pageRect = page.AddComponent<Packs::RectTransform>();
    // Anchored to the content's left edge but placed by its own centre; LayoutPages relies on this
    // when it adds half a page to each position.
    pageRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pageRect.SetPivot({0.5f, 0.5f});
    Packs::Text& pageTitle =
        Packs::UiBuilder::Label(page, "Title", top, {0, 0}, {900, kPageTitle}, "", 52, style.text);
    // The top margin of 100 leaves room for the 90 high title and a gap of 10.
    Node& grid = Stretched(page, "Grid", 0, 0, kPageTitle + 10, 0);

    Node& buttonNode = grid.CreateChild("LevelButton");
    auto& buttonRect = buttonNode.AddComponent<Packs::RectTransform>();
    buttonRect.SetSizeDelta({150, 150});
    auto& level = buttonNode.AddComponent<LevelButton>(
        LevelButton::Deps{deps_.levelScoreStore, deps_.levelButtonColor});
    // Taps land on an invisible full-size image; the faces draw the look.
    buttonNode.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color(0, 0, 0, 0));
    buttonNode.AddComponent<Packs::Button>();
    Face(buttonNode, "Square", Packs::Shape::RoundedRect(26), Packs::Shape::RoundedRect(20), style, level, 7);
    Face(buttonNode, "Hexa", Packs::Shape::Hexagon(), Packs::Shape::Hexagon(), style, level, 8);
    Node& number = Stretched(buttonNode, "Number", 0, 0, 0, 0);
    level.levelTexts.push_back(&number.AddComponent<Packs::Text>("", 60, style.text));
    // Result marks at the lower right: white when passed, gold when perfect.
    Node& passed = Packs::UiBuilder::Rect(buttonNode, "Passed", {1, 0}, {-6, 6}, {40, 40});
    passed.AddComponent<Packs::Image>(Packs::Shape::Circle(), Packs::Color::White());
    level.passedViews.push_back(&passed);
    Node& perfect = Packs::UiBuilder::Rect(buttonNode, "Perfect", {1, 0}, {-6, 6}, {44, 44});
    perfect.AddComponent<Packs::Image>(Packs::Shape::Circle(), style.focus);
    Node& perfectCore = Packs::UiBuilder::Rect(perfect, "Core", {0.5f, 0.5f}, {0, 0}, {18, 18});
    perfectCore.AddComponent<Packs::Image>(Packs::Shape::Circle(), Packs::Color::White());
    level.passedPerfectViews.push_back(&perfect);
    buttonNode.SetActive(false);
    pageViewTemplate_ = &page.AddComponent<PageView>(PageView::Deps{level, grid, pageTitle});
    page.SetActive(false);

    const Vector2 middle{0.0f, 0.5f};
    // The vertical offset of -25 is the same shift the viewport gets from its margins, so the
    // arrows line up with the middle of the pages.
    previousPage_ = &Packs::UiBuilder::MakeButton(
        panel, "PreviousPage", middle, {10, (kFooter - kHeader) * 0.5f}, {kSideButton, 180},
        T(Packs::TextKeys::ButtonPrevious), style, [this]() { ShowPage(lastPageIndex_ - 1); });
    nextPage_ = &Packs::UiBuilder::MakeButton(
        panel, "NextPage", {1.0f, 0.5f}, {-10, (kFooter - kHeader) * 0.5f}, {kSideButton, 180},
        T(Packs::TextKeys::ButtonNext), style, [this]() { ShowPage(lastPageIndex_ + 1); });
    Packs::UiBuilder::MakeButton(panel, "Back", {0.5f, 0.0f}, {0, 50}, {420, 120},
                                 T(Packs::TextKeys::ButtonBack), style, [this]() { Close(); });
}

void PopupSelectLevel::Open(LevelDataObject& targetData, Packs::Color packGroupColor) {
    // Set before OnOpen runs, because UpdateView reads the pack from here and does nothing while
    // it is null.
    targetData_ = &targetData;
    deps_.gameViewInstance.packGroupColorSelect = packGroupColor;
    packSelectEvent.Invoke("pack:" + targetData.IdPackString());
    // A screen that is already showing is refilled in place instead of being opened a second time.
    if (Showing()) {
        OnOpen();
        return;
    }
    Open();
}

void PopupSelectLevel::Open() {
    Popup::Open();
}

void PopupSelectLevel::OnOpen() {
    UpdateView();
    // Once the pages are laid out: two frames and the end of a third.
    snapFramesLeft_ = 3;
}

// Counts 3, 2, 1: the third update after OnOpen reaches 0, snaps once and parks the counter at -1.
// Opening again before that restarts the count.
void PopupSelectLevel::Update(float /*deltaTime*/) {
    if (snapFramesLeft_ > 0 && --snapFramesLeft_ == 0) {
        snapFramesLeft_ = -1;
        TrySnapToNewPage();
    }
}

void PopupSelectLevel::LateUpdate(float /*deltaTime*/) {
    const auto* rect = scroll_ ? scroll_->Viewport() : nullptr;
    if (!rect) return;
    const Vector2 size = rect->Size();
    // LayoutPages stores the new size, so this runs once per size change and not each frame. Page
    // positions are multiples of the viewport width, so the scroll must be put back on the current
    // page, without animation.
    if (size.x != laidOutSize_.x || size.y != laidOutSize_.y) {
        LayoutPages();
        std::vector<PageView*> pages = Pages();
        if (!pages.empty() && snapScrollRect_) {
            const int index = std::clamp(lastPageIndex_, 0, static_cast<int>(pages.size()) - 1);
            snapScrollRect_->SnapTo(pages[static_cast<std::size_t>(index)]->GetNode(), false);
        }
    }
    // The count is taken again each frame because a refill changes the number of pages. With no
    // pages and index 0 the tests are 0 > 0 and 0 < -1, so both arrows are disabled.
    const int count = static_cast<int>(Pages().size());
    if (previousPage_) Packs::UiBuilder::SetButtonEnabled(*previousPage_, lastPageIndex_ > 0, deps_.style);
    if (nextPage_) Packs::UiBuilder::SetButtonEnabled(*nextPage_, lastPageIndex_ < count - 1, deps_.style);
}

// Requests the pack's groups and rebuilds the pages in the callback. Until that runs, the pages
// shown before stay as they are.
void PopupSelectLevel::UpdateView() {
    if (!targetData_) return;
    const int generation = ++generation_;
    LevelDataObject* pack = targetData_;
    pack->GetGroupLevelData([this, generation, pack](const LevelGroups& groups) {
        // Each call takes a new number, so a callback from an earlier request, or for a pack no
        // longer selected, is dropped before it touches the pages.
        if (generation != generation_ || pack != targetData_) return;
        if (pageViewTemplate_) pageViewTemplate_->GetNode().SetActive(false);
        // Hides the pages in use so that Pages() stops counting them; GeneratePage then takes
        // pages from the same pool.
        pooler_.InActiveAll();
        if (packName_) packName_->SetText(pack->NamePack());
        // Cleared before the pages are made, since GeneratePage only searches while it is empty.
        idLevelShouldPlay_.clear();
        // Boards by page id, ascending.
        GameViewInstance::Boards ordered;
        for (const LevelGroup& group : groups) {
            // Groups with the same idPage share one board: groups with pages 2, 1, 2 give two
            // pages, board 1 and then board 2 with the levels of both its groups.
            std::vector<LevelData>& levels = ordered[group.idPage];
            for (const LevelData* level : group.levels) levels.push_back(*level);
        }
        for (const auto& [idPage, levels] : ordered) GeneratePage(levels);
        // Kept for OpenLevel, which passes the boards to the session on a tap. The move comes
        // after the loop because GeneratePage still reads from the local map.
        boards_ = std::move(ordered);
        lastPageIndex_ = 0;
        // Must come before the snap below, which needs the new pages in their places.
        LayoutPages();
        // The content may still be scrolled to a page of the pack shown before: start on the first.
        std::vector<PageView*> pages = Pages();
        if (!pages.empty() && snapScrollRect_) snapScrollRect_->SnapTo(pages.front()->GetNode(), false);
        UpdatePageCount();
    });
}

// Adds one page for a board. The search for the play-next level carries over from page to page: if
// the first board is done and the second has results for two levels, the third level of the second
// is chosen and later boards skip the search. With a result for each level the id stays empty.
void PopupSelectLevel::GeneratePage(const std::vector<LevelData>& levels) {
    if (idLevelShouldPlay_.empty()) {
        for (const LevelData& level : levels) {
            if (deps_.levelScoreStore.GetLevelScore(level.id) == PassedEnum::None) {
                idLevelShouldPlay_ = level.id;
                break;
            }
        }
    }
    PageView* page = pooler_.GetObj(pageViewTemplate_, *pageViewStore_);
    if (!page) return;
    // A reused page keeps its old place among the siblings. Moving it to the end makes sibling
    // order equal board order, which Pages() and LayoutPages depend on.
    page->GetNode().SetAsLastSibling();
    page->Setup(deps_.gameViewInstance.TitleGroupLevels(levels), idLevelShouldPlay_, levels,
                [this](const LevelData& level) { OpenLevel(level); });
}

void PopupSelectLevel::OpenLevel(const LevelData& level) {
    if (!targetData_) return;
    GameViewInstance& session = deps_.gameViewInstance;
    // A refused board ends the tap here, before the play mode is touched. The screen closes only
    // if the level then opens.
    if (!session.ChooseBoard(targetData_, boards_, level.idPage)) return;
    session.SetFreePlayMode();
    if (session.OpenLevelOfBoard(level.id)) Close();
}

// Builds a fresh list on each call, in sibling order. An index into it holds only until the next
// refill.
std::vector<PageView*> PopupSelectLevel::Pages() const {
    std::vector<PageView*> out;
    if (!pageViewStore_) return out;
    for (const auto& child : pageViewStore_->Children()) {
        // Skips the hidden page template and the pooled pages not in use, which are children of
        // the same node.
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        if (auto* page = child->GetComponent<PageView>()) out.push_back(page);
    }
    return out;
}

// Gives each page the viewport's size and sets them side by side. With a viewport 800 wide and 3
// pages the content is 2400 wide and the page centres lie at 400, 1200 and 2000.
void PopupSelectLevel::LayoutPages() {
    const auto* viewport = scroll_ ? scroll_->Viewport() : nullptr;
    if (!viewport) return;
    const Vector2 size = viewport->Size();
    laidOutSize_ = size;
    std::vector<PageView*> pages = Pages();
    auto* content = pageViewStore_->GetComponent<Packs::RectTransform>();
    // Counts at least one page, so an empty screen keeps a content as wide as the viewport instead
    // of zero.
    content->SetSizeDelta({size.x * static_cast<float>(std::max<std::size_t>(1, pages.size())), size.y});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* rect = pages[i]->GetNode().GetComponent<Packs::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({size.x * (static_cast<float>(i) + 0.5f), 0});
        pages[i]->TitleText().GetNode().GetComponent<Packs::RectTransform>()->SetSizeDelta(
            {size.x, kPageTitle});
        // Comes after the page is resized, because the grid stretches with the page and Layout
        // reads the grid's size.
        pages[i]->Layout();
    }
}

// Finds the page with the level being played and moves on by one if that page is done. With 3
// pages, a finished page 1 gives 2, a finished page 2 gives -1, and an unfinished page gives its
// own index.
int PopupSelectLevel::TargetPageIndex() const {
    const std::vector<PageView*> pages = Pages();
    if (pages.size() <= 1 || pages.front()->CurrentLevels().empty()) return -1;
    const std::string playing =
        deps_.levelScoreStore.IdLevelPlayingOfPack(pages.front()->CurrentLevels().front().packId);
    // No level recorded for the pack means starting on the first page.
    if (playing.empty()) return 0;
    // Stays 0 if the recorded level is on none of the pages; the check for a finished page then
    // applies to the first one.
    int target = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::vector<LevelData>& levels = pages[i]->CurrentLevels();
        if (std::any_of(levels.begin(), levels.end(), [&](const LevelData& l) { return l.id == playing; })) {
            target = static_cast<int>(i);
            break;
        }
    }
    const std::vector<LevelData>& levels = pages[static_cast<std::size_t>(target)]->CurrentLevels();
    const bool allDone = std::all_of(levels.begin(), levels.end(), [&](const LevelData& l) {
        return deps_.levelScoreStore.GetLevelScore(l.id) != PassedEnum::None;
    });
    if (allDone) {
        if (target == static_cast<int>(pages.size()) - 1) return -1;
        ++target;
    }
    return target;
}

void PopupSelectLevel::TrySnapToNewPage() {
    const int target = TargetPageIndex();
    if (target >= 0) ShowPage(target);
}

void PopupSelectLevel::ShowPage(int index, bool animate) {
    const std::vector<PageView*> pages = Pages();
    if (pages.empty() || !snapScrollRect_) return;
    // A step past either end becomes the end page, so the arrow callbacks can pass lastPageIndex_
    // - 1 or + 1 unchecked.
    index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    snapScrollRect_->SnapTo(pages[static_cast<std::size_t>(index)]->GetNode(), animate);
}

void PopupSelectLevel::OnSnappedToTarget(Node& target) {
    // The index among the active pages: the pool keeps the pages a pack with more boards left
    // behind, hidden, among them, so the sibling index does not count boards.
    const std::vector<PageView*> pages = Pages();
    // A target that is not an active page leaves lastPageIndex_ as it was; the count text is
    // rewritten either way.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (&pages[i]->GetNode() == &target) {
            lastPageIndex_ = static_cast<int>(i);
            break;
        }
    }
    UpdatePageCount();
}

void PopupSelectLevel::UpdatePageCount() {
    if (!pageCount_) return;
    const int count = static_cast<int>(Pages().size());
    // The index starts at 0 but the text at 1: index 0 of 4 pages is passed on as 1 and 4. Without
    // pages the text is blank.
    pageCount_->SetText(count > 0
                            ? Packs::Format(T(Packs::TextKeys::BoardOfBoards), lastPageIndex_ + 1, count)
                            : std::string());
}

const std::string& PopupSelectLevel::PackNameText() const {
    // Static because the function returns a reference, which must outlive the call when the label
    // does not exist yet.
    static const std::string empty;
    return packName_ ? packName_->GetText() : empty;
}

const std::string& PopupSelectLevel::PageCountText() const {
    static const std::string empty;
    return pageCount_ ? pageCount_->GetText() : empty;
}

// Searches the active pages only, so a button left in a hidden pooled page is not found.
LevelButton* PopupSelectLevel::ButtonOf(const std::string& levelId) const {
    for (PageView* page : Pages()) {
        for (LevelButton* button : page->Buttons()) {
            if (button->Level().id == levelId) return button;
        }
    }
    return nullptr;
}

// Prefers the play-next button, wherever its page is; otherwise takes the first button of the
// current page. Returns nullptr when there is no page or that page has no buttons.
Packs::Button* PopupSelectLevel::FirstFocus() {
    if (LevelButton* next = ButtonOf(idLevelShouldPlay_)) return next->GetButton();
    const std::vector<PageView*> pages = Pages();
    if (pages.empty()) return nullptr;
    const int index = std::clamp(lastPageIndex_, 0, static_cast<int>(pages.size()) - 1);
    const std::vector<LevelButton*> buttons = pages[static_cast<std::size_t>(index)]->Buttons();
    return buttons.empty() ? nullptr : buttons.front()->GetButton();
}

void PopupSelectLevel::OnFocusMoved(Packs::Button& button) {
    const std::vector<PageView*> pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (LevelButton* level : pages[i]->Buttons()) {
            // Scrolls only when the focused button lies on another page; moves within the current
            // page, or to a button outside the grids such as an arrow, do nothing.
            if (level->GetButton() == &button && static_cast<int>(i) != lastPageIndex_) {
                ShowPage(static_cast<int>(i));
                return;
            }
        }
    }
}

}  // namespace GameComponents
