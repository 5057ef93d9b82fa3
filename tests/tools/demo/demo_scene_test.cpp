/*
 * Runs the demo scene inside the test process and checks its popup, pager, switch and list by
 * touch. A test creates a DemoRun, which builds the scene over an empty temporary folder, then
 * queues finger events and steps the engine by fixed frames. Input has an effect only when frames
 * follow it, and animations advance only through Frames, so the frame counts decide which moment a
 * check sees. Results are read from the widgets, the captured log and the saved file.
 */
#include "demo/demo_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../ui_kit/engine_fixture.h"
#include "core/log.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/null_platform.h"

namespace {

namespace fs = std::filesystem;
using Packs::DemoScene;
using Packs::FingerAction;
using Packs::LogLevel;
using Packs::Vector2;

// Runs the demo scene on the null platform and plays fingers in window pixels (540 × 960, where one
// pixel is two canvas units and the canvas centre is at (270, 480)).
struct DemoRun {
    // The order of the members matters. The log is created first and destroyed last, so it covers
    // the building of the scene, and the platform outlives the engine that was given its services.
    Packs::LogCapture log;
    fs::path folder;
    std::unique_ptr<DemoScene> demo;
    Packs::NullPlatform platform;
    std::unique_ptr<Packs::Engine> engine;

