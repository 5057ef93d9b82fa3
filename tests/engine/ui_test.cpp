/*
 * Checks the user interface from layout to drawing: rectangles, canvases, cameras, pointer events,
 * scrolling, layout groups, the draw list, and the lines text is broken into. Most cases build
 * nodes under a canvas, queue finger or wheel events, step the engine once so that input and
 * layout are worked out, and then read positions, events or draw commands. Three coordinate
 * systems meet here: canvas units from the centre, queued events in pixels from the top left, and
 * reported positions in pixels from the bottom left. The shared window is 540x960 with a canvas
 * scale of 0.5, which most of the worked numbers rest on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/grid_layout_group.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "engine/ui_event_system.h"
#include "engine/vertical_layout_group.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

// Compares each component within a tolerance. A failure is reported at these lines and not at the
// caller's, which is why callers wrap some calls in a SCOPED_TRACE that says what was being
// checked.
void ExpectVec(Vector2 actual, Vector2 expected, float tol = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

TEST(RectTransformLayout, AnchorsPivotAndStretchFollowTheParent) {
    Node root("root");
    auto& parent = root.AddComponent<RectTransform>();
    parent.SetSizeDelta({400, 200});
    Node& c = root.CreateChild("c");
    auto& rt = c.AddComponent<RectTransform>();
    // Both anchors on one corner fix the child to that corner and leave its size alone. With the
    // pivot on the child's own top left, the anchored position is simply the distance between the
    // two corners.
    rt.SetAnchors({0, 1}, {0, 1});  // top-left
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({50, 20});
    rt.SetAnchoredPosition({10, -5});
    // The parent is 400x200 around its centre, so its top left lies at (-200, 100). Adding (10,
    // -5) gives (-190, 95).
    ExpectVec(c.LocalPosition().xy(), {-190, 95});
    Node& s = root.CreateChild("s");
    auto& st = s.AddComponent<RectTransform>();
    st.Stretch();
    // For a stretched rectangle the size delta is added to the parent's size, so -20 means 20 less
    // in total: 400 - 20 = 380 and 200 - 20 = 180.
    st.SetSizeDelta({-20, -20});
    ExpectVec(st.Size(), {380, 180});

    // The children are read straight after this, with no engine and no frame in between, so a
    // parent's new size must reach them at once. The corner moves to (-300, 150), which puts the
    // first child at (-290, 145).
    parent.SetSizeDelta({600, 300});
    ExpectVec(rt.AnchoredPosition(), {10, -5});
    {
        SCOPED_TRACE("top-left anchored child follows the corner");
        ExpectVec(c.LocalPosition().xy(), {-290, 145});
    }
    {
        SCOPED_TRACE("stretched child resizes");
        ExpectVec(st.Size(), {580, 280});
    }
    ExpectVec(st.AnchoredPosition(), {0, 0});
}

TEST(RectTransformLayout, MovingUnderAnotherParentKeepsTheAnchoredPosition) {
    Node a("a"), b("b");
    a.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    b.AddComponent<RectTransform>().SetSizeDelta({300, 300});
    // The holder has no RectTransform, so the item starts below a plain node that lies between it
    // and the sized parent.
    auto holder = std::make_unique<Node>("holder");
    Node& h = a.AddChild(std::move(holder));
    Node& item = h.CreateChild("item");
    auto& rt = item.AddComponent<RectTransform>();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetAnchoredPosition({5, -5});
    (void)b;
    auto clone = item.Clone();
    Node& placed = b.AddChild(std::move(clone));
    auto* prt = placed.GetComponent<RectTransform>();
    // There is no engine here to run a frame, so the new place is asked for directly.
    prt->Refresh();
    ExpectVec(prt->AnchoredPosition(), {5, -5});
    // The new parent is 300x300, so its top left is (-150, 150). The kept offset (5, -5) leads to
    // (-145, 145).
    ExpectVec(placed.LocalPosition().xy(), {-145, 145});
}

using Ui = EngineFixture;

TEST_F(Ui, CanvasScalesTheReferenceResolutionToTheWindow) {
    struct Case {
        Vector2 window;
        float match;
        Vector2 canvasSize;
        float scale;
    };
    // A match of 0 fits the width of the 1080x1920 reference and 1 fits its height. In the last
    // case the scale is 1200 / 1080, so the canvas stays 1080 wide and is 1920 / 1.111 = 1728
    // high. In the third the scale is 1920 / 1920 = 1, and the extra width goes to the canvas.
    const Case cases[] = {
        {{540, 960}, 0, {1080, 1920}, 0.5f},
        {{1080, 2400}, 0, {1080, 2400}, 1.0f},
        {{1200, 1920}, 1, {1200, 1920}, 1.0f},
        {{1200, 1920}, 0, {1080, 1728}, 1200.0f / 1080.0f},
    };
    Node& n = Root().CreateChild("canvas");
    auto& canvas = n.AddComponent<Canvas>();
    for (const auto& c : cases) {
        canvas.SetMatchWidthOrHeight(c.match);
        canvas.Fit(c.window);
        ExpectVec(canvas.Size(), c.canvasSize, 0.05f);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4);
        // Half the canvas size is its top right corner, as the origin is in the centre. That
        // corner must land on the far corner of the window, which ties the size and the scale
        // together.
        ExpectVec(canvas.WorldToScreen(n.TransformPoint({canvas.Size().x / 2, canvas.Size().y / 2, 0})),
                  c.window, 0.05f);
    }
}

TEST_F(Ui, CanvasWithARenderCameraFillsThatCamerasView) {
    Node& camNode = Root().CreateChild("ui camera");
    camNode.SetLocalPosition({3, 4, -10});
    auto& cam = camNode.AddComponent<Camera>();
    cam.SetOrthographicSize(8);
    // The canvas is built outside the scene and gets its camera before it is added, so it never
    // takes part in the scene without one.
    auto canvasNode = std::make_unique<Node>("canvas");
    auto& canvas = canvasNode->AddComponent<Canvas>();
    canvas.SetRenderCamera(&cam);
    Node& n = Root().AddChild(std::move(canvasNode));
    engine.Step(0);
    Vector3 corners[4];
    canvas.Rect().GetWorldCorners(corners);
    // An orthographic size of 8 is half the height, so the view is 16 units high and 16 * 540 /
    // 960 = 9 wide. Around the camera at (3, 4) it runs from (-1.5, -4) to (7.5, 12). Corners 0
    // and 2 are the lower left and the upper right.
    const Rect view = cam.WorldView();
    ExpectVec(corners[0].xy(), view.Min(), 1e-3f);
    ExpectVec(corners[2].xy(), view.Max(), 1e-3f);
    // A point of the window lands on the same canvas point through either path.
    const Vector3 world = canvas.ScreenToWorld({135, 720});
    const Vector3 local = n.InverseTransformPoint(world);
    // The point is 135 pixels left of the centre and 240 above it. At scale 0.5 that is (-270,
    // 480) canvas units, wherever the camera stands and however large its view is.
    ExpectVec(local.xy(), {-270, 480}, 0.05f);
    ExpectVec(canvas.WorldToScreen(world), {135, 720}, 0.05f);
}

TEST_F(Ui, CameraConvertsBetweenScreenViewportAndWorld) {
    Node& n = Root().CreateChild("camera");
    n.SetLocalPosition({2, -2, -10});
    auto& cam = n.AddComponent<Camera>();
    cam.SetOrthographicSize(4);
    // The camera was never named as the main one; adding it to the scene was enough.
    EXPECT_EQ(engine.MainCamera(), &cam);
    // 540×960: 120 pixels per unit.
    const Vector3 top = cam.WorldToScreenPoint({2, 2, 0});
    EXPECT_NEAR(top.x, 270, 1e-3);
    EXPECT_NEAR(top.y, 960, 1e-3);
    // The third component is the distance in front of the camera, so 10 from z = -10 gives 0. The
    // pixel lies 120 to the right of the centre and 120 above it, one unit each way from (2, -2).
    const Vector3 w = cam.ScreenToWorldPoint({390, 600, 10});
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, -1, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    const Vector3 v = cam.WorldToViewportPoint({2, -6, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5);
    EXPECT_NEAR(v.y, 0.0f, 1e-5);
    const Rect view = cam.WorldView();
    EXPECT_NEAR(view.width, 4.5f, 1e-4);
    EXPECT_NEAR(view.height, 8, 1e-4);
}

// A canvas with a full-screen background and helpers to add widgets in canvas units (origin
// at the centre).
class UiScene : public EngineFixture {
  protected:
    // The step fits the canvas to the window before a test body runs. Px uses a fixed scale of 0.5
    // and would give wrong pixels for a canvas of another size.
    UiScene() {
        canvasNode = &Root().CreateChild("Canvas");
        canvas = &canvasNode->AddComponent<Canvas>();
        engine.Step(0);
    }
    // The position is counted from the parent's centre, because the default anchors are kept. The
    // parent owns the node, so the returned reference is good only as long as the node stays in
    // the tree.
    Node& AddImage(Node& parent, const std::string& name, Vector2 center, Vector2 size) {
        Node& n = parent.CreateChild(name);
        auto& rt = n.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        n.AddComponent<Image>(Shape::Rect(), Color::White());
        return n;
    }
    // Canvas units (centre origin) → window pixels (top-left origin) on the 540×960 window.
    static Vector2 Px(Vector2 canvas) { return {270 + canvas.x * 0.5f, 480 - canvas.y * 0.5f}; }
    // Press and lift are queued together and delivered by one step, so a tap must work even when
    // both arrive in the same frame. For example, (150, 0) in canvas units becomes the pixel (345,
    // 480).
    void Tap(Vector2 canvasPoint) {
        engine.GetInput().QueueFinger(FingerAction::Down, 1, Px(canvasPoint));
        engine.GetInput().QueueFinger(FingerAction::Up, 1, Px(canvasPoint));
        engine.Step(0);
    }

    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiScene, ClickGoesToTheTopMostButtonUnderTheFinger) {
    // The back image spans -200 to 200 and the front one 0 to 200, so x = 150 lies on both and x =
    // -150 on the back only. Being added later puts the second image on top.
    Node& back = AddImage(*canvasNode, "back", {0, 0}, {400, 400});
    Node& front = AddImage(*canvasNode, "front", {100, 0}, {200, 200});
    int backClicks = 0, frontClicks = 0;
    back.AddComponent<Button>().onClick.Subscribe([&] { ++backClicks; });
    auto& frontButton = front.AddComponent<Button>();
    frontButton.onClick.Subscribe([&] { ++frontClicks; });

    Tap({150, 0});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap({-150, 0});
    EXPECT_EQ(backClicks, 1);
    frontButton.SetInteractable(false);
    Tap({150, 0});
    EXPECT_EQ(frontClicks, 1) << "not interactable";
    EXPECT_EQ(backClicks, 1) << "the disabled button still takes the hit";
    // Half the canvas is 540 units wide, so x = 600 is outside it and hits neither image.
    Tap({600, 0});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(UiScene, EveryButtonPressIsHeardByTheEngineOnceEvenWhenTheClickRemovesTheButton) {
    Node& a = AddImage(*canvasNode, "a", {-200, 0}, {200, 200});
    Node& b = AddImage(*canvasNode, "b", {200, 0}, {200, 200});
    int presses = 0;
    auto heard = engine.OnButtonClick.Scoped([&] { ++presses; });
    auto& ba = a.AddComponent<Button>();
    auto& bb = b.AddComponent<Button>();
    // The second button's click takes its own node away.
    bb.onClick.Subscribe([&b] { b.Destroy(); });
    Tap({-200, 0});
    EXPECT_EQ(presses, 1);
    // Click takes the same path as a finger's press: it reaches the engine's listeners, and
    // further down it is ignored while the button is not interactable.
    ba.Click();
    EXPECT_EQ(presses, 2) << "a press from the keyboard counts as well";
    ba.SetInteractable(false);
    Tap({-200, 0});
    ba.Click();
    EXPECT_EQ(presses, 2) << "not interactable";
    Tap({600, 0});
    EXPECT_EQ(presses, 2) << "no button under the finger";
    // During this press the button's own handler destroys its node. The engine's event must still
    // be raised, once, so raising it cannot depend on the button being there after its click
    // handlers.
    Tap({200, 0});
    EXPECT_EQ(presses, 3);
}

TEST_F(UiScene, LiftingOverAnotherButtonIsNoClick) {
    Node& a = AddImage(*canvasNode, "a", {-200, 0}, {200, 200});
    Node& b = AddImage(*canvasNode, "b", {200, 0}, {200, 200});
    int clicks = 0, downs = 0, ups = 0;
    auto& ba = a.AddComponent<Button>();
    ba.onClick.Subscribe([&] { ++clicks; });
    // The down and up events belong to the button that was pressed, wherever the finger goes. A
    // click needs more: the finger has to be lifted over that same button.
    ba.onPointerDown.Subscribe([&](const PointerEventData&) { ++downs; });
    ba.onPointerUp.Subscribe([&](const PointerEventData&) { ++ups; });
    b.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    auto& input = engine.GetInput();
    input.QueueFinger(FingerAction::Down, 3, Px({-200, 0}));
    input.QueueFinger(FingerAction::Move, 3, Px({200, 0}));
    input.QueueFinger(FingerAction::Up, 3, Px({200, 0}));
    engine.Step(0);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1) << "the pressed button hears the lift";
    EXPECT_EQ(clicks, 0);
}

// A 400 high view over content 1000 high, which leaves 600 units to scroll. The content hangs from
// the view's top edge, so its anchored y is the scroll offset: 0 at the top, 600 at the bottom.
// Tests check that number directly.
class ScrollFixture : public UiScene {
  protected:
    ScrollFixture() {
        view = &AddImage(*canvasNode, "view", {0, 0}, {400, 400});
        view->AddComponent<RectMask>();
        scroll = &view->AddComponent<ScrollRect>();
        Node& content = view->CreateChild("content");
        contentRect = &content.AddComponent<RectTransform>();
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 1000});
        contentRect->SetAnchoredPosition({0, 0});
        scroll->SetContent(contentRect);
        // Clamping without inertia makes each drag end exactly where the finger left it, so the
        // tests can compare exact positions. Tests that need another behaviour switch it on
        // themselves.
        scroll->SetMovementType(MovementType::Clamped);
        scroll->SetInertia(false);
        button = &AddImage(content, "item", {0, -100}, {400, 100});
        // AddImage placed the item relative to the centre. Moving its anchors to the top edge
        // changes what its position means, so the position is set again afterwards. The item's
        // centre is then 100 below the top of the content.
        button->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
        button->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
        button->AddComponent<Button>().onClick.Subscribe([this] { ++clicks; });
        scroll->onValueChanged.Subscribe([this](Vector2 v) { values.push_back(v); });
        engine.Step(0);
    }
    // The whole gesture arrives in one frame, with a stop half-way, so the scroll view has to
    // follow several moves in a single step.
    void Drag(Vector2 from, Vector2 to) {
        auto& input = engine.GetInput();
        input.QueueFinger(FingerAction::Down, 1, Px(from));
        input.QueueFinger(FingerAction::Move, 1, Px((from + to) * 0.5f));
        input.QueueFinger(FingerAction::Move, 1, Px(to));
        input.QueueFinger(FingerAction::Up, 1, Px(to));
        engine.Step(0);
    }
    Node* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    Node* button = nullptr;
    int clicks = 0;
    std::vector<Vector2> values;
};

TEST_F(ScrollFixture, DraggingScrollsClampedAndCancelsTheClick) {
    // The finger goes down on the button inside the list. Once the movement counts as a drag the
    // button must not click, and the content follows the finger unit for unit: 250 - 100 = 150.
    Drag({0, 100}, {0, 250});
    EXPECT_EQ(clicks, 0);
    ExpectVec(contentRect->AnchoredPosition(), {0, 150});
    ASSERT_FALSE(values.empty());
    // The normalized position is 1 at the top and 0 at the bottom, so 150 of 600 units give 0.75.
    EXPECT_NEAR(values.back().y, 1 - 150.0f / 600.0f, 1e-4);
    // Each drag asks for 300 more. From 150 that would be 750, so the second one has to stop at
    // 600.
    Drag({0, -150}, {0, 150});
    Drag({0, -150}, {0, 150});
    {
        SCOPED_TRACE("never past the bottom");
        ExpectVec(contentRect->AnchoredPosition(), {0, 600});
    }
    // Each drag goes back by 330, 660 in all, which would end at -60 without the limit.
    Drag({0, 150}, {0, -180});
    Drag({0, 150}, {0, -180});
    {
        SCOPED_TRACE("never past the top");
        ExpectVec(contentRect->AnchoredPosition(), {0, 0});
    }
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4);
}

TEST_F(ScrollFixture, InertiaCoastsAndSlowsWhileElasticSpringsBack) {
    scroll->SetInertia(true);
    scroll->SetVelocity({0, 600});
    Frames(1);
    const float first = contentRect->AnchoredPosition().y;
    Frames(1);
    // The distance covered in the second frame alone, to be compared with that of the first. Both
    // frames last 0.1 s, so the distances can stand for the speeds.
    const float second = contentRect->AnchoredPosition().y - first;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_LT(second, first) << "the velocity decays by the deceleration rate";
    // A hundred frames are ten seconds, ample for the list to come to rest. The speed is then
    // compared with zero exactly, so no tiny remainder may be left over.
    Frames(100);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    EXPECT_LE(contentRect->AnchoredPosition().y, 600.0f) << "clamped even while coasting";

    scroll->SetMovementType(MovementType::Elastic);
    scroll->SetElasticity(0.5f);
    // With inertia off, the spring is the only thing that can move the content, so the way back is
    // not mixed with coasting.
    scroll->SetInertia(false);
    contentRect->SetAnchoredPosition({0, -120});  // pulled past the top
    Frames(1);
    // After one frame the content must be on its way and not yet home. Strict bounds on both sides
    // rule out a jump straight to the edge.
    const float pulled = contentRect->AnchoredPosition().y;
    EXPECT_GT(pulled, -120.0f);
    EXPECT_LT(pulled, 0.0f);
    Frames(30);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 0.0f, 1e-3);
}

TEST_F(ScrollFixture, TapInsideTheViewStillClicksAndTheMaskHidesOutsideHits) {
    // The view's top edge is at y = 200 and the item's centre 100 below it, so this point is the
    // middle of the item.
    Tap({0, 100});
    EXPECT_EQ(clicks, 1);
    contentRect->SetAnchoredPosition({0, 500});  // the item is now above the viewport
    engine.Step(0);
    Tap({0, 220});  // outside the viewport, where the item would be
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, FingersReportTheirEventsInOrderAndTheirPlaceOverTheUi) {
    AddImage(*canvasNode, "panel", {0, 0}, {200, 200});
    std::vector<std::string> events;
    auto& input = engine.GetInput();
    auto s1 = input.OnFingerDown.Scoped([&](const Finger& f) {
        // The place over the interface is read during the down event, so it has to be worked out
        // before listeners are called. Only finger 1 is on the panel, which ends 100 units from
        // the centre; finger 2 is at 600.
        events.push_back("down" + std::to_string(f.id) + (f.isOverGui ? " gui" : ""));
    });
    auto s2 = input.OnFingerUpdate.Scoped(
        [&](const Finger& f) { events.push_back("update" + std::to_string(f.id)); });
    auto s3 =
        input.OnFingerUp.Scoped([&](const Finger& f) { events.push_back("up" + std::to_string(f.id)); });
    input.QueueFinger(FingerAction::Down, 1, Px({0, 0}));
    input.QueueFinger(FingerAction::Down, 2, Px({0, 600}));
    engine.Step(0);
    engine.Step(0);
    input.QueueFinger(FingerAction::Up, 1, Px({0, 0}));
    engine.Step(0);
    // Within a frame, downs and ups come first and then one update for each finger still held. The
    // first frame therefore already has updates after its downs, and in the third frame finger 1
    // gets its up but no update.
    EXPECT_THAT(events, ::testing::ElementsAre("down1 gui", "down2", "update1", "update2", "update1",
                                               "update2", "up1", "update2"));
    const Finger* f2 = input.FindFinger(2);
    ASSERT_NE(f2, nullptr);
    // Canvas y = 600 is pixel 180 from the top, and 960 - 180 = 780 from the bottom.
    ExpectVec(f2->screenPosition, {270, 780});
}

// A fast drag can bring several moves and the lift in one frame: each move is reported, in order
// and at its own point, and the lift at its point, before the frame's updates.
TEST_F(UiScene, EveryMoveOfAFrameIsReportedBeforeTheLift) {
    std::vector<std::string> events;
    auto& input = engine.GetInput();
    auto where = [](const char* what, const Finger& f) {
        return std::string(what) + std::to_string(f.id) + " " +
               std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
               std::to_string(static_cast<int>(f.screenPosition.y));
    };
    auto s1 = input.OnFingerMove.Scoped([&](const Finger& f) { events.push_back(where("move", f)); });
    auto s2 = input.OnFingerUpdate.Scoped([&](const Finger& f) { events.push_back(where("update", f)); });
    auto s3 = input.OnFingerUp.Scoped([&](const Finger& f) { events.push_back(where("up", f)); });
    input.QueueFinger(FingerAction::Down, 1, {10, 900});
    input.QueueFinger(FingerAction::Down, 2, {500, 900});
    engine.Step(0);
    // The frame with the two presses has reported updates of its own. They are dropped so that the
    // list holds the second frame alone.
    events.clear();
    // The moves of the two fingers are interleaved on purpose: merging the moves of one finger, or
    // grouping them by finger, would change the expected order.
    input.QueueFinger(FingerAction::Move, 1, {20, 900});
    input.QueueFinger(FingerAction::Move, 2, {510, 900});
    input.QueueFinger(FingerAction::Move, 1, {30, 890});
    input.QueueFinger(FingerAction::Up, 1, {40, 880});
    input.QueueFinger(FingerAction::Move, 3, {50, 50});  // no such finger
    engine.Step(0);
    // Screen positions count from the bottom of the 960 pixels high window.
    EXPECT_THAT(events, ::testing::ElementsAre("move1 20,60", "move2 510,60", "move1 30,70", "up1 40,80",
                                               "update2 510,60"));
}

TEST_F(UiScene, LayoutGroupsPlaceChildrenFromTheTopLeft) {
    Node& list = AddImage(*canvasNode, "list", {0, 0}, {500, 100});
    auto& v = list.AddComponent<VerticalLayoutGroup>();
    // The padding is given as left, right, top, bottom. The width left for the rows is 500 - 10 -
    // 10 = 480, and the rows are stretched to it although they asked for 100.
    v.SetPadding({10, 10, 20, 5});
    v.SetSpacing(8);
    v.SetFitHeight(true);
    for (int i = 0; i < 3; ++i) {
        Node& item = list.CreateChild("row" + std::to_string(i));
        item.AddComponent<RectTransform>().SetSizeDelta({100, 50});
    }
    // A hidden row takes up neither its height nor a gap, so the third row moves up into second
    // place.
    list.Child(1).SetActive(false);
    engine.Step(0);
    auto* r0 = list.Child(0).GetComponent<RectTransform>();
    auto* r2 = list.Child(2).GetComponent<RectTransform>();
    ExpectVec(r0->AnchoredPosition(), {10 + 240, -20 - 25});
    ExpectVec(r0->Size(), {480, 50});
    // Positions are those of the row centres, measured from the top left with y going down as
    // negative: 20 padding, 50 first row, 8 gap and half of the row's own 50 give -103.
    ExpectVec(r2->AnchoredPosition(), {250, -20 - 50 - 8 - 25});
    // The fitted height replaces the 100 the list was made with: 20 + 50 + 8 + 50 + 5 = 133.
    EXPECT_NEAR(list.GetComponent<RectTransform>()->Size().y, 20 + 50 + 8 + 50 + 5, 1e-3);

    Node& grid = AddImage(*canvasNode, "grid", {0, 0}, {340, 100});
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.SetPadding({10, 0, 20, 0});
    g.SetCellSize({90, 100});
    g.SetSpacing({10, 20});
    g.SetFitHeight(true);
    for (int i = 0; i < 7; ++i) grid.CreateChild("cell").AddComponent<RectTransform>();
    engine.Step(0);
    // After the left padding 330 units remain. Three columns need 3 * 90 + 2 * 10 = 290, four
    // would need 390.
    EXPECT_EQ(g.EffectiveColumns(), 3);
    // Cell 4 is the second column of the second row: 10 + 90 + 10 = 110 across and 20 + 100 + 20 =
    // 140 down. The offset gives the cell's top left as positive distances, while the anchored
    // position below is its centre with y turned round.
    ExpectVec(g.CellOffset(4), {110, 140});
    auto* c4 = grid.Child(4).GetComponent<RectTransform>();
    ExpectVec(c4->AnchoredPosition(), {110 + 45, -140 - 50});
    // Seven cells in three columns make three rows, the last with one cell, so the height is 20 +
    // 300 + 40 = 360.
    EXPECT_NEAR(grid.GetComponent<RectTransform>()->Size().y, 20 + 3 * 100 + 2 * 20, 1e-3);
}

TEST_F(UiScene, DrawListPutsTheWorldInSortingOrderUnderTheCanvas) {
    Node& camNode = Root().CreateChild("camera");
    camNode.AddComponent<Camera>().SetBackgroundColor(Color::FromHex(0x102030));
    // The sprites are added out of drawing order, each in its own colour, so the colours found in
    // the vertices tell which sprite was drawn when.
    auto addSprite = [&](const char* name, int layer, int order, Color color) {
        Node& n = Root().CreateChild(name);
        auto& s = n.AddComponent<SpriteRenderer>(Shape::Rect(), Vector2{1, 1}, color);
        s.SetSortingLayer(layer);
        s.SetOrderInLayer(order);
        return &n;
    };
    addSprite("top", 1, 0, {1, 0, 0, 1});
    addSprite("bottom", 0, 5, {0, 1, 0, 1});
    addSprite("middle", 0, 7, {0, 0, 1, 1});
    Node* hidden = addSprite("hidden", 9, 9, {1, 1, 0, 1});
    hidden->SetActive(false);
    Node& label = AddImage(*canvasNode, "label", {0, 0}, {100, 50});
    label.AddComponent<Text>("Hi", 40);
    engine.Step(0);
    const DrawList& list = engine.LastDrawList();
    EXPECT_EQ(list.ClearColor(), Color::FromHex(0x102030));
    std::vector<Color> firstColours;
    for (const auto& cmd : list.Commands()) {
        if (cmd.kind != DrawCommand::Kind::Geometry) continue;
        // A rectangle takes six indices, so steps of six visit the first vertex of each one. This
        // works whether the rectangles share a command or have one each.
        for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6)
            firstColours.push_back(list.Vertices()[list.Indices()[i]].color);
    }
    // Three sprites and the label's image. The hidden sprite would have been a fifth.
    ASSERT_EQ(firstColours.size(), 4u);
    // The layer decides before the order within it: green (layer 0, order 5), blue (layer 0, order
    // 7), then red, which has order 0 but is in layer 1.
    EXPECT_EQ(firstColours[0], Color(0, 1, 0, 1));
    EXPECT_EQ(firstColours[1], Color(0, 0, 1, 1));
    EXPECT_EQ(firstColours[2], Color(1, 0, 0, 1));
    EXPECT_EQ(firstColours[3], Color::White()) << "the canvas image comes last";
    ASSERT_EQ(list.Commands().back().kind, DrawCommand::Kind::Text);
    EXPECT_EQ(list.Commands().back().text, "Hi");
    EXPECT_NEAR(list.Commands().back().fontPixels, 20, 1e-3) << "40 canvas units at scale 0.5";
    // The label's 100x50 canvas units are 50x25 pixels around the window's centre (270, 480), so
    // the box starts at (245, 467.5).
    const Rect box = list.Commands().back().box;
    EXPECT_NEAR(box.x, 245, 1e-3);
    EXPECT_NEAR(box.y, 467.5f, 1e-3);
}

TEST_F(ScrollFixture, MaskedContentCarriesTheViewportClip) {
    engine.Step(0);
    const DrawList& list = engine.LastDrawList();
    // The checks on the clip stand inside a condition. Without this flag the test would also pass
    // if no command had a clip at all.
    bool clipped = false;
    for (const auto& cmd : list.Commands()) {
        if (cmd.clip) {
            clipped = true;
            // The view of 400 units is 200 pixels wide, so its clip starts 100 pixels before the
            // centre: 270 - 100 = 170 and 480 - 100 = 380.
            EXPECT_NEAR(cmd.clip->x, 170, 1e-3);
            EXPECT_NEAR(cmd.clip->y, 380, 1e-3);
            EXPECT_NEAR(cmd.clip->width, 200, 1e-3);
        }
    }
    EXPECT_TRUE(clipped);
}

}  // namespace
}  // namespace Packs::testing

namespace Packs::testing {
namespace {

TEST(TextLayoutLines, BreaksAtNewlinesAndBetweenWordsToFitTheWidth) {
    ApproximateTextMeasurer m;  // 6 pixels a character at 10 pixels high
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 60 holds ten characters. "the quick" has nine and stays whole, while adding
    // "brown" would not fit. A word longer than a line starts on a line of its own and is cut
    // after ten characters. The accented letters take two bytes each in UTF-8 but count as one
    // character. A width of 0 turns wrapping off.
    const std::vector<Case> cases = {
        {"the quick brown fox", 60, {"the quick", "brown fox"}},
        {"the quick brown fox", 0, {"the quick brown fox"}},
        {"one\ntwo three", 60, {"one", "two three"}},
        {"abcdefghijklmnop", 60, {"abcdefghij", "klmnop"}},
        {"ab abcdefghijklm", 60, {"ab", "abcdefghij", "klm"}},
        {"ééééééééééé", 60, {"éééééééééé", "é"}},
        {"", 60, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(TextLayout::Lines(c.text, 10, c.width, m), c.lines) << c.text;
}

TEST(InputWheel, FramesSumTheWheelTurnFlippedDeltasAndReportThePointFromTheBottom) {
    Input input;
    std::vector<std::pair<Vector2, Vector2>> heard;
    auto sub = input.OnWheel.Scoped([&](Vector2 delta, Vector2 at) { heard.push_back({delta, at}); });
    input.QueueWheel({0, -1}, {10, 20});
    input.QueueWheel({0.5f, 0.25f}, {30, 40}, /*flipped=*/true);
    input.QueueWheel({0, 0}, {50, 60});  // nothing scrolled: dropped
    EXPECT_EQ(input.Wheel(), (Vector2{0, 0})) << "nothing before the frame runs";
    input.ProcessFrame(0.1f, 100, nullptr);
    // The flipped event counts with both signs turned, as (-0.5, -0.25), so the sum with (0, -1)
    // is (-0.5, -1.25). Listeners hear the turned values too, one event at a time.
    ExpectVec(input.Wheel(), {-0.5f, -1.25f});
    ASSERT_EQ(heard.size(), 2u);
    ExpectVec(heard[0].first, {0, -1});
    ExpectVec(heard[0].second, {10, 80});
    ExpectVec(heard[1].first, {-0.5f, -0.25f});
    ExpectVec(heard[1].second, {30, 60});
    // The sum belongs to one frame. Without a reset a single notch would go on scrolling in each
    // frame after it.
    input.ProcessFrame(0.1f, 100, nullptr);
    EXPECT_EQ(input.Wheel(), (Vector2{0, 0})) << "a frame without wheel events";
    EXPECT_EQ(heard.size(), 2u);
}

