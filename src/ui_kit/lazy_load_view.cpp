/*
 * Keeps alive the list items whose rectangles overlap both the viewport and the canvas's visible
 * area. SetupWith stores the count and callback and sizes the content, then a task waits for the
 * end of the frame before the first update. An update first releases items that left the view,
 * then grows the shown range outwards from one seed index. The map from index to item is the
 * shared state: its lowest key becomes that seed, so hiding has to run before showing.
 */
#include "ui_kit/lazy_load_view.h"

#include <algorithm>
#include <vector>

namespace Packs {

namespace {

constexpr Vector2 kTopLeft{0, 1};

// Axis-aligned box around the points, ignoring z. It needs at least one point, since corners[0]
// starts both limits. Corners (0,0), (2,1), (1,3), (-1,2) give (-1,0) to (2,3).
Rect BoundsOf(const Vector3* corners, std::size_t count) {
    Vector2 lo{corners[0].x, corners[0].y};
    Vector2 hi = lo;
    for (std::size_t i = 1; i < count; ++i) {
        lo.x = std::min(lo.x, corners[i].x);
        lo.y = std::min(lo.y, corners[i].y);
        hi.x = std::max(hi.x, corners[i].x);
        hi.y = std::max(hi.y, corners[i].y);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

// The pool, shown items, count, callback and canvas lookup start empty: the shown items belong to
// the original's pool, and a Pooler cannot be copied.
LazyLoadView::LazyLoadView(const LazyLoadView& other)
    : Component(other),
      listViewConfig(other.listViewConfig),
      itemTemplate(other.itemTemplate),
      viewPort(other.viewPort),
      contentStore(other.contentStore) {}

std::unique_ptr<Component> LazyLoadView::Clone() const {
    return std::unique_ptr<Component>(new LazyLoadView(*this));
}

void LazyLoadView::OnCloned(const CloneMap& map) {
    viewPort = map.Map(viewPort);
    contentStore = map.Map(contentStore);
}

RectTransform* LazyLoadView::TemplateRect() const {
    IObjPooler* templ = itemTemplate.Value();
    return templ != nullptr ? templ->GameObject().GetComponent<RectTransform>() : nullptr;
}

// A missing config or template returns before anything is released, so an earlier list stays as it
// was.
void LazyLoadView::SetupWith(int itemCount, std::function<void(int, IObjPooler&)> action) {
    IListViewConfig* config = listViewConfig.Value();
    RectTransform* templ = TemplateRect();
    if (config == nullptr || templ == nullptr) {
        Log::Error("Lazy Load View Is Not Set Up");
        return;
    }
    // Items of an earlier set-up would stay on screen with stale contents.
    for (auto& [index, item] : showingItemDictionary_) item->Inactive();
    // An empty map also makes the next update search for a new seed instead of continuing from the
    // old scroll position.
    showingItemDictionary_.clear();

    contentStore->SetAnchors(kTopLeft, kTopLeft);
    // Items get these same anchors in ShowItem, so the template's rectangle can stand in for
    // theirs when visibility is predicted.
    templ->SetAnchors(kTopLeft, kTopLeft);
    contentStore->SetSize(config->GetSize(itemCount));
    listDataCount_ = std::max(0, itemCount);
    actionSetupItem_ = std::move(action);
    StartTask(UpdateAtEndOfFrame());
}

Task LazyLoadView::UpdateAtEndOfFrame() {
    co_await EndOfFrame();
    TriggerUpdateView();
}

void LazyLoadView::TriggerUpdateView() {
    HideInvisibleItems();
    ShowVisibleItems();
}

// Trims the two ends only, so an invisible item between visible ones stays. With 3 to 8 shown and
// 5 to 7 visible, the first loop releases 3 and 4 and the second releases 8.
void LazyLoadView::HideInvisibleItems() {
    // From the front, then from the back, until the first visible item each way.
    while (!showingItemDictionary_.empty()) {
        auto first = showingItemDictionary_.begin();
        if (IsShownVisible(*first->second)) break;
        first->second->Inactive();
        showingItemDictionary_.erase(first);
    }
    while (!showingItemDictionary_.empty()) {
        auto last = std::prev(showingItemDictionary_.end());
        if (IsShownVisible(*last->second)) break;
        last->second->Inactive();
        showingItemDictionary_.erase(last);
    }
}

void LazyLoadView::ShowVisibleItems() {
    IListViewConfig* config = listViewConfig.Value();
    IObjPooler* templ = itemTemplate.Value();
    RectTransform* templRect = TemplateRect();
    if (config == nullptr || templ == nullptr || templRect == nullptr || listDataCount_ <= 0) {
        return;
    }
    // After hiding, the lowest shown index is known to be visible and saves the scan from 0. With
    // 5 to 7 shown and 4 to 9 now visible, the seed is 5: the upward loop adds 8 and 9, the
    // downward loop adds 4 and stops at 3.
    int seed = -1;
    if (!showingItemDictionary_.empty()) {
        seed = showingItemDictionary_.begin()->first;
    } else {
        for (int i = 0; i < listDataCount_; ++i) {
            if (WouldBeVisible(i, *templRect, *config)) {
                seed = i;
                break;
            }
        }
        if (seed < 0) {
            Log::Error("Cannot Find An Item Need Show");
            // Item 0 has just failed the visibility test, so both loops below stop at once and
            // nothing is shown.
            seed = 0;
        }
    }
    // Stopping at the first invisible index relies on the layout making the visible indexes one
    // unbroken run.
    for (int i = seed; i < listDataCount_; ++i) {
        if (!WouldBeVisible(i, *templRect, *config)) break;
        if (!showingItemDictionary_.contains(i)) ShowItem(i, *templ, *config);
    }
    for (int i = seed; i >= 0; --i) {
        if (!WouldBeVisible(i, *templRect, *config)) break;
        if (!showingItemDictionary_.contains(i)) ShowItem(i, *templ, *config);
    }
}

void LazyLoadView::ShowItem(int index, IObjPooler& templ, IListViewConfig& config) {
    IObjPooler* item = pooler_.GetObj(&templ, contentStore->GetNode());
    // The index stays out of the map, so the next update tries it again.
    if (item == nullptr) return;
    // The pool does not activate items. A reused item that the callback leaves Inactive would be
    // handed out again for the next index while this one still maps to it.
    if (actionSetupItem_) actionSetupItem_(index, *item);
    showingItemDictionary_[index] = item;
    Node& node = item->GameObject();
    node.SetLocalPosition({0, 0, 0});
    if (auto* rect = node.GetComponent<RectTransform>()) {
        rect->SetAnchors(kTopLeft, kTopLeft);
        rect->SetAnchoredPosition(config.GetAnchoredPosition(index));
        if (const RectTransform* templRect = templ.GameObject().GetComponent<RectTransform>()) {
            rect->SetSize(templRect->Size());
        }
    }
}

Rect LazyLoadView::WorldRectOf(int index, const RectTransform& templ, const IListViewConfig& config) const {
    const Rect content = contentStore->GetRect();
    // Offsets from the config count from the content's top-left corner. With content x 0 to 400
    // and y -1000 to 0, offset (50,-150) and a template spanning -50 to 50 both ways, the item
    // covers x 0 to 100 and y -200 to -100.
    const Vector2 pivot = Vector2{content.xMin(), content.yMax()} + config.GetAnchoredPosition(index);
    const Rect local = templ.GetRect();
    const Node& node = contentStore->GetNode();
    Vector3 corners[4] = {
        node.TransformPoint({pivot.x + local.xMin(), pivot.y + local.yMin(), 0}),
        node.TransformPoint({pivot.x + local.xMin(), pivot.y + local.yMax(), 0}),
        node.TransformPoint({pivot.x + local.xMax(), pivot.y + local.yMax(), 0}),
        node.TransformPoint({pivot.x + local.xMax(), pivot.y + local.yMin(), 0}),
    };
    return BoundsOf(corners, 4);
}

bool LazyLoadView::WouldBeVisible(int index, const RectTransform& templ,
                                  const IListViewConfig& config) const {
    const Rect item = WorldRectOf(index, templ, config);
    return InCameraView(item) && item.Overlaps(viewPort->WorldRect());
}

// Measures the live item in the viewport's local space, whereas WouldBeVisible predicts from the
// template in world space. An item without a RectTransform counts as invisible and is released.
bool LazyLoadView::IsShownVisible(IObjPooler& item) const {
    const auto* rect = item.GameObject().GetComponent<RectTransform>();
    if (rect == nullptr) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    for (Vector3& corner : corners) corner = viewPort->GetNode().InverseTransformPoint(corner);
    return BoundsOf(corners, 4).Overlaps(viewPort->GetRect()) && InCameraView(rect->WorldRect());
}

bool LazyLoadView::CameraView(Rect& out) const {
    // The flag also remembers a failed search, so a list outside a canvas does not search its
    // parents on each test.
    if (!canvasLookedUp_) {
        canvas_ = GetNode().GetComponentInParent<Canvas>();
        canvasLookedUp_ = true;
    }
    if (canvas_ == nullptr) return false;
    if (const Camera* camera = canvas_->RenderCamera()) {
        out = camera->WorldView();
    } else {
        out = canvas_->Rect().WorldRect();
    }
    return true;
}

bool LazyLoadView::InCameraView(const Rect& world) const {
    Rect view;
    // Without a canvas the viewport test alone decides.
    if (!CameraView(view)) return true;
    return world.Overlaps(view);
}

}  // namespace Packs
