/*
 * Runs a board scene from the shared fixture and checks how pooled dots appear, colour themselves,
 * change size, show labels and animate. Tests place dots through a pooler with a colour index and
 * a cell, then look up the resulting view and inspect its child nodes. Later changes go into the
 * saved values or the theme store, and the dots already on the board must follow without being
 * shown again. The last tests cover theme loading by stored name and the order in which a sprite
 * receiver raises its events.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board_scene_fixture.h"
#include "board_view/color_sprite_index_to_color.h"
#include "board_view/default_color_index_view.h"
#include "board_view/scale_size_cell.h"

namespace GameComponents {
namespace {

using Packs::Color;
using Packs::Vector2;

struct DotViewsTest : TestBoardView::BoardSceneFixture {
    // Gives null both when no dot of that colour lies at p and when the view found there is of
    // another type, such as a mini dot.
    DefaultColorIndexView* EndDot(Vector2 p, int colorIndex) {
        return dynamic_cast<DefaultColorIndexView*>(views.colorDotPooler->GetCell(p, colorIndex));
    }
    // Gives null when either the path or the mesh component is absent, so a renamed child node
    // surfaces in the calling test as a null pointer.
    static BoardMesh* Part(Packs::Node& node, const char* path) {
        Packs::Node* n = node.Find(path);
        return n ? n->GetComponent<BoardMesh>() : nullptr;
    }
};

TEST_F(DotViewsTest, LayerMatchesDotsByColourAndPosition) {
    ColorIndexDotPooler& dots = *views.colorDotPooler;
    dots.ShowDot(0, {0, 0});
    dots.ShowDot(0, {3, -2});
    dots.ShowDot(1, {1, 0});
    EXPECT_EQ(dots.GetCells().size(), 3u);
    EXPECT_EQ(dots.GetCells(0).size(), 2u);
    ASSERT_TRUE(dots.GetCell({0.05f, 0}, 0));   // within 0.1
    EXPECT_FALSE(dots.GetCell({0.15f, 0}, 0));  // beyond
    EXPECT_FALSE(dots.GetCell({0, 0}, 1));      // other colour
    EXPECT_EQ(dots.GetCell({3, -2}, 0)->LocalPosition(), Vector2(3, -2));
    EXPECT_TRUE(dots.GetCell({0, 0}, 0)->IsDefaultColorIndexView());
    EXPECT_EQ(dots.GetCellByPos({1, 0}).size(), 1u);  // the board sits at the world origin

    dots.HideDot({0, 0}, 1);  // wrong colour: stays
    EXPECT_EQ(dots.GetCells().size(), 3u);
    dots.HideDot({0, 0}, 0);
    EXPECT_EQ(dots.GetCells(0).size(), 1u);
    dots.HideAll();
    EXPECT_TRUE(dots.GetCells().empty());
    EXPECT_TRUE(dots.DotsTransformActive().empty());
    dots.ShowDot(4, {2, 2});  // reuses a pooled object
    // Three objects were made above and all were hidden. A count of 3 instead of 4 shows that
    // hidden dots stay children of the pooler and are handed out again.
    EXPECT_EQ(dots.GetNode().ChildCount(), 3u);
}

TEST_F(DotViewsTest, MiniDotStaysWhileTheLineStillReachesIt) {
    ColorIndexDotPooler& mini = *views.miniDotPooler;
    mini.ShowDot(2, {2, -1});
    EXPECT_FALSE(mini.GetCell({2, -1}, 2)->IsDefaultColorIndexView());
    // The last point is 0.08 away from the dot at x = 2 and still counts as reaching it. Without
    // that point the nearest one is a whole cell away, and the dot goes.
    mini.HideDot(2, std::vector<Vector2>{{0, -1}, {1, -1}, {2.08f, -1}});
    EXPECT_EQ(mini.GetCells(2).size(), 1u);
    mini.HideDot(2, std::vector<Vector2>{{0, -1}, {1, -1}});
    EXPECT_TRUE(mini.GetCells(2).empty());
    // Only the first dot of the colour is considered.
    mini.ShowDot(3, {0, 0});
    mini.ShowDot(3, {4, 0});
    // The line covers the second dot but not the first. The first, at (0, 0), is the one examined,
    // so it is hidden and the dot at (4, 0) remains.
    mini.HideDot(3, std::vector<Vector2>{{4, 0}});
    ASSERT_EQ(mini.GetCells(3).size(), 1u);
    EXPECT_EQ(mini.GetCells(3)[0]->LocalPosition(), Vector2(4, 0));
}

TEST_F(DotViewsTest, DotsTakeTheirThemeColoursAndRecolourOnThemeChange) {
    views.colorDotPooler->ShowDot(1, {0, 0});
    views.miniDotPooler->ShowDot(1, {1, 0});
    DefaultColorIndexView* dot = EndDot({0, 0}, 1);
    ASSERT_TRUE(dot);
    BoardMesh* body = Part(dot->GetNode(), "Visual/Body");
    BoardMesh* ring = Part(dot->GetNode(), "Visual/Ring");
    EXPECT_EQ(body->GetColor(), stores->colorStore.GetColor(1));
    EXPECT_FALSE(ring->GetNode().ActiveSelf());  // no border on the default theme
    auto* miniDot = dynamic_cast<AbstractColorIndexView*>(views.miniDotPooler->GetCell({1, 0}, 1));
    BoardMesh* miniBody = Part(miniDot->GetNode(), "Body");
    EXPECT_EQ(miniBody->GetColor(), stores->colorStore.GetColor(1));

    // The mesh pointers taken before the switch are read again after it, so this checks that the
    // existing dots are recoloured in place and not replaced.
    stores->dotSelectThemeStore.SetupThemeParams("Neon");
    EXPECT_EQ(body->GetColor(), stores->colorStore.GetColor(1));
    EXPECT_EQ(miniBody->GetColor(), stores->colorStore.GetColor(1));
    EXPECT_EQ(ring->GetColor(), Color::White());  // neon rings are white
    ASSERT_TRUE(ring->GetNode().ActiveSelf());
    EXPECT_TRUE(values->IsCircleDotThemeDefault.Value());  // neon is still a round-dot theme
}

TEST_F(DotViewsTest, RingAndBodySizesFollowBoardKindAndBorders) {
    views.colorDotPooler->ShowDot(0, {0, 0});
    Packs::Node& node = EndDot({0, 0}, 0)->GetNode();
    Packs::Node* ring = node.Find("Visual/Ring");
    Packs::Node* body = node.Find("Visual/Body");
    Packs::Node* label = node.Find("Visual/Label");
    EXPECT_NEAR(body->LocalScale().x, 0.7f, 1e-5f);
    EXPECT_NEAR(label->LocalScale().x, 0.63f, 1e-5f);
    // Only the saved values change here; the dot picks up its new sizes by itself. With hexagons
    // and borders the body shrinks to 0.6 / 1.04, about 0.577, inside a ring of 0.618.
    values->isHexaPlaying.SetValue(true);
    values->isEnableBorderDot.SetValue(true);
    EXPECT_NEAR(body->LocalScale().x, 0.6f / 1.04f, 1e-5f);
    EXPECT_NEAR(ring->LocalScale().x, 0.618f, 1e-5f);
    EXPECT_NEAR(label->LocalScale().x, 0.45f, 1e-5f);
    EXPECT_TRUE(ring->ActiveSelf());
    // Neon shows the neon ring picture; leaving it goes back to the plain ring.
    const MeshData* plain = ring->GetComponent<BoardMesh>()->Mesh();
    // Index 0 selects a neon ring and -1 means none. The mesh pointers are compared, so the plain
    // ring must come back as the very same mesh object.
    values->IndexNeonBorderDot.SetValue(0);
    EXPECT_NE(ring->GetComponent<BoardMesh>()->Mesh(), plain);
    values->IndexNeonBorderDot.SetValue(-1);
    EXPECT_EQ(ring->GetComponent<BoardMesh>()->Mesh(), plain);
    // The board is still hexagonal, so the body returns to the full 0.6 and not to the 0.7 of the
    // square board.
    values->isEnableBorderDot.SetValue(false);
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_NEAR(body->LocalScale().x, 0.6f, 1e-5f);
}

TEST_F(DotViewsTest, LabelsShowLettersOrNumbersAndCanBeForceHidden) {
    views.colorDotPooler->ShowDot(0, {0, 0});
    // An index past the end takes the last label, so colour 40 still shows a letter instead of
    // reading outside the list.
    views.colorDotPooler->ShowDot(40, {1, 0});  // beyond the label lists
    DefaultColorIndexView* first = EndDot({0, 0}, 0);
    DefaultColorIndexView* far = EndDot({1, 0}, 40);
    Packs::Node* letter = first->GetNode().Find("Visual/Label/Letter");
    Packs::Node* number = first->GetNode().Find("Visual/Label/Number");
    EXPECT_FALSE(letter->ActiveSelf());
    EXPECT_FALSE(number->ActiveSelf());

    stores->dotSelectThemeStore.SetupThemeParams("LetterNoneBorder");
    EXPECT_TRUE(letter->ActiveSelf());
    EXPECT_FALSE(number->ActiveSelf());
    ASSERT_TRUE(letter->GetComponent<BoardMesh>()->Mesh());
    EXPECT_FALSE(letter->GetComponent<BoardMesh>()->Mesh()->Empty());
    EXPECT_EQ(far->Letters()->currentIndex(), static_cast<int>(config.dots.letters.size()) - 1);

    // Each index shows its own label: A and the last letter differ.
    EXPECT_NE(letter->GetComponent<BoardMesh>()->Mesh(),
              far->GetNode().Find("Visual/Label/Letter")->GetComponent<BoardMesh>()->Mesh());

    // Force-hiding outranks the theme and survives a theme change. Lifting it shows what the
    // current theme asks for, which by then is the number and no longer the letter.
    first->ForceHideLetter(true);
    EXPECT_FALSE(letter->ActiveSelf());
    stores->dotSelectThemeStore.SetupThemeParams("NumberBorder");
    EXPECT_FALSE(number->ActiveSelf());  // still force-hidden
    first->ForceHideLetter(false);
    EXPECT_TRUE(number->ActiveSelf());
    EXPECT_FALSE(letter->ActiveSelf());
}

TEST_F(DotViewsTest, AnimationsPlayOnTheirTriggersAndEndAtRest) {
    views.colorDotPooler->ShowDot(0, {2, -1});
    DefaultColorIndexView* dot = EndDot({2, -1}, 0);
    Packs::Animator* anim = &dot->Anim();
    ASSERT_TRUE(anim);
    Packs::Node& visual = *dot->GetNode().Find("Visual");
    EXPECT_EQ(anim->CurrentClip(), "Idle");  // placing a dot pops it in
    // A short frame samples the clip while it is still running; the one-second frame after it runs
    // past the end, where the node must be back at rest.
    Frame(0.05f);
    EXPECT_LT(visual.LocalScale().x, 1.0f);
    Frame(1.0f);
    EXPECT_NEAR(visual.LocalScale().x, 1.0f, 1e-5f);

    dot->Vibrate();
    EXPECT_EQ(anim->CurrentClip(), "Vibrate");
    Frame(0.05f);
    EXPECT_GT(std::abs(visual.LocalPosition().x), 0.01f);                 // shaking sideways
    EXPECT_EQ(dot->GetNode().LocalPosition(), Packs::Vector3(2, -1, 0));  // the dot itself stays put
    Frame(1.0f);
    EXPECT_NEAR(visual.LocalPosition().x, 0.0f, 1e-5f);

    dot->Connected();
    // Both connection clips are sampled 0.15 seconds after their start so that their scales can be
    // compared. The long frame between them lets the first finish, so the second starts from scale
    // 1.
    Frame(0.15f);
    const float squarePeak = visual.LocalScale().x;
    Frame(1.0f);
    EXPECT_NEAR(visual.LocalScale().x, 1.0f, 1e-5f);
    dot->ConnectedHexa();
    Frame(0.15f);
    const float hexPeak = visual.LocalScale().x;
    EXPECT_GT(squarePeak, hexPeak);
    EXPECT_GT(hexPeak, 1.1f);

    // Mini dots have no animations: the calls are harmless.
    views.miniDotPooler->ShowDot(0, {0, 0});
    IColorIndexView* mini = views.miniDotPooler->GetCell({0, 0}, 0);
    mini->Vibrate();
    mini->Connected();
    EXPECT_FALSE(mini->IsDefaultColorIndexView());
}

TEST(ScaleSizeCellRule, HexWithBorders) {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataBoolObject hexa(&storage, "hexa", false), border(&storage, "border", false);
    Packs::Node body("Body"), label("Label"), ring("Ring");
    ScaleSizeCell settings({body, label, ring, hexa, border});
    // Compute works from the flags passed in: both saved values are false here, yet the result is
    // the one for a hexagonal board with borders.
    const auto s = ScaleSizeCell::Compute(settings, true, true, std::nullopt);
    EXPECT_TRUE(s.ringShown);
    EXPECT_FALSE(s.neonRing);
    EXPECT_NEAR(s.bodyScale.x, 0.6f / 1.04f, 1e-6f);
    EXPECT_NEAR(s.ringScale.x, 0.618f, 1e-6f);
    EXPECT_TRUE(ScaleSizeCell::Compute(settings, false, true, 0).neonRing);
    // The border flag decides first: a neon index of 0 shows no ring while borders are off.
    EXPECT_FALSE(ScaleSizeCell::Compute(settings, false, false, 0).ringShown);
}

}  // namespace
}  // namespace GameComponents

namespace GameComponents {
namespace {

struct ThemeLoadingTest : TestBoardView::BoardSceneFixture {};

TEST_F(ThemeLoadingTest, StoredNameSelectsTheThemeOrTheFirstOne) {
    // Writing the stored name is enough to load the theme; no loader is called directly.
    values->CurrentDotsThemeStore.SetValue("Neon");
    ASSERT_TRUE(stores->colorStore.dotTheme_);
    EXPECT_EQ(stores->colorStore.dotTheme_->dotThemeType, DotThemeType::Neon);
    // The flag flips on each load instead of being set to true, so only a comparison with its
    // earlier value tells that a load happened.
    const bool before = values->needRefreshThemeInBoard.Value();
    values->CurrentDotsThemeStore.SetValue("NoSuchTheme");
    EXPECT_EQ(stores->colorStore.dotTheme_, &stores->dotSelectThemeStore.dotThemes.front());
    EXPECT_NE(values->needRefreshThemeInBoard.Value(), before);  // every load asks the board to redraw
    EXPECT_TRUE(values->IsCircleDotThemeDefault.Value());

    // Picture themes are not round-dot themes.
    DotTheme pictures;
    pictures.dotThemeType = DotThemeType::emojiBorder;
    pictures.colors = {Packs::Color(1, 0, 0)};
    pictures.dots = {"a", "b", "c"};
    // The theme has to be in the list before its name is stored, because an unlisted name would
    // load the first theme.
    stores->dotSelectThemeStore.dotThemes.push_back(pictures);
    values->CurrentDotsThemeStore.SetValue("emojiBorder");
    EXPECT_FALSE(values->IsCircleDotThemeDefault.Value());
    EXPECT_EQ(stores->colorStore.dotTheme_->dotThemeType, DotThemeType::emojiBorder);
}

TEST_F(ThemeLoadingTest, SpriteReceiverRaisesPictureTintColourThenRing) {
    ColorSpriteIndexToColor receiver(stores->colorStore);
    std::vector<std::string> order;
    receiver.actionSetSprite.Subscribe([&](const std::string& s) { order.push_back("sprite:" + s); });
    receiver.actionSetColorSprite.Subscribe([&](Packs::Color) { order.push_back("tint"); });
    receiver.actionSetColor.Subscribe([&](Packs::Color) { order.push_back("colour"); });
    receiver.actionSetColorBorder.Subscribe([&](Packs::Color) { order.push_back("ring"); });
    // One index raises all four events. Comparing the whole list also catches an event that is
    // missing or raised twice, besides a wrong order.
    receiver.SetIndex(3);
    EXPECT_EQ(order, (std::vector<std::string>{"sprite:circle", "tint", "colour", "ring"}));
}

}  // namespace
}  // namespace GameComponents
