/*
 * Checks the new-app prompt and its star animation frame by frame, without a network. The prompt
 * is first tested on a small hand-built node tree, where Setup fills it and the following frames
 * move its arrow. The stars are tested the same way, with their marks and sizes set before the
 * tree joins the scene. The last test joins the parts: a template from the builder, a kept answer
 * in the prefs and one start of the check have to give a working copy. Times are counted in frames
 * of fixed length, 60 to a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gen_star_anim_view.h"
#include "app/move_to_new_version.h"
#include "app/popup_ask_to_new_version.h"
#include "app/popup_ask_to_new_version_builder.h"
#include "app/star_anim_gif.h"
#include "app/text_catalog.h"
#include "app_fixture.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "data_manager/memory_data_storage.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace Packs {
namespace {

using AppTest::kFrame;

// A prompt whose arrow runs from (10, 0) down to (10, -1) in world units (its panel sits at x 10).
struct PromptFixture : AppTest::EngineFixture {
    // Borrowed pointers into the tree, which the scene owns after Attach. Once the prompt has been
    // closed and a frame has run, they no longer point at live nodes.
    PopupAskToNewVersion* prompt = nullptr;
    Node* arrowNode = nullptr;
    Image* arrow = nullptr;
    Node* close = nullptr;
    Button* open = nullptr;

    PromptFixture() {
        auto root = std::make_unique<Node>("PopupAskToNewVersion");
        Node& panel = root->CreateChild("Panel");
        panel.SetLocalPosition({10, 0, 0});
        Node& pos1 = panel.CreateChild("ArrowPos1");
        Node& pos2 = panel.CreateChild("ArrowPos2");
        pos2.SetLocalPosition({0, -1, 0});
        arrowNode = &panel.CreateChild("Arrow");
        // Starts away from both marks, so a test can see that Setup puts the arrow on the first
        // one.
        arrowNode->SetLocalPosition({3, 3, 0});
        arrow = &arrowNode->AddComponent<Image>(Shape::Rect(), Color(0.2f, 0.4f, 0.6f, 1.0f));
        close = &panel.CreateChild("Close");
        close->AddComponent<Button>();
        open = &panel.CreateChild("Open").AddComponent<Button>();
        prompt = &root->AddComponent<PopupAskToNewVersion>(
            PopupAskToNewVersion::Deps{platform.device, *close, *open, *arrow, *arrowNode, pos1, pos2});
        Attach(std::move(root));
    }
    // The two links differ, so the opened URL shows which platform was chosen.
    MoveNewVersion Version(bool cancelable) {
        MoveNewVersion v;
        v.is_force_update = true;
        v.android_url = "market://details?id=new.app";
        v.ios_url = "https://apps.example/new-app";
        v.is_cancelable = cancelable;
        return v;
    }
    Vector3 ArrowAt() const { return arrowNode->WorldPosition(); }
};

TEST(PopupAskToNewVersionTest, SetupPlacesTheArrowAndShowsCloseOnlyWhenCancelable) {
    for (bool cancelable : {false, true}) {
        PromptFixture f;
        f.prompt->Setup(f.Version(cancelable));
        EXPECT_EQ(f.ArrowAt(), Vector3(10, 0, 0));
        EXPECT_FLOAT_EQ(f.prompt->distanceBetween2Pos, 1.0f);
        EXPECT_EQ(f.close->ActiveSelf(), cancelable);
        // Stops the test when the version is unset, because the next line dereferences it.
        ASSERT_TRUE(f.prompt->newVersion);
        EXPECT_EQ(*f.prompt->newVersion, f.Version(cancelable));
    }
}

TEST(PopupAskToNewVersionTest, ArrowSlidesAtHalfAUnitPerSecondFadesAndStartsOver) {
    PromptFixture f;
    f.prompt->Setup(f.Version(false));
    f.Frames(1);
    // The distance is 1 and the speed 0.5 a second, so one frame covers 0.5 * kFrame and the whole
    // path would take 120 frames.
    EXPECT_NEAR(f.ArrowAt().y, -0.5 * kFrame, 1e-5);
    EXPECT_NEAR(f.ArrowAt().x, 10, 1e-5);
    EXPECT_NEAR(f.arrow->GetColor().a, 1.0f, 1e-5);  // d was the whole path before the move

    f.Frames(59);  // one second: half the way
    EXPECT_NEAR(f.ArrowAt().y, -0.5, 1e-3);
    // Alpha of the 60th frame, from the distance before its move: 1 − 59/120.
    EXPECT_NEAR(f.arrow->GetColor().a, 0.33f + 0.67f * (1.0f - 59.0f / 120.0f), 1e-3);
    // The fade changes alpha alone; the colour given in the fixture has to stay.
    const Color c = f.arrow->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);

    // Within 0.05 of the end (after 114 of 120 steps) the arrow goes back to the start.
    f.Frames(56);
    // This is frame 116. Rounding may put the jump back on frame 115 or 116, so the arrow is
    // either at the start or one step of 1/120 below it, and the bounds allow both.
    EXPECT_GT(f.ArrowAt().y, -1.0 / 120 - 1e-4);
    EXPECT_LE(f.ArrowAt().y, 0.0f);
}

TEST(PopupAskToNewVersionTest, ALongFrameNeverCarriesTheArrowPastTheEnd) {
    PromptFixture f;
    f.prompt->Setup(f.Version(false));
    f.engine.Clock().SetFixedStep(10);
    // Ten seconds at half a unit would carry the arrow 5 units along a path of 1, so the move has
    // to be cut off at the second mark. The next frame finds it there and puts it back at the
    // start instead of moving on.
    f.engine.Step(10);
    EXPECT_NEAR(f.ArrowAt().y, -1.0, 1e-6);
    EXPECT_NEAR(f.ArrowAt().x, 10.0, 1e-6);
    f.engine.Step(10);
    EXPECT_EQ(f.ArrowAt(), Vector3(10, 0, 0));
}

TEST(PopupAskToNewVersionTest, OpenOpensThePlatformsLinkAndStaysCloseDestroys) {
    PromptFixture f;
    f.prompt->Setup(f.Version(true));
    // The first click comes before a platform is set and opens the iOS link; the second, as
    // Android, opens the other.
    f.open->Click();
    f.platform.device.SetPlatform(RuntimePlatform::Android);
    f.open->Click();
    EXPECT_EQ(f.platform.device.OpenedUrls(),
              (std::vector<std::string>{"https://apps.example/new-app", "market://details?id=new.app"}));
    // Gives a destroy that Open might have asked for a frame to take effect before the count.
    f.Frames(1);
    ASSERT_EQ(f.Root().ChildCount(), 1u);  // still open
    f.close->GetComponent<Button>()->Click();
    f.Frames(1);
    EXPECT_EQ(f.Root().ChildCount(), 0u);
}

// ---- stars ---------------------------------------------------------------------------------------

struct StarsFixture : AppTest::EngineFixture {
    // Kept out of the scene until the test attaches it, so that delay and sizes can be changed
    // before the view starts.
    std::unique_ptr<Node> tree = std::make_unique<Node>("Stars");
    GenStarAnimView* view = nullptr;
    Node* container = nullptr;
    StarAnimGif* templ = nullptr;

    StarsFixture() {
        // The offset makes world and local positions differ, so a star placed by the wrong one is
        // noticed.
        tree->SetLocalPosition({100, 200, 0});
        container = &tree->CreateChild("Container");
        Node& star = tree->CreateChild("StarTemplate");
        star.AddComponent<RectTransform>().SetSizeDelta({64, 64});
        templ = &star.AddComponent<StarAnimGif>();
        view = &tree->AddComponent<GenStarAnimView>(GenStarAnimView::Deps{*container, *templ});
        for (int i = 0; i < 3; ++i) {
            Node& mark = tree->CreateChild("Mark" + std::to_string(i));
            mark.SetLocalPosition({10.0f * static_cast<float>(i + 1), -5.0f, 0});
            view->genPosRF_.push_back(&mark);
            view->sizeStars_.push_back(20.0f + static_cast<float>(i));
        }
    }
    std::vector<StarAnimGif*> Shown() const {
        std::vector<StarAnimGif*> out;
        // Inactive children are left out, and the template is not in the container, so just
        // visible stars are returned.
        for (const auto& child : container->Children())
            if (child->ActiveSelf()) out.push_back(child->GetComponent<StarAnimGif>());
        return out;
    }
};

TEST(GenStarAnimViewTest, StarsAppearOnTheirMarksOneDelayApartAndStay) {
    StarsFixture f;
    LogCapture log;
    f.Attach(std::move(f.tree));
    EXPECT_FALSE(f.templ->GetNode().ActiveSelf());  // hidden once enabled
    f.Frames(1);                                    // Start: the first star at once
    ASSERT_EQ(f.Shown().size(), 1u);
    // 0.75 s is 45 frames: each later star shows up around frame 1 + 45 k.
    f.Frames(40);
    // With the first star on frame 1, the second is due near frame 46 and the third near 91. The
    // checks at frames 41, 51, 86 and 96 stay five frames clear of those, so a rounding error of
    // one frame does not matter.
    EXPECT_EQ(f.Shown().size(), 1u);
    f.Frames(10);
    EXPECT_EQ(f.Shown().size(), 2u);
    f.Frames(35);
    EXPECT_EQ(f.Shown().size(), 2u);
    f.Frames(10);
    ASSERT_EQ(f.Shown().size(), 3u);
    f.Frames(200);
    ASSERT_EQ(f.Shown().size(), 3u);  // three marks, three stars, and they stay

    const std::vector<StarAnimGif*> stars = f.Shown();
    for (int i = 0; i < 3; ++i) {
        const float size = 20.0f + static_cast<float>(i);
        // For the first star: tree (100, 200) plus mark (10, -5) gives (110, 195).
        EXPECT_EQ(stars[i]->GetNode().WorldPosition(),
                  Vector3(100 + 10.0f * static_cast<float>(i + 1), 195, 0));
        EXPECT_EQ(stars[i]->GetNode().GetComponent<RectTransform>()->SizeDelta(), Vector2(size, size));
        EXPECT_EQ(stars[i]->PoolerStatus(), ObjPoolerStatus::Active);
    }
    const std::vector<std::string> lines = log.Texts(LogLevel::Info);
    const std::vector<std::string> expected = {"StarAnimGif: (110, 195, 0) | (20, 20)",
                                               "StarAnimGif: (120, 195, 0) | (21, 21)",
                                               "StarAnimGif: (130, 195, 0) | (22, 22)"};
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(f.templ->GetNode().ActiveSelf());
}

TEST(GenStarAnimViewTest, TheDelayIsGameTimeAndAMarkWithoutASizeKeepsTheTemplateSize) {
    StarsFixture f;
    f.view->delayTimeEachStar = 2.0f;
    // Leaves a size for the first mark alone, so the second star has to keep the template's 64 by
    // 64.
    f.view->sizeStars_.resize(1);
    LogCapture log;
    f.Attach(std::move(f.tree));
    f.engine.Clock().SetTimeScale(0.5);  // 2 s of game time take 4 s of frames
    f.Frames(1);
    f.Frames(200);  // 3.3 s
    // At half speed the second star is due after about 240 frames: not yet at 201, there at 261.
    EXPECT_EQ(f.Shown().size(), 1u);
    f.Frames(60);  // 4.35 s
    ASSERT_EQ(f.Shown().size(), 2u);
    EXPECT_EQ(f.Shown()[1]->GetNode().GetComponent<RectTransform>()->SizeDelta(), Vector2(64, 64));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fewer Star Sizes Than Marks"));
}

// The shipped prompt template, made by a start with a kept forced answer.
TEST(PopupAskToNewVersionBuilderTest, TheBuiltTemplateBecomesAWorkingPromptWithItsTextsAndStars) {
    AppTest::EngineFixture f;
    LogCapture log;
    std::string error;
    auto catalog = TextCatalog::LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/text/texts.json", error);
    ASSERT_TRUE(catalog) << error;
    CurrentLanguage language(f.platform.prefs);
    StartupSceneValues values;
    values.starMarks = {{-100, 100}, {100, 100}};
    values.starSizes = {40, 60};
    auto templ = PopupAskToNewVersionBuilder::Build({f.platform.device, language, *catalog, values});
    // The template has to be inactive, while the copy made from it is checked to be active below.
    ASSERT_FALSE(templ->ActiveSelf());

    MoveNewVersion v;
    v.is_force_update = true;
    v.ios_url = "https://apps.example/new";
    v.is_cancelable = false;
    f.platform.prefs.SetString("MoveNewVersion", v.ToJson());
    MemoryDataStorage storage;
    SavedDataIntObject wins(&storage, "WinCount", 0);  // below the gate: no request
    Node& area = f.Root().CreateChild("Popups");
    auto node = std::make_unique<Node>("MoveToNewVersion");
    auto& check = node->AddComponent<MoveToNewVersion>(MoveToNewVersion::Deps{
        f.platform.prefs, f.platform.http, f.platform.device, area, *templ, {}, &wins});
    f.Attach(std::move(node));
    f.Frames(1);

    PopupAskToNewVersion* prompt = check.Prompt();
    ASSERT_NE(prompt, nullptr);
    Node& shown = prompt->GetNode();
    EXPECT_TRUE(shown.ActiveInHierarchy());
    EXPECT_TRUE(shown.IsChildOf(area));
    EXPECT_TRUE(prompt->BtnClose().IsChildOf(shown));  // references point into the copy
    EXPECT_FALSE(prompt->BtnClose().ActiveSelf());     // not cancelable
    EXPECT_TRUE(prompt->ArrowTF().IsChildOf(shown));
    // The title is filled in on the running copy from the catalog, which therefore has to outlive
    // the prompt.
    EXPECT_EQ(shown.Find("Panel/Title")->GetComponent<Text>()->GetText(),
              catalog->Text(TextKeys::NewVersionTitle));
    EXPECT_EQ(shown.Find("Panel/Open/Label")->GetComponent<Text>()->GetText(), "Get the new app");
    EXPECT_EQ(templ->Find("Panel/Title")->GetComponent<Text>()->GetText(),
              "");  // the copy got it, not the template

    prompt->BtnOpen().Click();
    EXPECT_EQ(f.platform.device.OpenedUrls(), std::vector<std::string>{"https://apps.example/new"});
    f.Frames(60);  // one second: both stars (0.75 s apart)
    Node* container = shown.Find("Panel/Stars/Container");
    ASSERT_NE(container, nullptr);
    // Two marks and a delay of 0.75 s: the stars come near frames 1 and 46, so both are there by
    // now.
    EXPECT_EQ(container->ChildCount(), 2u);
    EXPECT_TRUE(f.platform.http.Pending().empty());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    // Holds because there are as many sizes as marks; fewer would log a warning.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

}  // namespace
}  // namespace Packs