// A sideways view (400 × 400 over a 1200 wide strip) holding, over its first third, a vertical list
// (400 × 400 over a 1000 tall content); both clamped, 80 units a notch.
class NestedScrollFixture : public UiScene {
  protected:
    NestedScrollFixture() {
        Node& outerNode = AddImage(*canvasNode, "outer", {0, 0}, {400, 400});
        outerNode.AddComponent<RectMask>();
        outer = &outerNode.AddComponent<ScrollRect>();
        Node& stripNode = outerNode.CreateChild("strip");
        strip = &stripNode.AddComponent<RectTransform>();
        // The strip hangs from the middle of the view's left edge, so its anchored x is the
        // sideways offset: 0 at the start, down to 400 - 1200 = -800 at the far end.
        strip->SetAnchors({0, 0.5f}, {0, 0.5f});
        strip->SetPivot({0, 0.5f});
        strip->SetSizeDelta({1200, 400});
        strip->SetAnchoredPosition({0, 0});
        outer->SetContent(strip);
        outer->SetHorizontal(true);
        outer->SetVertical(false);
        Node& innerNode = AddImage(stripNode, "inner", {200, 0}, {400, 400});
        // AddImage anchored the inner view to the centre of the strip. Anchored to the left edge
        // instead, with its centre 200 units in, it covers 0 to 400 and at the start fills the
        // outer view exactly.
        innerNode.GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
        innerNode.GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
        innerNode.AddComponent<RectMask>();
        inner = &innerNode.AddComponent<ScrollRect>();
        Node& listNode = innerNode.CreateChild("list");
        list = &listNode.AddComponent<RectTransform>();
        list->SetAnchors({0, 1}, {1, 1});
        list->SetPivot({0.5f, 1});
        list->SetSizeDelta({0, 1000});
        list->SetAnchoredPosition({0, 0});
        inner->SetContent(list);
        // Both views get the same settings, so in every test one notch is worth exactly 80 units,
        // whichever view takes it.
        for (ScrollRect* s : {outer, inner}) {
            s->SetMovementType(MovementType::Clamped);
            s->SetInertia(false);
            s->SetWheelStep(80);
        }
        engine.Step(0);
    }
    void Wheel(Vector2 canvasPoint, Vector2 delta, bool flipped = false) {
        engine.GetInput().QueueWheel(delta, Px(canvasPoint), flipped);
        engine.Step(0);
    }
    ScrollRect* outer = nullptr;
    ScrollRect* inner = nullptr;
    RectTransform* strip = nullptr;
    RectTransform* list = nullptr;
};

