// The small view helpers: text-length checks, the progress bar's clamp, the label background that
// fits its text, the count-or-complete view, the loading icon and the general loading indicator
// with its time-out, the alert's message store, and the placement rules of the bottom bar and the
// status pane.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/camera.h"
#include "key_texts.h"
#include "screens/adjust_panes_status_position.h"
#include "screens/adjust_position_bottom_bar.h"
#include "screens/alert_message_store.h"
#include "screens/background_wrap_text.h"
#include "screens/check_text_count.h"
#include "screens/completed_puzzle_view.h"
#include "screens/icon_loading.h"
#include "screens/loading_view.h"
#include "screens/progress_bar.h"
#include "ui_fixture.h"

namespace {

using ScreensTest::CanvasFixture;
using ScreensTest::EngineFixture;

struct CountCase {
    const char* text;
    int count;
    bool equal;
};

// In UTF-8 each é takes two bytes, so "été" has five bytes but three characters: 3 must match and
// 5 must not. Each check raises exactly one of the two events, once.
TEST(CheckTextCount, CountsCharactersNotBytes) {
    const CountCase cases[] = {
        {"7", 1, true},
        {"12", 1, false},
        {"", 0, true},
        {"", 1, false},
        {"\xC3\xA9t\xC3\xA9", 3, true},  // "été"
        {"\xC3\xA9t\xC3\xA9", 5, false},
    };
    for (const CountCase& c : cases) {
        Packs::Node node("Count");
        auto& check = node.AddComponent<Packs::CheckTextCount>(c.count);
        int equal = 0, notEqual = 0;
        check.countTextEqualEvent.Subscribe([&] { ++equal; });
        check.countTextNotEqualEvent.Subscribe([&] { ++notEqual; });
        check.CheckCountText(c.text);
        EXPECT_EQ(equal, c.equal ? 1 : 0) << '"' << c.text << "\" vs " << c.count;
        EXPECT_EQ(notEqual, c.equal ? 0 : 1) << '"' << c.text << "\" vs " << c.count;
    }
}

// NaN fails every ordered comparison, so a clamp made only of comparisons may let it through; the
// bar has to turn it into 0. The stored value, the event and the fill must all carry the clamped
// number.
TEST(ProgressBar, ClampsStoresRaisesAndMovesTheFill) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f}, {nan, 0.0f}};
    for (const auto& [in, out] : cases) {
        Packs::Node node("Bar");
        node.AddComponent<Packs::RectTransform>();
        Packs::Node& fillNode = node.CreateChild("Fill");
        auto& fill = fillNode.AddComponent<Packs::RectTransform>();
        auto& bar = node.AddComponent<Packs::ProgressBar>(&fill);
        // Starts outside 0 to 1, so an event that never arrives cannot pass for a clamped 0.
        float raised = -1;
        bar.percentEvent.Subscribe([&](float p) { raised = p; });
        bar.SetPercent(in);
        EXPECT_FLOAT_EQ(bar.Percent(), out) << in;
        EXPECT_FLOAT_EQ(raised, out) << in;
        // The fill's length is set by its right anchor: 0.25 puts its right edge a quarter of the
        // way across the parent.
        EXPECT_FLOAT_EQ(fill.AnchorMax().x, out) << in;
    }
}

// The padding is picked by character count, not by measured width: the same 300 wide text gives
// 336 with nine characters and 356 with ten. The minimum of 220 applies after the padding, so 100
// + 36 = 136 is raised. The height gains 12 in every case.
TEST(BackgroundWrapText, SizesTheBackgroundToTheText) {
    struct Case {
        Packs::Vector2 preferred;
        int characters;
        Packs::Vector2 expected;
    };
    const Case cases[] = {
        {{300, 60}, 9, {336, 72}},   // short text: + 36
        {{300, 60}, 10, {356, 72}},  // ten characters or more: + 56
        {{100, 40}, 3, {220, 52}},   // never narrower than 220
        {{164, 40}, 12, {220, 52}},  // 164 + 56 = 220 exactly
    };
    for (const Case& c : cases) {
        const Packs::Vector2 size = Packs::BackgroundWrapText::BackgroundSize(c.preferred, c.characters);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.preferred.x << " " << c.characters;
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.preferred.x << " " << c.characters;
    }
}

