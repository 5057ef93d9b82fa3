/*
 * Drives a snapping pager inside a running engine and checks where its content comes to rest,
 * which page it reports and how long the move takes. Each test builds its own Pager, then places
 * the content, sets the velocity, calls the snap component or queues finger and wheel input.
 * Frames must then run for an animated move to advance; at 60 frames a second their number
 * brackets the expected duration. Results are read back from the content's x and from the page
 * names that the snap callback collects.
 */
#include "ui_kit/snap_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/rect_mask.h"
#include "engine/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using Packs::LogCapture;
using Packs::LogLevel;
using Packs::Node;
using Packs::RectTransform;
using Packs::ScrollRect;
using Packs::SnapScrollRect;
using Packs::Vector2;
using ScreensTest::CanvasFixture;
using ScreensTest::RectSpec;

// A horizontal pager: a 1080 × 800 viewport (pivot at its centre) over a content of three pages of
// the viewport's size. Page i's centre is at content x 540 + 1080 i, so with the content at c, page i
// sits at viewport x c + 1080 i.
struct Pager : CanvasFixture {
    ScrollRect* scroll = nullptr;
    SnapScrollRect* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<Node*> pages;
    std::vector<std::string> snapped;
    int valueChanged = 0;
    // Declared after valueChanged, so it is destroyed before the counter its handler writes to.
    Packs::Subscription valueSub;

    // Built outside the scene and attached at the end, so that every reference is set when the
    // components wake up, as with scene data.
    Pager() {
        auto viewOwned = std::make_unique<Node>("Pager");
        // Stays valid after viewOwned is moved into the canvas: the pointer changes hands, the
        // node stays where it is. The same holds for the component pointers kept below.
        Node& view = *viewOwned;
        RectTransform& viewport = ScreensTest::AddRect(view, {.size = {1080, 800}});
        view.AddComponent<Packs::Image>();  // takes the pointer
        view.AddComponent<Packs::RectMask>();
        // Anchored and pivoted at the left middle, so its x is the offset of its left edge from
        // the viewport's left edge: 0 shows page 1, -1080 page 2 and -2160 page 3.
        content = &ScreensTest::MakeRect(
            view, "Content",
            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {3240, 800}});
        for (int i = 0; i < 3; ++i) {
            RectTransform& page = ScreensTest::MakeRect(content->GetNode(), "Page" + std::to_string(i + 1),
                                                        {.anchorMin = {0, 0.5f},
                                                         .anchorMax = {0, 0.5f},
                                                         .size = {1080, 800},
                                                         .position = {540.0f + 1080.0f * i, 0}});
            pages.push_back(&page.GetNode());
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(&viewport);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        snap = &view.AddComponent<SnapScrollRect>(*scroll);
        snap->onSnapToTarget.Add([this](Node& target) { snapped.push_back(target.Name()); });
        valueSub = scroll->onValueChanged.Scoped([this](Vector2) { ++valueChanged; });
        canvasNode->AddChild(std::move(viewOwned));
        Frames(1);
    }
    float ContentX() const { return content->AnchoredPosition().x; }
    void PlaceContent(float x) { content->SetAnchoredPosition({x, 0}); }
};

TEST(SnapScrollRectTest, EnablingClampsTheScrollViewAndTurnsInertiaOff) {
    Pager p;
    EXPECT_EQ(p.scroll->GetMovementType(), Packs::MovementType::Clamped);
    EXPECT_FALSE(p.scroll->Inertia());
}

