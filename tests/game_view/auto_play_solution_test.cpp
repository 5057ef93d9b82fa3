// Self-play steps: the shape of the steps, and that playing them through the board controller's
// touch handlers wins every kind of board perfectly.

#include "game_view/auto_play_solution.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "game_view/game_view.h"
#include "memory_storage.h"
#include "progress_fixture.h"

namespace GameComponents {
namespace {

using namespace GameViewTests;
using Kind = FingerStep::Kind;

// Square cells sit one unit apart with y going down per row, so the second row is at y = -1. Each
// drag goes from start dot to end dot, and the lift repeats the last cell's point.
TEST(AutoPlaySolutionTest, OneDragPerColourOneCellPerStep) {
    const LevelData level = PictureLevel({"AaA", "BbB"});
    const std::vector<FingerStep> steps = AutoPlaySolution::SolutionSteps(level);
    const std::vector<FingerStep> expected = {
        {Kind::Down, {0, 0}},  {Kind::Move, {1, 0}},  {Kind::Move, {2, 0}},  {Kind::Up, {2, 0}},
        {Kind::Down, {0, -1}}, {Kind::Move, {1, -1}}, {Kind::Move, {2, -1}}, {Kind::Up, {2, -1}},
    };
    EXPECT_EQ(steps, expected);
}

// Cell ids count along the rows, so in a level three wide id 1 is column 1 of row 0, and id 4 is
// column 1 of row 1. The unknown 99 is dropped without splitting the drag, and a drag left with no
// known cell gives no steps, not even a lift.
TEST(AutoPlaySolutionTest, DragStepsSkipUnknownCellsAndAnEmptyDragHasNoSteps) {
    const LevelData level = PictureLevel({"AaA", "BbB"}, CellTypeMap::Hexa);
    const std::vector<FingerStep> steps = AutoPlaySolution::DragSteps(level, {1, 99, 4});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], (FingerStep{Kind::Down, Packs::HexCellCentre(1, 0)}));
    EXPECT_EQ(steps[1], (FingerStep{Kind::Move, Packs::HexCellCentre(1, 1)}));
    EXPECT_EQ(steps[2].kind, Kind::Up);
    EXPECT_TRUE(AutoPlaySolution::DragSteps(level, {}).empty());
    EXPECT_TRUE(AutoPlaySolution::DragSteps(level, {42}).empty());
}

TEST(AutoPlaySolutionTest, RunsThroughItsStepsOnce) {
    AutoPlaySolution player;
    EXPECT_FALSE(player.Running());
    player.Start(AutoPlaySolution::SolutionSteps(PictureLevel({"AA"})));
    // Two neighbouring dots need a press, one move and a lift. Taking the last of them ends the
    // run without a call to Stop.
    EXPECT_EQ(player.Remaining(), 3u);
    EXPECT_EQ(player.Next().kind, Kind::Down);
    EXPECT_EQ(player.Next().kind, Kind::Move);
    EXPECT_EQ(player.Next().kind, Kind::Up);
    EXPECT_FALSE(player.Running());
    player.Start(AutoPlaySolution::SolutionSteps(PictureLevel({"AA"})));
    // Stopping before a step is taken must discard the whole queue.
    player.Stop();
    EXPECT_FALSE(player.Running());
}

// Plays the steps through the controller exactly as the input would deliver them.
void Play(GameView& view, const std::vector<FingerStep>& steps) {
    for (const FingerStep& step : steps) {
        switch (step.kind) {
            case Kind::Down:
                view.OnFingerDown(step.boardPoint, false);
                break;
            case Kind::Move:
                view.OnFingerUpdate(step.boardPoint);
                break;
            case Kind::Up:
                view.OnFingerUp();
                break;
        }
    }
}

// Completes a line at once, as the board does when no guide slides.
struct InstantGuide : IAutoGuideView {
    void Setup(CellTypeMap) override {}
    // Calls back before returning, so a line handed to the guide is finished by the time the
    // controller call ends and the next drag can start.
    void AutoComplete(Vector2, Vector2, std::function<void()> done) override { done(); }
};

// The first picture has a line that turns a corner, the second a locked cell and lines of unequal
// length, and the third uses hexagonal positions.
TEST(AutoPlaySolutionTest, PlayingTheSolutionWinsPerfectOnSquareAndHexagonalBoards) {
    struct Case {
        std::vector<std::string> picture;
        CellTypeMap kind;
    };
    const Case cases[] = {
        {{"Aaa", "BBa", "CCA"}, CellTypeMap::Square},
        {{"AaA#", "BbbB", "CccC"}, CellTypeMap::Square},
        {{"AaA", "BbB", "CcC"}, CellTypeMap::Hexa},
    };
    for (const Case& c : cases) {
        // Each case gets its own storage, scores and session, so the move count starts at 0 and no
        // earlier result can pass for this one. The board view keeps a reference to the session,
        // so the session is declared before it.
        MemoryStorage storage;
        ProgressFixture progress;
        GameViewInstance session;
        FakeBoardBgView bg(session);
        Packs::SavedDataIntObject moves(&storage, "Moves", 0);
        Packs::SavedDataBoolObject hexa(&storage, "Hexa", false);
        FakeCamera cam;
        FakeLineFillView lines;
        FakeDotPooler dots;
        FakeDotPooler minis{false};
        InstantGuide guide;
        FakeFinger finger;
        GameView view({session, progress.scores, moves, hexa});
        // Views are bound before the controller is enabled, and the level is opened after both.
        view.BindViews({cam, bg, lines, dots, minis, guide, finger});
        view.OnEnable();
        const LevelData level = PictureLevel(c.picture, c.kind);
        view.OpenLevel(level);
        Play(view, AutoPlaySolution::SolutionSteps(level));
        EXPECT_TRUE(view.IsWinningCurrentLevel()) << c.picture[0];
        EXPECT_EQ(progress.scores.GetLevelScore(level.id), PassedEnum::PassedPerfect) << c.picture[0];
        // Each colour is drawn in a single drag, so a perfect win costs as many moves as there are
        // colours: three in each of these pictures.
        EXPECT_EQ(moves.Value(), static_cast<int>(level.idLineColors.size()));
    }
}

}  // namespace
}  // namespace GameComponents