TEST_F(NestedScrollFixture, WheelMovesTheInnermostViewThatScrollsThatWay) {
    struct Case {
        const char* what;
        Vector2 at;
        Vector2 delta;
        bool flipped;
        float listY, stripX;
    };
    // A turn down is negative and raises the list's offset, a turn to the right is positive and
    // lowers the strip's: 1 * 80 gives -80. A quarter notch gives 20. In the diagonal case the
    // sideways part is not passed on, so the strip stays at 0. The last point is inside the window
    // but outside both views.
    const Case cases[] = {
        {"a notch down over the list shows what is below", {0, 0}, {0, -1}, false, 80, 0},
        {"flipped: the platform's up is a notch down", {0, 0}, {0, 1}, true, 80, 0},
        {"touchpad fractions move by the fraction", {0, 0}, {0, -0.25f}, false, 20, 0},
        {"sideways over the list goes to the view around it", {0, 0}, {1, 0}, false, 0, -80},
        {"a diagonal scroll over the list: the list takes it whole", {0, 0}, {1, -1}, false, 80, 0},
        {"up at the top stays at the top", {0, 0}, {0, 2}, false, 0, 0},
        {"over nothing nothing moves", {450, 700}, {0, -1}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both offsets go back to the start before each case, and the step lets the layout settle,
        // so the cases do not depend on their order.
        list->SetAnchoredPosition({0, 0});
        strip->SetAnchoredPosition({0, 0});
        engine.Step(0);
        Wheel(c.at, c.delta, c.flipped);
        EXPECT_NEAR(list->AnchoredPosition().y, c.listY, 1e-3);
        EXPECT_NEAR(strip->AnchoredPosition().x, c.stripX, 1e-3);
    }
}

TEST_F(NestedScrollFixture, DeliveryNamesTheTakerAndAFittingListLetsTheScrollPass) {
    UiEventSystem& ui = engine.Ui();
    const Vector2 centre{270, 480};  // window pixels from the bottom-left: the canvas centre
    // Scroll is called directly, without the input queue, and returns the node of the view that
    // took the turn, or null when there is none.
    EXPECT_EQ(ui.Scroll(centre, {0, -1}), &inner->GetNode());
    // The strip is already at its left end and this turn points further that way, so it cannot
    // move. The outer view is named all the same: taking a scroll does not require movement.
    EXPECT_EQ(ui.Scroll(centre, {-1, 0}), &outer->GetNode());
    EXPECT_EQ(ui.Scroll({10, 10}, {0, -1}), nullptr);
    // Bare viewports over a panel: the panel is hit, the views inside it under the point still scroll.
    canvasNode->AddComponent<Image>(Shape::Rect(), Color::White());
    for (ScrollRect* s : {outer, inner}) s->GetNode().GetComponent<Image>()->SetRaycastTarget(false);
    engine.Step(0);
    // Confirms the set-up before the next checks rely on it: the point now hits the panel and no
    // longer the image of either view.
    ASSERT_EQ(ui.Raycast(centre), canvasNode);
    EXPECT_EQ(ui.Scroll(centre, {0, -1}), &inner->GetNode());
    EXPECT_EQ(ui.Scroll({10, 10}, {0, -1}), nullptr) << "the panel outside every view";
    list->SetAnchoredPosition({0, 0});
    list->SetSizeDelta({0, 300});  // fits the list's 400: nothing to scroll up or down
    engine.Step(0);
    EXPECT_EQ(ui.Scroll(centre, {0, -1}), &outer->GetNode())
        << "the sideways view takes an up/down wheel as left/right";
    // The list above it has changed nothing here, so the strip goes from 0 by one notch of 80. A
    // downward turn moves it the same way as a turn to the right.
    ExpectVec(strip->AnchoredPosition(), {-80, 0});
}

TEST_F(ScrollFixture, WheelIsLimitedLikeADragWhateverTheMovement) {
    for (MovementType type : {MovementType::Clamped, MovementType::Elastic}) {
        SCOPED_TRACE(type == MovementType::Clamped ? "clamped" : "elastic");
        scroll->SetMovementType(type);
        contentRect->SetAnchoredPosition({0, 0});
        scroll->SetWheelStep(100);
        // Four events of two notches at 100 units ask for 800, more than the 600 there are. They
        // all arrive in one frame, so the limit has to hold for their sum.
        for (int i = 0; i < 4; ++i) engine.GetInput().QueueWheel({0, -2}, Px({0, 0}));
        engine.Step(0);
        // The elastic view must stop here as well, although in that mode the content can be pulled
        // past its ends.
        ExpectVec(contentRect->AnchoredPosition(), {0, 600});
        EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4) << "at the bottom";
        engine.GetInput().QueueWheel({0, 1.5f}, Px({0, 0}));
        engine.Step(0);
        ExpectVec(contentRect->AnchoredPosition(), {0, 450});
        engine.GetInput().QueueWheel({0, 9}, Px({0, 0}));
        // The nine notches ask for 900 with only 450 left. Three frames are run so that any spring
        // movement would have time to show.
        Frames(3);
        ExpectVec(contentRect->AnchoredPosition(), {0, 0});
    }
}