TEST(BackgroundWrapText, RefitsWhenItStartsAndAfterEverySetText) {
    CanvasFixture f;
    Packs::Node& back = f.canvasNode->CreateChild("Back");
    auto& rect = ScreensTest::AddRect(back, {});
    Packs::Node& label = back.CreateChild("Label");
    ScreensTest::AddRect(label, {});
    auto& text = label.AddComponent<Packs::Text>("Dots", 50.0f);
    auto& wrap = back.AddComponent<Packs::BackgroundWrapText>(text, rect);
    // The first fit happens when the component starts, which takes a frame. The later setText
    // calls are checked without one, so they must refit at once.
    f.Frames(1);
    // The engine's measurer: 0.6 em a character, 1.2 em a line.
    EXPECT_FLOAT_EQ(rect.Size().x, 220);  // 4 x 30 + 36 = 156, raised to 220
    // One line at size 50 is 1.2 x 50 = 60 high, plus 12.
    EXPECT_FLOAT_EQ(rect.Size().y, 72);
    wrap.setText("Backgrounds");  // 11 x 30 + 56
    EXPECT_FLOAT_EQ(rect.Size().x, 386);
    ScreensTest::KeyTexts texts;
    // KeyTexts answers with the key's own name, which gives a known length. Coming after the 386
    // wide text, this also shows that the background shrinks again.
    wrap.setText(texts, Packs::TextKeys::ButtonOk);  // "ButtonOk": 8 x 30 + 36
    EXPECT_EQ(text.GetText(), "ButtonOk");
    EXPECT_FLOAT_EQ(rect.Size().x, 276);
    wrap.setTextColor(Packs::Color::FromHex(0xFF0000));
    EXPECT_EQ(text.GetColor(), Packs::Color::FromHex(0xFF0000));
}

// No frame is run in this test: the right view must show as soon as the component is added, and
// again by the time each SetValue or SetActive returns.
TEST(CompletedPuzzleView, ShowsTheCountUntilItReachesZero) {
    EngineFixture f;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject count(&storage, "Left", 2);
    Packs::Node& root = f.Root().CreateChild("View");
    Packs::Node& countView = root.CreateChild("Count");
    Packs::Node& completeView = root.CreateChild("Complete");
    root.AddComponent<Packs::CompletedPuzzleView>(
        Packs::CompletedPuzzleView::Deps{count, &countView, &completeView});
    EXPECT_TRUE(countView.ActiveSelf());
    EXPECT_FALSE(completeView.ActiveSelf());
    count.SetValue(0);
    EXPECT_FALSE(countView.ActiveSelf());
    EXPECT_TRUE(completeView.ActiveSelf());
    // Below zero counts as complete too, so the test for completion cannot be equality with zero.
    count.SetValue(-3);
    EXPECT_TRUE(completeView.ActiveSelf());
    // Disabled, it stops following; enabled again, it catches up.
    root.SetActive(false);
    // The count leaves zero while the view is inactive, so the stale "complete" state must stay
    // until activation reads the value afresh.
    count.SetValue(4);
    EXPECT_TRUE(completeView.ActiveSelf());
    root.SetActive(true);
    EXPECT_TRUE(countView.ActiveSelf());
    EXPECT_FALSE(completeView.ActiveSelf());
}

