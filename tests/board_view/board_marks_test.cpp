/*
 * Checks the marks drawn around the board: the finger marker, the sliding guide, the hint ticks
 * and the background picture. Each test drives one view of BoardSceneFixture directly and reads
 * back its node and renderer. Time passes only through Frame, so the guide's slide is exact, while
 * colour and theme changes arrive through the shared values and stores.
 */
#include <gtest/gtest.h>

#include "board_scene_fixture.h"

namespace GameComponents {
namespace {

using Packs::Vector2;

struct BoardMarksTest : TestBoardView::BoardSceneFixture {};

TEST_F(BoardMarksTest, FingerMarkerFollowsInTheDrawingColour) {
    FingerView& finger = *views.fingerView;
    finger.Show(3, {1, -2}, CellTypeMap::Hexa);
    EXPECT_TRUE(finger.GetNode().ActiveSelf());
    EXPECT_EQ(finger.GetNode().LocalPosition(), Packs::Vector3(1, -2, 0));
    // The hexagonal marker is the square one's 1.4 scaled by 0.866, giving 1.2124.
    EXPECT_NEAR(finger.SpriteRenderer().GetNode().LocalScale().x, 1.2124f, 1e-5f);
    EXPECT_EQ(finger.SpriteRenderer().GetColor(), stores->colorStore.GetColor(3));
    finger.SetFullAlpha(false);
    // Switching the alpha must leave the drawing colour alone, so red is compared as well.
    EXPECT_EQ(finger.SpriteRenderer().GetColor().a, config.finger.blueAlpha);
    EXPECT_EQ(finger.SpriteRenderer().GetColor().r, stores->colorStore.GetColor(3).r);
    finger.SetFullAlpha(true);
    EXPECT_EQ(finger.SpriteRenderer().GetColor().a, config.finger.fullAlpha);
    finger.UpdatePosition({2, -2});
    EXPECT_EQ(finger.GetNode().LocalPosition(), Packs::Vector3(2, -2, 0));
    finger.Show(0, {0, 0}, CellTypeMap::Square);
    EXPECT_NEAR(finger.SpriteRenderer().GetNode().LocalScale().x, 1.4f, 1e-6f);
    finger.Hide();
    EXPECT_FALSE(finger.GetNode().ActiveSelf());
}

TEST_F(BoardMarksTest, GuideSlidesThenRunsItsActionOnce) {
    AutoGuideView& guide = *views.autoGuideView;
    // The slide's duration is set to one second, so the frame times below read directly as
    // fractions of the way.
    guide.timeAutoCompleteGuide = 1.0f;
    guide.Setup(CellTypeMap::Hexa);
    EXPECT_FALSE(guide.GetNode().ActiveSelf());
    EXPECT_NEAR(guide.SpriteRenderer().GetNode().LocalScale().x, 1.4f * 0.866f, 1e-5f);

    int first = 0, second = 0;
    guide.AutoComplete({0, 0}, {2, 0}, [&] { ++first; });
    EXPECT_TRUE(guide.GetNode().ActiveSelf());
    Frame(0.5f);
    EXPECT_NEAR(guide.GetNode().LocalPosition().x, 1.0f, 1e-5f);  // halfway at half time
    // A second completion within the first's time stops it: its action never runs.
    guide.AutoComplete({0, -1}, {0, -2}, [&] { ++second; });
    // Two frames of 0.6 add up to 1.2 seconds, past the second slide's one second. The guide must
    // stop exactly on its target, and the first action would have run by now had it not been
    // dropped.
    Frame(0.6f);
    Frame(0.6f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(guide.GetNode().LocalPosition(), Packs::Vector3(0, -2, 0));
    EXPECT_FALSE(guide.GetNode().ActiveSelf());
    // A further second shows that a finished slide does not run its action again.
    Frame(1.0f);
    EXPECT_EQ(second, 1);
}

TEST_F(BoardMarksTest, HintTicksShowAndHideByColour) {
    HintTickView& ticks = *views.hintDotPooler;
    ticks.ShowAt(2, {0, 0}, {3, -1});
    // The board kind is read when a mark is shown: the two marks already up keep the square scale,
    // and only the one added next gets the hexagonal scale.
    values->isHexaPlaying.SetValue(true);
    ticks.GenerateDot({1, 1}, 4);
    ASSERT_EQ(ticks.CountShown(), 3);
    const auto marks = ticks.ItemHints();
    EXPECT_EQ(marks[0]->ID(), 2);
    EXPECT_NEAR(marks[0]->scale(), config.hint.scaleSquare, 1e-6f);
    EXPECT_NEAR(marks[2]->scale(), config.hint.scaleHexa, 1e-6f);
    EXPECT_EQ(marks[1]->GetNode().LocalPosition(), Packs::Vector3(3, -1, 0));

    ticks.HideByColorIndex(7);  // no marks of that colour: nothing changes
    EXPECT_EQ(ticks.CountShown(), 3);
    // Colour 9 has no marks and is passed over; both marks of colour 2 go, leaving the mark of
    // colour 4 first in the list.
    ticks.HideByColorIndexList({2, 9});
    ASSERT_EQ(ticks.CountShown(), 1);
    EXPECT_EQ(ticks.ItemHints()[0]->ID(), 4);
    ticks.HideAll();
    EXPECT_EQ(ticks.CountShown(), 0);
}

TEST_F(BoardMarksTest, BackgroundCoversTheView) {
    BackgroundImage& background = *views.backgroundImage;
    ASSERT_TRUE(background.TargetRender().Mesh());
    views.cam->Setup({2, -2}, {5, 5}, false);  // any fit rescales the background
    const float s = camera->OrthographicSize();
    const Packs::Vector2 scale = background.TargetRender().GetNode().WorldMatrix().Scale();
    // Covers both ways, and exactly one way.
    EXPECT_GE(scale.x + 1e-4f, 2 * s * camera->Aspect());
    EXPECT_GE(scale.y + 1e-4f, 2 * s);
    EXPECT_TRUE(std::abs(scale.x - 2 * s * camera->Aspect()) < 1e-3f || std::abs(scale.y - 2 * s) < 1e-3f);

    // A gradient background colours the quad's top and bottom rows.
    std::string gradientName;
    int index = -1;
    for (int i = 0; i < stores->backgroundThemeStore.countTheme(); ++i) {
        if (stores->backgroundThemeStore.sprites[static_cast<std::size_t>(i)].kind ==
            BackgroundPicture::Kind::Gradient) {
            index = i;
            break;
        }
    }
    // Without a gradient in the catalogue the index stays -1, and the checks below would have
    // nothing to test.
    ASSERT_GE(index, 0);
    int raised = 0;
    auto sub = background.backgroundEvent.Scoped([&](const BackgroundPicture&) { ++raised; });
    values->currentBackgroundThemeIndex.SetValue(index);
    EXPECT_EQ(raised, 1);
    const BackgroundPicture& picture = stores->backgroundThemeStore.sprites[static_cast<std::size_t>(index)];
    const MeshData& mesh = *background.TargetRender().Mesh();
    ASSERT_EQ(mesh.colors.size(), 4u);
    // Vertex 0 belongs to the quad's bottom row and vertex 2 to its top row.
    EXPECT_EQ(mesh.colors[0], picture.bottom);
    EXPECT_EQ(mesh.colors[2], picture.top);
}

}  // namespace
}  // namespace GameComponents
