#include "ui_kit/snap_scroll_rect.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "ui_kit/snap_scroll_math.h"

namespace Packs {

SnapScrollRect::SnapScrollRect(const SnapScrollRect& other)
    : Component(other),
      decelerationRate(other.decelerationRate),
      onSnapToTarget(other.onSnapToTarget),
      onBeginDrag(other.onBeginDrag),
      fixedTimeStep(other.fixedTimeStep),
      scrollRect(other.scrollRect) {}

std::unique_ptr<Component> SnapScrollRect::Clone() const {
    return std::unique_ptr<Component>(new SnapScrollRect(*this));
}

void SnapScrollRect::OnCloned(const CloneMap& map) {
    scrollRect = map.Map(scrollRect);
}

void SnapScrollRect::OnEnable() {
    scrollRect->SetMovementType(MovementType::Clamped);
    scrollRect->SetInertia(false);
}

void SnapScrollRect::Update(float) {
    velocity = velocity * decelerationRate;
}

float SnapScrollRect::Now() const {
    const Engine* engine = GetEngine();
    return engine != nullptr ? static_cast<float>(engine->Clock().time()) : 0.0f;
}

Vector2 SnapScrollRect::ContentPosition() const {
    RectTransform* content = scrollRect->Content();
    return content != nullptr ? content->AnchoredPosition() : Vector2{};
}

void SnapScrollRect::PlaceContent(Vector2 position) {
    if (RectTransform* content = scrollRect->Content()) {
        content->SetAnchoredPosition(position);
    }
    scrollRect->onValueChanged.Raise({0, 0});
}

void SnapScrollRect::OnBeginDrag(const PointerEventData&) {
    lastTimeDrag_ = Now();
    lastContentPosition_ = ContentPosition();
    coMoveContent_.Stop();  // still unfinished for SnapTo's warning
    onBeginDrag.Invoke();
}

void SnapScrollRect::OnDrag(const PointerEventData&) {
    const float now = Now();
    const float dt = now - lastTimeDrag_;
    lastTimeDrag_ = now;
    if (dt <= 0) return;
    const Vector2 position = ContentPosition();
    const Vector2 instant = (position - lastContentPosition_) / dt;
    lastContentPosition_ = position;
    velocity = SnapScroll::SmoothVelocity(velocity, instant, decelerationRate);
}

void SnapScrollRect::OnEndDrag(const PointerEventData&) {
    DetectAndSnap();
}

void SnapScrollRect::DetectAndSnap() {
    Log::Info("Detect And Snap");
    if (scrollRect->Content() == nullptr) return;
    const Vector2 drift = SnapScroll::GetMovedDeltaByVelocity(velocity, decelerationRate, fixedTimeStep);
    RectTransform* viewport = scrollRect->Viewport();
    if (viewport == nullptr) return;
    const Node& content = scrollRect->Content()->GetNode();
    const Rect r = viewport->GetRect();
    std::vector<Node*> children;
    std::vector<Vector2> places;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        Node& child = content.Child(i);
        if (!child.ActiveSelf()) continue;
        const Vector2 q = viewport->GetNode().InverseTransformPoint(child.WorldPosition()).xy();
        children.push_back(&child);
        places.push_back(SnapScroll::NormalisedPlace(drift, q, r.Min(), r.Size()));
    }
    const int chosen = SnapScroll::ChooseNearestToCentre(places);
    if (chosen < 0) return;
    SnapTo(*children[static_cast<std::size_t>(chosen)], true);
}

std::vector<Node*> SnapScrollRect::Pages() const {
    std::vector<Node*> pages;
    if (scrollRect->Content() == nullptr) return pages;
    const Node& content = scrollRect->Content()->GetNode();
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        if (content.Child(i).ActiveSelf()) pages.push_back(&content.Child(i));
    return pages;
}