TEST(IconLoading, SwapsTheIconAndTheSpinner) {
    EngineFixture f;
    Packs::Node& root = f.Root().CreateChild("Icon");
    Packs::Node& icon = root.CreateChild("Image");
    Packs::Node& spinner = root.CreateChild("Spinner");
    // Inactive while the component is added, so the activation below is the first one it sees.
    // Right after it the icon must show and the spinner must not, before any showLoading call.
    root.SetActive(false);
    auto& loading = root.AddComponent<Packs::IconLoading>(icon, spinner);
    root.SetActive(true);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_FALSE(spinner.ActiveSelf());
    loading.showLoading(true);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_TRUE(spinner.ActiveSelf());
    loading.showLoading(false);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_FALSE(spinner.ActiveSelf());
}

// The time-out is 7 s, counted over the runs: 1.0 + 5.9 = 6.9 s is still loading, and 0.2 s more
// makes 7.1 s. Timing out has to do the whole job of hiding: node inactive, stored flag false and
// the hide event raised once.
TEST(LoadingView, ASpinnerLeftOnStopsItselfAfterItsTimeOutAndClearsTheFlag) {
    EngineFixture f;
    Packs::MemoryDataStorage storage;
    // The stored flag starts true, so RefreshLoadingView alone is enough to bring the view up.
    Packs::SavedDataBoolObject loadingNow(&storage, "IsLoadingViewNow", true);
    Packs::Node& node = f.Root().CreateChild("Loading");
    Packs::Node& spinner = node.CreateChild("Spinner");
    auto& view = node.AddComponent<Packs::LoadingView>(Packs::LoadingView::Deps{&spinner, &loadingNow});
    int shown = 0, hidden = 0;
    view.LoadingEventShow.Subscribe([&] { ++shown; });
    view.LoadingEventHide.Subscribe([&] { ++hidden; });
    view.RefreshLoadingView();
    EXPECT_TRUE(view.IsLoading());
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(shown, 1);
    f.Run(1.0);
    // Clockwise at 200 degrees a second.
    EXPECT_NEAR(spinner.LocalRotation(), -200.0f, 200.0f / 60.0f);
    EXPECT_TRUE(view.IsLoading());
    f.Run(5.9);
    EXPECT_TRUE(view.IsLoading()) << "still inside its 7 s";
    EXPECT_TRUE(loadingNow.Value());
    f.Run(0.2);
    EXPECT_FALSE(view.IsLoading());
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(loadingNow.Value());
    EXPECT_EQ(hidden, 1);
    // Shown again, its clock starts over.
    view.SetLoading(true);
    // Without this reset the clock would still stand at about 7 s, and the view would time out
    // again almost at once.
    EXPECT_FLOAT_EQ(view.TimeLoading(), 0.0f);
    f.Run(3.0);
    EXPECT_TRUE(view.IsLoading());
    // Hidden by hand after 3 s, well before the time-out; the hide event is raised on this path as
    // well.
    view.SetLoading(false);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(shown, 2);
}

TEST(AlertMessageStore, ShowsTheDefaultTitleUntilOneIsSet) {
    Packs::AlertMessageStore store;
    // Assigned after construction and still shown, so the fallback is chosen when the title is
    // read.
    store.titleDefault = "Notice";
    EXPECT_EQ(store.Title(), "Notice");
    ScreensTest::KeyTexts texts;
    // KeyTexts returns the key's name as its text, hence the expected "ComingSoonTitle" and
    // "ButtonOk". The message in between goes in as plain text and must come back unchanged.
    store.setTitle(texts, Packs::TextKeys::ComingSoonTitle);
    store.setMessage("Soon.");
    store.setSubMessage(texts, Packs::TextKeys::ButtonOk);
    EXPECT_EQ(store.Title(), "ComingSoonTitle");
    EXPECT_EQ(store.Message(), "Soon.");
    EXPECT_EQ(store.SubMessage(), "ButtonOk");
}

