// The board transitions and the win badge, timed against a driven clock.

#include <gtest/gtest.h>

#include <vector>

#include "../engine/engine_fixture.h"
#include "board_view/game_view_change_effect.h"
#include "board_view/win_effect_view.h"
#include "engine/mesh_renderer.h"
#include "game_view/game_view_instance.h"

namespace {

using GameComponents::GameViewChangeEffect;
using GameComponents::WinEffectView;

// Seconds per frame, so Frames(n) advances n hundredths of a second and the frame counts below can
// be read as times.
constexpr double kStep = 0.01;

// Twelve cells and six dots let the stagger by index % 5 start over: cells 0, 5 and 10 share a
// delay, and so do dots 0 and 5.
struct EffectFixture : Packs::testing::EngineFixture {
    GameComponents::GameViewInstance session;
    Packs::Node* board = nullptr;
    std::vector<Packs::Node*> dots;
    std::vector<Packs::Node*> cells;
    GameViewChangeEffect* effect = nullptr;
    int actions = 0;

    void SetUp() override {
        engine.Clock().SetFixedStep(kStep);
        board = &Root().CreateChild("Board");
        for (int i = 0; i < 12; ++i) cells.push_back(&board->CreateChild("Cell"));
        for (int i = 0; i < 6; ++i) dots.push_back(&board->CreateChild("Dot"));
        // Dots and cells are handed over as functions that read the fixture's lists when called,
        // so a test can change the lists after this point and the effect will see it.
        effect = &board->AddComponent<GameViewChangeEffect>(
            GameViewChangeEffect::Deps{*board, session, [this]() { return dots; }, [this]() { return cells; },
                                       []() {
                                           return Packs::Vector2{5, 3};
                                       }});
        effect->effectTime = 0.3f;
    }
    float Scale(Packs::Node* node) const { return node->LocalScale().x; }
    // Frames until the action has run, counting them.
    int RunUntilAction() {
        int frames = 0;
        // The limit of 100 frames ends the loop if the action is never run. The loop relies on
        // actions being zero at the start, otherwise it returns 0 at once.
        while (actions == 0 && frames < 100) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(EffectFixture, RegistersInTheSessionWhenEnabled) {
    // No call comes before this, so adding the component in SetUp must be enough to register it.
    EXPECT_EQ(session.GameViewChangeEffectInstance(), effect);
}

TEST_F(EffectFixture, PopInOpensTheLevelHiddenThenStaggersByIndexModFive) {
    effect->StartEffect2([this]() { ++actions; });
    // The effect counts as running from the request itself, before any frame, which is what lets
    // it turn away a second request during the wait.
    EXPECT_TRUE(effect->RunningEffect());
    EXPECT_EQ(actions, 0);
    const int frames = RunUntilAction();
    // 0.1 s of frames of 0.01 s (one more may pass as the wait is checked at frame starts).
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 11);

    // A request while it runs is ignored: its action never runs.
    int ignored = 0;
    effect->StartEffect2([&ignored]() { ++ignored; });

    // The frame after the action: everything hidden at scale 0 as the tweens are laid.
    Frames(1);
    for (Packs::Node* node : cells) EXPECT_EQ(Scale(node), 0.0f);
    for (Packs::Node* node : dots) EXPECT_EQ(Scale(node), 0.0f);

    Frames(1);
    // Indexes 0, 5, 10 start together; 4 and 9 start 0.04 s later; dots count from 0 on their own.
    const float first = Scale(cells[0]);
    EXPECT_GT(first, 0.0f);
    EXPECT_FLOAT_EQ(Scale(cells[5]), first);
    EXPECT_FLOAT_EQ(Scale(cells[10]), first);
    EXPECT_FLOAT_EQ(Scale(dots[0]), first);
    EXPECT_FLOAT_EQ(Scale(dots[5]), first);
    EXPECT_EQ(Scale(cells[4]), 0.0f);
    EXPECT_EQ(Scale(cells[9]), 0.0f);
    EXPECT_EQ(Scale(dots[4]), 0.0f);
    // Four frames are the 0.04 s by which index 4 lags. Cells 4 and 9 are now as far into their
    // tween as cell 0 was when its scale was stored.
    Frames(4);
    EXPECT_NEAR(Scale(cells[4]), first, 1e-4f);
    EXPECT_NEAR(Scale(cells[9]), first, 1e-4f);
    EXPECT_TRUE(effect->RunningEffect());

    // The last cell (index 11, 0.01 s late) ends the transition once its tween is done.
    Frames(30);
    EXPECT_FALSE(effect->RunningEffect());
    for (Packs::Node* node : cells) EXPECT_FLOAT_EQ(Scale(node), 1.0f);
    for (Packs::Node* node : dots) EXPECT_FLOAT_EQ(Scale(node), 1.0f);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(actions, 1);

    // Over: a new request is taken.
    effect->StartEffect2([this]() { ++actions; });
    // The wait before the action takes 10 or 11 frames, so 12 are enough for it to have run.
    Frames(12);
    EXPECT_EQ(actions, 2);
}

TEST_F(EffectFixture, EndsAtOnceWithoutCellsOrWhenTheLastCellIsHidden) {
    for (const bool hideLast : {false, true}) {
        SCOPED_TRACE(hideLast);
        if (hideLast) {
            cells.back()->SetActive(false);
        } else {
            cells.clear();
        }
        // Without this reset the second pass would not wait for its own action.
        actions = 0;
        effect->StartEffect2([this]() { ++actions; });
        RunUntilAction();
        Frames(2);
        EXPECT_FALSE(effect->RunningEffect());
        // The pass with no cells runs first and then puts one back, so the next pass has a last
        // cell to hide.
        if (!hideLast) cells = {&board->CreateChild("Cell")};
    }
}

TEST_F(EffectFixture, FlipTurnsEdgeOnRunsTheActionAtHalfTimeAndRestores) {
    board->SetLocalPosition({1, -2, 0});
    effect->StartEffect([this]() { ++actions; });
    Frames(14);  // 0.14 s of 0.3 s
    EXPECT_EQ(actions, 0);
    EXPECT_LT(Scale(board), 1.0f);
    // This reaches 0.16 s, just beyond the half time of 0.15 s.
    Frames(2);  // past half time
    EXPECT_EQ(actions, 1);
    // Near edge-on at the middle; x distances from the pivot (2, 1) shrink alike.
    EXPECT_LT(Scale(board), 0.2f);
    // The pivot's x is the middle of 5 columns, (5 - 1) / 2 = 2. At scale 1 the board is at its
    // own x = 1, and at scale 0.1 it would be at 1.9.
    EXPECT_NEAR(board->LocalPosition().x, 2 + (1 - 2) * Scale(board), 1e-4f);
    EXPECT_FLOAT_EQ(board->LocalPosition().y, -2);
    // Adding 10 instead of 1 would make a wrongly accepted request show up in the final count.
    effect->StartEffect2([this]() { actions += 10; });  // ignored while flipping
    Frames(20);
    EXPECT_FALSE(effect->RunningEffect());
    EXPECT_FLOAT_EQ(Scale(board), 1.0f);
    EXPECT_FLOAT_EQ(board->LocalPosition().x, 1);
    EXPECT_EQ(actions, 1);
}

struct BadgeFixture : Packs::testing::EngineFixture {
    WinEffectView* badge = nullptr;
    void SetUp() override {
        engine.Clock().SetFixedStep(kStep);
        badge = &Root().CreateChild("WinEffect").AddComponent<WinEffectView>();
    }
};

TEST_F(BadgeFixture, SetupPlacesAndScalesByTheCameraAndBoardKind) {
    struct Case {
        bool hexa;
        float ortho;
        float scale;
    };
    // The scale is the camera size over 5, times 0.86 on hexagonal boards: 10 / 5 * 0.86 = 1.72.
    // One badge serves all rows, so each Setup must replace the previous scale and not multiply
    // it.
    for (const Case c :
         {Case{true, 5, 0.86f}, Case{false, 5, 1.0f}, Case{false, 7.5f, 1.5f}, Case{true, 10, 1.72f}}) {
        badge->Setup({2, 3, 0}, c.hexa, c.ortho);
        EXPECT_FLOAT_EQ(badge->StoreTF()->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(badge->GetNode().LocalPosition().x, 2);
        EXPECT_FLOAT_EQ(badge->GetNode().LocalPosition().y, 3);
        EXPECT_FALSE(badge->WinView()->ActiveSelf());
    }
}

TEST_F(BadgeFixture, GrowsToItsPeakHoldsAndShrinks) {
    struct Case {
        bool perfect;
        float peak;
    };
    for (const Case c : {Case{false, WinEffectView::kNormalPeak}, Case{true, WinEffectView::kPerfectPeak}}) {
        SCOPED_TRACE(c.perfect);
        badge->Setup({0, 0, 0}, false, 5);
        badge->timeAnim = 0.2f;
        if (c.perfect) {
            badge->ShowEffectPerfect();
        } else {
            badge->ShowEffectWinNormal();
        }
        EXPECT_TRUE(badge->WinView()->ActiveSelf());
        // The badge is active at once but has no size until the first frame, so it does not flash
        // at full scale.
        EXPECT_EQ(badge->WinView()->LocalScale().x, 0.0f);
        const auto& mesh = badge->Renderer()->GetMesh();
        const auto& expected = c.perfect ? badge->winPerfectSpr : badge->winNormalSpr;
        EXPECT_EQ(mesh.vertices.size(), expected.vertices.size());
        // With timeAnim at 0.2 the three checks fall at 0.21, 0.39 and 0.62 s: just after growing,
        // late in the hold, and after shrinking.
        Frames(21);  // grown
        EXPECT_FLOAT_EQ(badge->WinView()->LocalScale().x, c.peak);
        Frames(18);  // still held
        EXPECT_FLOAT_EQ(badge->WinView()->LocalScale().x, c.peak);
        Frames(23);  // shrunk and hidden
        EXPECT_FLOAT_EQ(badge->WinView()->LocalScale().x, 0.0f);
        EXPECT_FALSE(badge->WinView()->ActiveSelf());
    }
}

TEST_F(BadgeFixture, InActiveStopsAShowingBadge) {
    badge->Setup({0, 0, 0}, false, 5);
    badge->ShowEffectWinNormal();
    Frames(5);
    badge->InActive();
    EXPECT_FALSE(badge->WinView()->ActiveSelf());
    // Three more seconds would let any leftover step of the stopped animation act, and the badge
    // must still be hidden.
    Frames(300);
    EXPECT_FALSE(badge->WinView()->ActiveSelf());
}

}  // namespace