TEST(SnapScrollRectTest, SnapWithoutAnimationPlacesContentAtOnce) {
    Pager p;
    LogCapture log;
    // The frame run in the constructor may already have reported changes; from here only those
    // caused by SnapTo count.
    p.valueChanged = 0;
    // No frame runs before the checks, so the placing, the event and the log line must all happen
    // inside this call.
    p.snap->SnapTo(*p.pages[1], false);
    EXPECT_FLOAT_EQ(p.ContentX(), -1080.0f);
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page2"}));
    EXPECT_GE(p.valueChanged, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Trigger Snap To: Page2"));
}

TEST(SnapScrollRectTest, SnapFromRestTakesFourTenthsWithCircularEaseOut) {
    Pager p;
    p.snap->SnapTo(*p.pages[2]);
    EXPECT_TRUE(p.snap->IsMoving());
    p.Frames(12);  // 0.2 s of 0.4
    // Circular ease-out at half time: sqrt(1 - 0.25) of the way, within a frame's worth.
    EXPECT_NEAR(p.ContentX(), -2160.0f * std::sqrt(0.75f), 60.0f);
    EXPECT_TRUE(p.snapped.empty());
    // 23 frames are about 0.383 s, just short of 0.4 s, so the event must still be missing. Two
    // more make about 0.417 s and the move has ended.
    p.Frames(11);
    EXPECT_TRUE(p.snapped.empty());
    p.Frames(2);
    EXPECT_FLOAT_EQ(p.ContentX(), -2160.0f);
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page3"}));
    EXPECT_FALSE(p.snap->IsMoving());
}

TEST(SnapScrollRectTest, FastSnapTakesDistanceOverSpeed) {
    Pager p;
    p.snap->velocity = {-10800, 0};  // 1080 units at 10800 units/s: 0.1 s
    p.snap->SnapTo(*p.pages[1]);
    // Five frames are about 0.083 s, before the end at 0.1 s; seven are about 0.117 s, after it.
    p.Frames(5);
    EXPECT_TRUE(p.snapped.empty());
    p.Frames(2);
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page2"}));
}

TEST(SnapScrollRectTest, DetectAndSnapChoosesThePageNearestTheCentre) {
    struct Case {
        float content;
        Vector2 velocity;
        const char* expected;
    };
    const Case cases[] = {
        {-700, {0, 0}, "Page2"},      // page 2 at 380 of the 1080-wide view: nearer than page 1 at -700
        {-300, {0, 0}, "Page1"},      // page 1 at -300
        {-540, {0, 0}, "Page1"},      // pages 1 and 2 equally far: the earlier one
        {-300, {-3000, 0}, "Page3"},  // coasting about 1500 further left brings page 3 nearest
        {-1800, {2500, 0}, "Page1"},
    };
    for (const Case& c : cases) {
        Pager p;
        p.PlaceContent(c.content);
        p.snap->velocity = c.velocity;
        // The velocity shifts the choice, not the starting place: from -300, coasting 1500 left
        // gives -1800, where page 3 is 360 from the centre and page 2 is 720 from it.
        p.snap->DetectAndSnap();
        // 30 frames are 0.5 s, more than the 0.4 s cap on a move, so each row's move has ended
        // whatever its velocity.
        p.Frames(30);
        EXPECT_EQ(p.snapped, (std::vector<std::string>{c.expected})) << "content at " << c.content;
    }
}

TEST(SnapScrollRectTest, InactivePagesAreSkippedAndNoPagesMeansNoSnap) {
    Pager p;
    p.pages[1]->SetActive(false);
    p.PlaceContent(-1080);  // page 2 would be right at the centre
    p.snap->DetectAndSnap();
    p.Frames(30);
    // With page 2 left out, pages 1 and 3 are both 1080 from the centre, and the earlier one wins
    // the tie.
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page1"}));
    for (Node* page : p.pages) page->SetActive(false);
    p.snapped.clear();
    p.snap->DetectAndSnap();
    p.Frames(30);
    EXPECT_TRUE(p.snapped.empty());
}

TEST(SnapScrollRectTest, HighDecelerationRateStillSnapsWithoutPrediction) {
    Pager p;
    LogCapture log;
    // This rate is refused and the predicted drift becomes zero, so the page is chosen from -300
    // itself. With prediction this velocity would lead to page 3, as in the test above.
    p.snap->decelerationRate = 0.99f;
    p.PlaceContent(-300);
    p.snap->velocity = {-3000, 0};
    p.snap->DetectAndSnap();
    p.Frames(30);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DecelerationRate Need < 0.99f!"));
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page1"}));
}

TEST(SnapScrollRectTest, DragStartStopsTheMoveAndTheNextSnapWarns) {
    Pager p;
    int begun = 0;
    p.snap->onBeginDrag.Add([&] { ++begun; });
    p.snap->SnapTo(*p.pages[2]);
    p.Frames(5);
    p.snap->OnBeginDrag({});
    EXPECT_EQ(begun, 1);
    EXPECT_FALSE(p.snap->IsMoving());
    const float stoppedAt = p.ContentX();
    // Long enough for the stopped move to have finished, had it still been running.
    p.Frames(30);
    EXPECT_FLOAT_EQ(p.ContentX(), stoppedAt);
    EXPECT_TRUE(p.snapped.empty());
    LogCapture log;
    // IsMoving is already false, yet the cut-off move is remembered until the next snap, which
    // logs the warning. That snap completes at once, so the one after it has nothing to warn
    // about.
    p.snap->SnapTo(*p.pages[0], false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Canceled Last Coroutine Move Content!"));
    // Only an unfinished move warns.
    log.Clear();
    p.snap->SnapTo(*p.pages[1], false);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Canceled"));
}

TEST(SnapScrollRectTest, VelocityIsSmoothedWhileDraggingAndDecaysEveryFrame) {
    Pager p;
    p.snap->OnBeginDrag({});
    p.Frames(1);
    p.PlaceContent(-100);
    p.snap->OnDrag({});  // 100 units left over one frame: -6000 units/s
    // Smoothing starts from 0 and takes 0.865 of the instant velocity: -6000 becomes -5190.
    EXPECT_NEAR(p.snap->velocity.x, -6000.0f * (1 - 0.135f), 1.0f);
    const float before = p.snap->velocity.x;
    // The frame alone multiplies the velocity by 0.135, from -5190 to about -701. The drag event
    // after it sees no movement and multiplies by 0.135 again, giving about -95.
    p.Frames(1);
    EXPECT_NEAR(p.snap->velocity.x, before * 0.135f, 1.0f);
    p.snap->OnDrag({});  // standing still for a frame pulls the velocity towards 0
    const float still = before * 0.135f * 0.135f;
    EXPECT_NEAR(p.snap->velocity.x, still, 1.0f);
    // The content jumps by 200 but no frame has run, so there is no elapsed time to divide by; the
    // velocity must stay as it was.
    p.PlaceContent(-300);
    p.snap->OnDrag({});  // no time passed since the last drag event: ignored
    EXPECT_NEAR(p.snap->velocity.x, still, 1.0f);
}

TEST(SnapScrollRectTest, FingerDragThroughTheUiSnapsToTheNextPage) {
    Pager p;
    Packs::Input& input = p.engine.GetInput();
    Vector2 at = p.WindowPoint({300, 0});
    input.QueueFinger(Packs::FingerAction::Down, 0, at);
    p.Frames(1);
    // The canvas is drawn at half scale, so 30 window pixels are 60 canvas units and ten moves
    // make 600. The finger goes from 300 right of the centre to 300 left of it, staying inside the
    // viewport.
    for (int i = 0; i < 10; ++i) {  // 600 canvas units to the left
        at.x -= 30;
        input.QueueFinger(Packs::FingerAction::Move, 0, at);
        p.Frames(1);
    }
    EXPECT_LT(p.ContentX(), -500.0f);
    input.QueueFinger(Packs::FingerAction::Up, 0, at);
    p.Frames(40);
    EXPECT_EQ(p.snapped, (std::vector<std::string>{"Page2"}));
    EXPECT_FLOAT_EQ(p.ContentX(), -1080.0f);
}

TEST(SnapScrollRectTest, WheelTurnsOnePagePerWholeNotchAndSettles) {
    struct Case {
        const char* what;
        std::vector<Vector2> frames;  // one wheel event a frame
        int page;
        // Positive towards the next page, although a notch down arrives as a negative y: three
        // events of -0.4 add up to 1.2, which turns one page and leaves 0.2. For -0.9, 0.2, -0.3
        // each change of sign drops the old count, so 0.3 is left.
        float left;  // notches counted towards the next page
    };
    const Case cases[] = {
        {"a notch down", {{0, -1}}, 1, 0},
        {"a touchpad swipe to the right", {{1, 0}}, 1, 0},
        {"fractions add up: two fifths twice is no page yet", {{0, -0.4f}, {0, -0.4f}}, 0, 0.8f},
        {"a third turns the page", {{0, -0.4f}, {0, -0.4f}, {0, -0.4f}}, 1, 0.2f},
        {"notches while it settles go on from the page it settles on", {{0, -1}, {0, -1}}, 2, 0},
        {"two notches in one event turn two pages", {{0, -2}}, 2, 0},
        {"past the last page stays on it", {{0, -5}}, 2, 0},
        {"down and back up", {{0, -1}, {0, 1}}, 0, 0},
        {"up on the first page stays", {{0, 3}}, 0, 0},
        {"a turn of direction starts the count afresh", {{0, -0.9f}, {0, 0.2f}, {0, -0.3f}}, 0, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pager p;
        Packs::Input& input = p.engine.GetInput();
        for (Vector2 d : c.frames) {
            input.QueueWheel(d, p.WindowPoint({0, 0}));
            p.Frames(1);
        }
        EXPECT_NEAR(p.snap->WheelAccumulated(), c.left, 1e-4);
        p.Frames(40);
        EXPECT_FALSE(p.snap->IsMoving());
        EXPECT_FLOAT_EQ(p.ContentX(), -1080.0f * static_cast<float>(c.page));
        // A row that ends on page 1 may have snapped or not, so only its position is checked. For
        // the others the last event counts, since earlier notches may have reported pages on the
        // way.
        if (c.page > 0) {
            ASSERT_FALSE(p.snapped.empty());
            EXPECT_EQ(p.snapped.back(), "Page" + std::to_string(c.page + 1));
        }
    }
}

}  // namespace