// The ratio is height over width, so the landscape case, 720 / 1280 = 0.56, falls on the low side
// along with 1.78.
TEST(AdjustPositionBottomBar, TallScreensLiftTheBarFurther) {
    struct Case {
        Packs::Vector2 pixels;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 164},  // 1.78
        {{1080, 2160}, 200},  // 2.0
        {{1000, 1800}, 200},  // exactly 1.8
        {{1280, 720}, 164},   // landscape
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.engine.SetScreen({c.pixels, {0, 0, c.pixels.x, c.pixels.y}, 1});
        Packs::Node& cameraNode = f.Root().CreateChild("Camera");
        auto& camera = cameraNode.AddComponent<Packs::Camera>();
        f.engine.SetMainCamera(&camera);
        Packs::Node& bar = f.Root().CreateChild("Bar");
        auto& rect = bar.AddComponent<Packs::RectTransform>();
        rect.SetAnchoredPosition({12, 0});
        bar.AddComponent<GameComponents::AdjustPositionBottomBar>(rect);
        f.Frames(1);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, c.expected) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 12) << "x stays";
    }
}

TEST(AdjustPositionBottomBar, WithoutAMainCameraTheBarStays) {
    EngineFixture f;
    Packs::Node& bar = f.Root().CreateChild("Bar");
    auto& rect = bar.AddComponent<Packs::RectTransform>();
    rect.SetAnchoredPosition({0, 7});
    bar.AddComponent<GameComponents::AdjustPositionBottomBar>(rect);
    // The frame gives the component its chance to move the bar; without it the check below would
    // prove nothing.
    f.Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 7);
}

TEST(AdjustPanesStatusPosition, PutsThePaneJustAboveTheBoard) {
    using GameComponents::AdjustPanesStatusPosition;
    // (a, h, s, ratio configured, ratio) -> -(h/2 - a - s + c), c = 2 for tall boards else -8.
    EXPECT_FLOAT_EQ(AdjustPanesStatusPosition::PaneY(400, 1920, 0, true, 1.39f), -(960 - 400 + 2));
    EXPECT_FLOAT_EQ(AdjustPanesStatusPosition::PaneY(400, 1920, 0, true, 1.2f), -(960 - 400 - 8));
    EXPECT_FLOAT_EQ(AdjustPanesStatusPosition::PaneY(400, 1920, 0, false, 2.0f), -(960 - 400 - 8));
    EXPECT_FLOAT_EQ(AdjustPanesStatusPosition::PaneY(-100, 1920, 44, true, 1.5f), -(960 + 100 - 44 + 2));
}

// The canvas has two units to a pixel, and heights count from its centre at pixel 480. A top at
// 720 is 240 pixels, or 480 units, above it. The ratio of 1.0 selects the -8 case.
TEST(AdjustPanesStatusPosition, FollowsTheBoardTop) {
    CanvasFixture f;  // 1080 x 1920 units on 540 x 960 pixels
    Packs::MemoryDataStorage storage;
    Packs::SaveDataPositionObject top(&storage, "Top", {});
    Packs::SavedDataFloatObject safe(&storage, "Safe", 0.0f);
    Packs::SavedDataFloatObject ratio(&storage, "Ratio", 1.0f);
    Packs::Node& pane = f.canvasNode->CreateChild("Pane");
    auto& rect = ScreensTest::AddRect(pane, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // Set before the component exists, so the first check covers the value picked up on creation;
    // the later SetValue covers following a change, with no frame in between.
    top.SetValue(Packs::SerializedPosition(270, 720, 0));  // three quarters up the window
    pane.AddComponent<GameComponents::AdjustPanesStatusPosition>(
        GameComponents::AdjustPanesStatusPosition::Deps{rect, *f.canvas, top, safe, &ratio});
    // The board's top is 480 units above the canvas centre: -(960 - 480 - 8).
    EXPECT_NEAR(rect.AnchoredPosition().y, -472, 0.5f);
    // Pixel 480 is the centre itself, so the board's top counts as 0: -(960 - 0 - 8) = -952.
    top.SetValue(Packs::SerializedPosition(270, 480, 0));
    EXPECT_NEAR(rect.AnchoredPosition().y, -952, 0.5f);
}

}  // namespace
