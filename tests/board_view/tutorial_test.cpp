// The tutorial screen's flow and the tracing hand, on a driven clock.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../engine/engine_fixture.h"
#include "board_view/tutorial_hand_view.h"
#include "board_view/tutorial_screen_view.h"
#include "data_manager/memory_data_storage.h"
#include "engine/image.h"

namespace {

using GameComponents::TutorialHandView;
using Packs::Vector2;

// The fraction is a share of the total length, not of the number of points. The path has length 2
// + 1 = 3, so 0.5 lies 1.5 along the first leg, and 5/6 lies 2.5 along, halfway up the second leg
// at (2, 0.5). Fractions above 1 stay at the last point.
TEST(TutorialHandPath, PositionAlongThePath) {
    const std::vector<Vector2> points{{0, 0}, {2, 0}, {2, 1}};
    EXPECT_FLOAT_EQ(TutorialHandView::PathLength(points), 3);
    struct Case {
        float fraction;
        Vector2 at;
    };
    for (const Case c : {Case{0, {0, 0}}, Case{0.5f, {1.5f, 0}}, Case{2.0f / 3, {2, 0}},
                         Case{5.0f / 6, {2, 0.5f}}, Case{1, {2, 1}}, Case{1.5f, {2, 1}}}) {
        const Vector2 p = TutorialHandView::PositionAt(points, c.fraction);
        EXPECT_NEAR(p.x, c.at.x, 1e-5f) << c.fraction;
        EXPECT_NEAR(p.y, c.at.y, 1e-5f) << c.fraction;
    }
    // A single point makes a path of length zero, and the position is then that point whatever the
    // fraction.
    EXPECT_FLOAT_EQ(TutorialHandView::PositionAt({{3, 4}}, 0.5f).x, 3);
}

// Drives the hand with three colours whose joined state is the plain set above the callbacks, so a
// test joins a colour just by inserting its number. The view sits on a node of its own, apart from
// the hand node that gets switched on and off.
struct HandFixture : Packs::testing::EngineFixture {
    std::set<int> joined;
    int allJoined = 0;
    Packs::Node* hand = nullptr;
    Packs::Image* sprite = nullptr;
    TutorialHandView* view = nullptr;
    // Colour c runs from (0, c) to (2, c).
    void SetUp() override {
        // All frame counts below follow from this step: a path of length 2 at speed 2 takes 1 s or
        // 20 frames, and a fade at speed 10 takes 0.1 s or 2 frames.
        engine.Clock().SetFixedStep(0.05);
        hand = &Root().CreateChild("Hand");
        sprite = &hand->AddComponent<Packs::Image>();
        sprite->SetAlpha(0);
        hand->SetActive(false);
        view = &Root()
                    .CreateChild("HandView")
                    .AddComponent<TutorialHandView>(TutorialHandView::Deps{
                        *hand, *sprite, []() { return 3; }, [this](int c) { return joined.count(c) > 0; },
                        [](int c) {
                            const float y = static_cast<float>(c);
                            return std::vector<Vector2>{{0, y}, {1, y}, {2, y}};
                        }});
        view->handMoveSpeed = 2;  // one second per colour
        view->fadeSpeed = 10;     // 0.1 s per fade
        view->onAllJoined = [this]() { ++allJoined; };
    }
};

TEST_F(HandFixture, TracesEachUnjoinedColourUntilJoinedThenHides) {
    joined.insert(0);  // already joined: skipped
    view->StartTutorial();
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(view->CurrentColor(), 1);
    Frames(2);  // fading in at the start of colour 1
    EXPECT_FLOAT_EQ(hand->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 1);
    // Ten frames are 0.5 s, at speed 2 a distance of 1. The tolerance allows for one frame more or
    // less, which is a step of 0.1.
    Frames(10);  // half way along
    EXPECT_NEAR(hand->LocalPosition().x, 1, 0.11f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
    // Not joined: after the end it fades out, comes back to the start and traces again.
    Frames(14);
    // The 14 frames cover the remaining 10 of the trace, 2 of fading out and 2 of fading in. The
    // hand is then back near x = 0, and the limit of 0.6 leaves room for a few frames of movement.
    EXPECT_EQ(view->CurrentColor(), 1);
    EXPECT_LT(hand->LocalPosition().x, 0.6f);
    // Joined: on to the next unjoined colour.
    joined.insert(1);
    // Joining is noticed in the very next frame, before the running trace is finished.
    Frames(1);
    EXPECT_EQ(view->CurrentColor(), 2);
    Frames(3);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 2);
    EXPECT_EQ(allJoined, 0);
    joined.insert(2);
    Frames(2);
    // With no unjoined colour left, the current colour becomes -1, the hand is switched off and
    // the callback has run once.
    EXPECT_EQ(view->CurrentColor(), -1);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(allJoined, 1);
}

// As the first base of the fixture, these objects are constructed before the engine and destroyed
// after it, so they outlive the screen view that uses them. Inside, storage comes before passed,
// which keeps a pointer to it.
struct ScreenObjects {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataBoolObject passed{&storage, "PassedTutorial", false};
    std::vector<int> opened;
    std::vector<int> loaded;
};

struct ScreenFixture : ScreenObjects, Packs::testing::EngineFixture {
    Packs::Node* camera = nullptr;
    GameComponents::TutorialScreenView* Make() {
        camera = &Root().CreateChild("Camera");
        auto& view =
            Root()
                .CreateChild("Tutorial")
                .AddComponent<GameComponents::TutorialScreenView>(
                    GameComponents::TutorialScreenView::Deps{passed, [this](int i) { opened.push_back(i); },
                                                             [this](int i) { loaded.push_back(i); }, camera});
        // The level index and the scene index differ, so a mix-up of the open and load callbacks
        // shows in the recorded values.
        view.indexLevelLoad = 2;
        view.gameplaySceneIndex = 7;
        return &view;
    }
};

TEST_F(ScreenFixture, PassedGoesToTheGameAfterOneFrameOpeningNothing) {
    passed.SetValue(true);
    Make();
    Frames(1);  // Start
    // The first frame only runs Start; the scene change has to wait for the second.
    EXPECT_TRUE(loaded.empty());
    Frames(1);
    EXPECT_EQ(loaded, std::vector<int>{7});
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScreenFixture, FreshOpensTheTutorialLevelThenHandsOverAndSetsTheFlag) {
    auto* view = Make();
    int raised = 0;
    view->loadedTutorialLevelEvent.Subscribe([&raised]() { ++raised; });
    // Set after the view is created but before the first frame, so it is in place when Start runs.
    view->timeWaitingLoadGamePlayScene = 0.5f;
    Frames(2);
    EXPECT_EQ(opened, std::vector<int>{2});
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(camera->WorldPosition().y, 0.5f);
    EXPECT_TRUE(loaded.empty());

    view->LoadGamePlayScene();
    // The second call must neither restart the wait nor queue another load, so the list below
    // holds a single 7.
    view->LoadGamePlayScene();  // once only
    Frames(4);
    EXPECT_TRUE(loaded.empty());
    // The flag stays false during the wait and is only true once the game scene has been
    // requested, so requesting the handover does not by itself mark the tutorial as passed.
    EXPECT_FALSE(passed.Value());
    Frames(2);
    EXPECT_EQ(loaded, std::vector<int>{7});
    EXPECT_TRUE(passed.Value());
}

}  // namespace