    DemoRun() {
        folder = fs::temp_directory_path() /
                 ("pipework-demo-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        demo = std::make_unique<DemoScene>(folder.string() + "/");
        engine = std::make_unique<Packs::Engine>(platform.Services());
        engine->Clock().SetFixedStep(ScreensTest::kFrame);
        // The callback keeps this, so a DemoRun has to stay where it was created. demo must
        // already be set when the scene is loaded.
        engine->Scenes().AddScene("Demo", [this](Packs::Scene& s) { demo->Build(s); });
        engine->Scenes().LoadScene(0);
        Frames(3);
    }
    ~DemoRun() {
        // The engine goes first, while the DemoScene that built its scene still exists. The folder
        // is removed last, when both are gone.
        engine.reset();
        demo.reset();
        fs::remove_all(folder);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(ScreensTest::kFrame);
    }
    // The finger stays down for two frames and one more follows its release. An animation started
    // by the tap has therefore barely begun on return, which lets the popup test see the panel
    // still scaling.
    void Tap(Vector2 at) {
        engine->GetInput().QueueFinger(FingerAction::Down, 0, at);
        Frames(2);
        engine->GetInput().QueueFinger(FingerAction::Up, 0, at);
        Frames(1);
    }
    // The finger moves by an equal part each frame: 200 pixels in 8 steps are 25 pixels a frame.
    // At the last step k is 1, so the finger is released exactly where its last move ended.
    // Distances are window pixels; 200 of them are 400 canvas units.
    void Drag(Vector2 from, Vector2 to, int steps) {
        engine->GetInput().QueueFinger(FingerAction::Down, 0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            engine->GetInput().QueueFinger(FingerAction::Move, 0, from + (to - from) * k);
            Frames(1);
        }
        engine->GetInput().QueueFinger(FingerAction::Up, 0, to);
        Frames(1);
    }
};

// Touch points in window pixels. The open button, for example, is 75 pixels below the centre,
// which is 150 canvas units.
const Vector2 kOpenButton{270, 555};
const Vector2 kCloseButton{270, 630};
const Vector2 kSwitch{420, 480};
const Vector2 kPager{270, 255};
const Vector2 kList{270, 780};

TEST(DemoSceneTest, PopupOpensAndClosesWithItsAnimation) {
    DemoRun run;
    ASSERT_NE(run.demo->popupManager, nullptr);
    EXPECT_TRUE(run.demo->popupManager->GetShowingPopup().empty());
    run.Tap(kOpenButton);
    ASSERT_EQ(run.demo->popupManager->GetShowingPopup().size(), 1u);
    EXPECT_FALSE(run.log.Contains(LogLevel::Info, "Demo Popup Closed"));  // the fresh copy closed quietly
    Packs::Popup* popup = run.demo->popupManager->GetShowingPopup()[0];
    EXPECT_EQ(popup->GetNode().Name(), "DemoPopup");
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Popup Opened"));
    EXPECT_LT(popup->bgPopup->LocalScale().x, 1.0f);  // still scaling in
    run.Frames(20);
    EXPECT_FLOAT_EQ(popup->bgPopup->LocalScale().x, 1.0f);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Popup Shown"));
    // The open button is under the popup's backdrop now: a tap there opens nothing more.
    run.Tap(kOpenButton);
    // Still one popup in the list, so the second tap made no further copy.
    EXPECT_EQ(run.demo->popupManager->listPopup.size(), 1u);
    run.Tap(kCloseButton);
    EXPECT_TRUE(popup->Showing());  // scaling out
    run.Frames(20);
    EXPECT_FALSE(popup->Showing());
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Popup Closed"));
    // Opened again, the same popup comes back.
    run.Tap(kOpenButton);
    // Comparing pointers shows that the same object is shown again, not an equal new one.
    EXPECT_EQ(run.demo->popupManager->GetShowingPopup(), (std::vector<Packs::Popup*>{popup}));
}

TEST(DemoSceneTest, PagerSnapsToTheNextPage) {
    DemoRun run;
    run.Drag(kPager, kPager + Vector2{-200, 0}, 8);
    run.Frames(40);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Page: Page2"));
    run.Drag(kPager, kPager + Vector2{-200, 0}, 8);
    run.Frames(40);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Page: Page3"));
    // A short drag back snaps back to where it was.
    run.log.Clear();
    // The log was cleared because the earlier drag already left a Page3 line, which would satisfy
    // the check below whatever this drag did. At 40 pixels the drag is a fifth of those that
    // turned a page.
    run.Drag(kPager, kPager + Vector2{40, 0}, 4);
    run.Frames(40);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Page: Page3"));
}

TEST(DemoSceneTest, SwitchFlipsThePersistedBoolWhichIsWrittenOnQuit) {
    DemoRun run;
    EXPECT_FALSE(run.demo->switchValue.Value());
    run.Tap(kSwitch);
    EXPECT_TRUE(run.demo->switchValue.Value());
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo Switch: True"));
    run.Frames(20);
    run.engine->Quit();  // pauses first: the storage is written
    std::ifstream file(run.folder / "demo.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("DemoSwitch"), std::string::npos);
    EXPECT_NE(text.str().find("true"), std::string::npos);
    // The next run reads it back.
    Packs::JsonDataStorage storage(run.folder.string() + "/", "demo.json");
    // The default is false, so true can only come from the stored value.
    EXPECT_TRUE(storage.GetData<bool>("DemoSwitch", false));
}

TEST(DemoSceneTest, ListKeepsOnlyVisibleRowsWhileScrolling) {
    DemoRun run;
    // A reference to the list's own container: the checks after scrolling see its current rows,
    // while visible keeps the count from before.
    const auto& shown = run.demo->list->ShowingItems();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.begin()->first, 0);
    const std::size_t visible = shown.size();
    // A height of 680 holds a little over six rows of 110, so it can touch eight at most when the
    // outer ones are cut off; two columns make 16.
    EXPECT_LE(visible, 16u);  // 680 units of 110-unit rows, two columns
    // Six drags of 150 pixels are 1800 canvas units, about 16 rows or 32 items. The check for more
    // than 20 leaves room for movement lost at the start of a drag.
    for (int i = 0; i < 6; ++i) run.Drag(kList, kList + Vector2{0, -150}, 5);
    run.Frames(10);
    EXPECT_GT(shown.begin()->first, 20);
    // Two items more are allowed, because a scrolled position can show one more partial row.
    EXPECT_LE(shown.size(), visible + 2);
    // Rows are reused: far fewer made than scrolled past.
    EXPECT_LE(run.demo->list->ContentStore().GetNode().ChildCount() - 1, visible + 4);
    run.engine->Quit();
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Demo List: 1000 rows"));
}

}  // namespace