TEST_F(ScrollFixture, PagesMoveByTheViewHeightAndStopAtTheEnds) {
    struct Step {
        const char* what;
        int page;  // 0: an end instead
        int end;   // +1 End, -1 Home
        float y;
    };
    // The steps build on each other and the offset is not reset between them. Pages are the view's
    // 400 units: 0, 400, then 800 cut to 600, and back up to 200. Home, a page up at the top and
    // End then give 0, 0 and 600.
    const Step steps[] = {
        {"page down", 1, 0, 400}, {"page down to the bottom", 1, 0, 600}, {"page up", -1, 0, 200},
        {"home", 0, -1, 0},       {"page up at the top", -1, 0, 0},       {"end", 0, 1, 600},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The result is true even for the page up at the top, which moves nothing. It tells
        // whether the list can scroll at all, not whether it has moved.
        EXPECT_TRUE(s.page != 0 ? scroll->PageBy(s.page)
                                : (s.end > 0 ? scroll->ScrollToEnd() : scroll->ScrollToStart()));
        ExpectVec(contentRect->AnchoredPosition(), {0, s.y});
    }
    // At 300 units the content is shorter than the 400 high view, so both calls have to refuse.
    contentRect->SetSizeDelta({0, 300});
    EXPECT_FALSE(scroll->PageBy(1)) << "a list that fits has no pages";
    EXPECT_FALSE(scroll->ScrollToEnd());
}

}  // namespace
}  // namespace Packs::testing