int SnapScrollRect::NearestPage(const std::vector<Node*>& pages) const {
    RectTransform* viewport = scrollRect->Viewport();
    if (viewport == nullptr) return -1;
    const Rect r = viewport->GetRect();
    std::vector<Vector2> places;
    for (Node* page : pages) {
        const Vector2 q = viewport->GetNode().InverseTransformPoint(page->WorldPosition()).xy();
        places.push_back(SnapScroll::NormalisedPlace({}, q, r.Min(), r.Size()));
    }
    return SnapScroll::ChooseNearestToCentre(places);
}

bool SnapScrollRect::StepPages(int pages) {
    const std::vector<Node*> all = Pages();
    if (all.empty() || scrollRect->Viewport() == nullptr) return false;
    int from = -1;
    if (IsMoving() && !stepTargetLife_.expired()) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == stepTarget_) from = static_cast<int>(i);
    }
    if (from < 0) from = NearestPage(all);
    if (from < 0) return false;
    const int last = static_cast<int>(all.size()) - 1;
    const int to = std::clamp(from + pages, 0, last);
    stepTarget_ = all[static_cast<std::size_t>(to)];
    stepTargetLife_ = stepTarget_->LifeToken();
    velocity = {};
    if (to != from || !IsMoving()) SnapTo(*stepTarget_, true);
    return true;
}

bool SnapScrollRect::OnScroll(const PointerEventData& data) {
    const bool sideways = scrollRect->Horizontal();
    float d = sideways ? data.scrollDelta.x : data.scrollDelta.y;
    if (sideways && d == 0) d = -data.scrollDelta.y;  // an up/down wheel over a sideways pager
    if (!sideways) d = -d;                            // wheel down shows the page below
    if (d == 0 || Pages().empty()) return false;
    if ((d > 0) != (wheelAccumulated_ > 0) && wheelAccumulated_ != 0) wheelAccumulated_ = 0;
    wheelAccumulated_ += d;
    int steps = 0;
    while (wheelAccumulated_ >= 1.0f) {
        wheelAccumulated_ -= 1.0f;
        ++steps;
    }
    while (wheelAccumulated_ <= -1.0f) {
        wheelAccumulated_ += 1.0f;
        --steps;
    }
    if (steps != 0) StepPages(steps);
    return true;
}

void SnapScrollRect::SnapTo(Node& target, bool isNeedAnimation) {
    Log::Info("Trigger Snap To: {0}", target.Name());
    if (scrollRect->Content() == nullptr || scrollRect->Viewport() == nullptr) return;
    const Vector2 q = scrollRect->Viewport()->GetNode().InverseTransformPoint(target.WorldPosition()).xy();
    const Vector2 goal = ContentPosition() - q;
    const float moveTime = isNeedAnimation ? SnapScroll::MoveTime(q, velocity) : 0.0f;
    if (moveUnfinished_) {
        Log::Warning("Canceled Last Coroutine Move Content!");
        coMoveContent_.Stop();
        moveUnfinished_ = false;
    }
    if (!isNeedAnimation) {
        PlaceContent(goal);
        onSnapToTarget.Invoke(target);
        return;
    }
    moveUnfinished_ = true;
    coMoveContent_ = StartTask(MoveContent(target, goal, moveTime));
    if (!coMoveContent_.Valid()) moveUnfinished_ = false;
}

Task SnapScrollRect::MoveContent(Node& target, Vector2 goal, float moveTime) {
    const std::weak_ptr<const void> targetLife = target.LifeToken();
    const Vector2 start = ContentPosition();
    float t = 0;
    while (t < moveTime) {
        PlaceContent(start + (goal - start) * SnapScroll::MoveEase(t, moveTime));
        co_await NextFrame();
        const Engine* engine = GetEngine();
        t += engine != nullptr ? static_cast<float>(engine->Clock().deltaTime()) : moveTime;
    }
    PlaceContent(goal);
    moveUnfinished_ = false;
    if (!targetLife.expired()) onSnapToTarget.Invoke(target);
    coMoveContent_.Reset();
}

}  // namespace Packs
