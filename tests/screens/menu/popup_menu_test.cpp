// The main menu: its intro's timings against the fixed-step clock, skipping it by a key or a click,
// the entries' targets, the leaderboard button's rules and the store button.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../../ui_kit/key_texts.h"
#include "../../ui_kit/ui_fixture.h"
#include "data_manager/memory_data_storage.h"
#include "engine/null_device.h"
#include "screens/menu/popup_menu.h"

namespace {

using GameComponents::MenuTargets;
using GameComponents::PopupMenu;

// A score cache whose size the test chooses. It starts at 0, so the leaderboard then depends on
// the network alone.
class CachedScores : public GameComponents::ICloudScoreManager {
  public:
    std::size_t count = 0;
    std::size_t CachedTopCount() const override { return count; }
};

// Reachable by default, so tests that do not care about the network run online.
class Device : public Packs::NullDevice {
  public:
    Packs::NetworkReachability reach = Packs::NetworkReachability::ReachableViaLocalAreaNetwork;
    Packs::NetworkReachability InternetReachability() const override { return reach; }
};

// Builds the menu with targets that only count, so a press shows up as a number under the target's
// name. The saved values are declared after the storage they point to, and the menu belongs to its
// node, so the pointer here does not own it.
struct MenuFixture : ScreensTest::CanvasFixture {
    ScreensTest::KeyTexts texts;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject winCount{&storage, "WinCount", 0};
    Packs::SavedDataIntObject posted{&storage, "PostScoreRank", 0};
    CachedScores scores;
    Device device;
    std::map<std::string, int> opened;
    int loads = 0;
    PopupMenu* menu = nullptr;

    MenuTargets Targets() {
        MenuTargets t;
        // Makes one counting callback for a name. It keeps the pointer and not a copy, which holds
        // because the names are string literals.
        const auto count = [this](const char* name) { return [this, name]() { ++opened[name]; }; };
        t.freePlay = count("freePlay");
        t.daily = count("daily");
        t.weekly = count("weekly");
        t.timeTrial = count("timeTrial");
        t.leaderboard = count("leaderboard");
        t.achievements = count("achievements");
        t.themes = count("themes");
        t.settings = count("settings");
        t.endless = count("endless");
        return t;
    }

    // Must run before menu or the helpers below are used. It advances no frame, so the intro
    // begins only with the first frame the test runs, and values set before that are in place.
    void Build() {
        Packs::Node& node = canvasNode->CreateChild("PopupMenu");
        node.AddComponent<Packs::RectTransform>().Stretch();
        menu = &node.AddComponent<PopupMenu>(PopupMenu::Deps{
            texts, {}, Targets(), winCount, posted, &scores, &device, [this]() { ++loads; }, {}});
    }
    // The path is relative to the menu node and must exist, since the result of Find is
    // dereferenced directly.
    Packs::Node& Part(const char* path) { return *menu->GetNode().Find(path); }
    float ScaleOf(const char* path) { return Part(path).LocalScale().x; }
    float YOf(const char* path) { return Part(path).LocalPosition().y; }
};

constexpr const char* kLogo = "Frame/Content/Logo";
constexpr const char* kCentre = "Frame/Content/CenterButtons";

// Stops the intro at 1.1, 2.0, 2.85, 3.0, 4.1 and 4.25 s, moments just before or after a step
// begins or ends. The Run calls add up, so changing one shifts the checks after it. Free play,
// time trial and endless take 1.0 s each: 1.9 to 2.9, 2.5 to 3.5 and 2.7 to 3.7.
TEST(MenuAnimTween, PlaysItsStepsOnTime) {
    MenuFixture f;
    f.Build();
    f.Frames(1);  // Start: the intro begins
    GameComponents::MenuAnimTween& intro = *f.menu->Intro();
    ASSERT_TRUE(intro.Animating());
    // Start and end heights are read from marker nodes in the menu, so no layout position is
    // written into the test.
    const float logoTop = f.YOf("Frame/Content/LogoPosTop");
    const float logoBottom = f.YOf("Frame/Content/LogoPosBottom");
    const float centreTop = f.YOf("Frame/Content/CenterPosTop");
    const float centreBottom = f.YOf("Frame/Content/CenterPosBottom");
    // The first frame already sets the starting pose: logo low and at 0.8 of its size, centre
    // panel low, buttons scaled to nothing.
    EXPECT_FLOAT_EQ(f.YOf(kLogo), logoBottom);
    EXPECT_NEAR(f.ScaleOf(kLogo), 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(f.YOf(kCentre), centreBottom);
    for (const char* b : {"Frame/Content/CenterButtons/FreePlay", "Frame/Content/CenterButtons/Endless",
                          "Frame/Content/Settings", "Frame/Content/Achievements"}) {
        EXPECT_FLOAT_EQ(f.ScaleOf(b), 0.0f) << b;
    }
    EXPECT_FALSE(f.menu->EntryButton("FreePlay")->Interactable()) << "no presses during the intro";

    // t = 1.1 s: the logo still waits to rise (it starts at 1.2 s) and has faded in most of the way.
    f.Run(1.1);
    EXPECT_FLOAT_EQ(f.YOf(kLogo), logoBottom);
    auto* title = f.Part("Frame/Content/Logo/Title").GetComponent<Packs::Text>();
    EXPECT_GT(title->GetColor().a, 0.8f);
    EXPECT_LT(title->GetColor().a, 1.0f);
    // t = 2.0 s: the logo has risen (1.2 + 0.7); the centre panel waits (1.7 + 0.5 = 2.2).
    f.Run(0.9);
    EXPECT_NEAR(f.YOf(kLogo), logoTop, 0.01f);
    EXPECT_FLOAT_EQ(title->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(f.YOf(kCentre), centreBottom);
    // Free play pops in from 1.9 s, time trial from 2.5 s.
    EXPECT_GT(f.ScaleOf("Frame/Content/CenterButtons/FreePlay"), 0.0f);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/CenterButtons/TimeTrial"), 0.0f);
    // t = 2.85 s: the panel is almost up (ends at 2.9); free play is done (2.9), round buttons wait.
    f.Run(0.85);
    // The panel moves from 2.2 to 2.9 s and has 0.05 s to go, so it must still differ from its end
    // position, if only slightly.
    EXPECT_NE(f.YOf(kCentre), centreTop);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/Settings"), 0.0f);
    // t = 3.0 s: the panel is up; settings has started, the achievements button (0.45 s later) not.
    f.Run(0.15);
    EXPECT_NEAR(f.YOf(kCentre), centreTop, 0.01f);
    EXPECT_NEAR(f.ScaleOf("Frame/Content/CenterButtons/FreePlay"), 1.0f, 1e-4);
    EXPECT_GT(f.ScaleOf("Frame/Content/Settings"), 0.0f);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/Achievements"), 0.0f);
    EXPECT_LT(f.ScaleOf("Frame/Content/CenterButtons/TimeTrial"), 1.0f) << "time trial ends at 3.5 s";
    EXPECT_GT(f.ScaleOf("Frame/Content/CenterButtons/Endless"), 0.0f) << "endless levels pop in from 2.7 s";
    // Only 0.3 s of its 1.0 s have passed, so it must still be clearly short of full size.
    EXPECT_LT(f.ScaleOf("Frame/Content/CenterButtons/Endless"), 0.8f);
    EXPECT_FALSE(f.menu->EntryButton("Endless")->Interactable()) << "no presses during the intro";
    EXPECT_TRUE(intro.Animating());
    // t = 4.1 s: the achievements button is still springing in (ends at 4.15 s).
    f.Run(1.1);
    EXPECT_TRUE(intro.Animating());
    EXPECT_NEAR(f.ScaleOf("Frame/Content/CenterButtons/TimeTrial"), 1.0f, 1e-4);
    EXPECT_NEAR(f.ScaleOf("Frame/Content/CenterButtons/Endless"), 1.0f, 1e-4) << "ends at 3.7 s";
    // t = 4.25 s: done; the buttons take presses.
    int done = 0;
    // Subscribing this late still catches the event: the clock stands at 4.1 s and the last button
    // ends at 4.15 s.
    intro.animationDone.Subscribe([&] { ++done; });
    f.Run(0.15);
    EXPECT_FALSE(intro.Animating());
    EXPECT_EQ(done, 1);
    for (const char* b : {"Frame/Content/Leaderboard", "Frame/Content/Achievements", "Frame/Content/Themes",
                          "Frame/Content/Settings", "Frame/Content/CenterButtons/Weekly",
                          "Frame/Content/CenterButtons/Endless"}) {
        EXPECT_NEAR(f.ScaleOf(b), 1.0f, 1e-4) << b;
    }
    EXPECT_NEAR(f.ScaleOf(kLogo), 1.0f, 1e-4);
    EXPECT_TRUE(f.menu->EntryButton("FreePlay")->Interactable());
}

TEST(MenuAnimTween, AKeySkipsTheIntroWithoutPressingAnything) {
    MenuFixture f;
    f.Build();
    f.Run(0.5);
    // The queued key is handled in the next frame, and that single frame must already bring the
    // parts to their end pose.
    f.engine.GetInput().QueueKey("Return");
    f.Frames(1);
    EXPECT_NEAR(f.YOf(kLogo), f.YOf("Frame/Content/LogoPosTop"), 1e-4);
    EXPECT_NEAR(f.YOf(kCentre), f.YOf("Frame/Content/CenterPosTop"), 1e-4);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/Settings"), 1.0f);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/CenterButtons/Endless"), 1.0f);
    EXPECT_FLOAT_EQ(f.Part("Frame/Content/Logo/Title").GetComponent<Packs::Text>()->GetColor().a, 1.0f);
    // The end of the intro and the unlocked buttons are checked a frame after the jump. If the
    // entries were open while the key was still being handled, it could also press the focused
    // one, hence the check on opened.
    f.Frames(1);
    EXPECT_FALSE(f.menu->Intro()->Animating());
    EXPECT_TRUE(f.menu->EntryButton("FreePlay")->Interactable());
    EXPECT_TRUE(f.opened.empty()) << "the skipping key pressed an entry";
    // Nothing left running moves the menu afterwards.
    f.Run(4.0);
    // About 4.5 s have passed, more than the 4.15 s an unskipped intro takes, so a tween that
    // survived the skip would have moved something by now.
    EXPECT_NEAR(f.YOf(kCentre), f.YOf("Frame/Content/CenterPosTop"), 1e-4);
    EXPECT_FLOAT_EQ(f.ScaleOf("Frame/Content/Settings"), 1.0f);
}

TEST(MenuAnimTween, AClickAnywhereSkipsTheIntro) {
    MenuFixture f;
    f.Build();
    f.Run(0.3);
    // The backdrop takes presses only while the intro plays, just when the entries do not.
    auto* backdrop = f.Part("Backdrop").GetComponent<Packs::Button>();
    ASSERT_TRUE(backdrop->Interactable());
    backdrop->Click();
    f.Frames(2);
    EXPECT_FALSE(f.menu->Intro()->Animating());
    EXPECT_FALSE(backdrop->Interactable()) << "after the intro the backdrop takes no focus or press";
    EXPECT_TRUE(f.opened.empty());
}

TEST(PopupMenu, EveryEntryOpensItsTarget) {
    MenuFixture f;
    f.Build();
    f.Frames(1);
    // Entries take no presses during the intro, so it is skipped first, and one more frame lets
    // that take effect.
    f.menu->Intro()->Skip();
    f.Frames(1);
    const std::pair<const char*, const char*> entries[] = {
        {"FreePlay", "freePlay"},       {"Daily", "daily"},
        {"Weekly", "weekly"},           {"TimeTrial", "timeTrial"},
        {"Leaderboard", "leaderboard"}, {"Achievements", "achievements"},
        {"Themes", "themes"},           {"Settings", "settings"},
        {"Endless", "endless"},
    };
    int themeEvents = 0;
    f.menu->TriggerThemeEvent.Subscribe([&] { ++themeEvents; });
    for (const auto& [button, target] : entries) {
        // Cleared for each entry, so the size check shows that a press reached one target and no
        // other.
        f.opened.clear();
        Packs::Button* entry = f.menu->EntryButton(button);
        ASSERT_NE(entry, nullptr) << button;
        entry->Click();
        // Must come before the lookup below: operator[] on a map adds a missing name and would
        // change the size.
        EXPECT_EQ(f.opened.size(), 1u) << button;
        EXPECT_EQ(f.opened[target], 1) << button;
    }
    // Counted over all nine presses, so it also shows that the other eight entries do not raise
    // the event.
    EXPECT_EQ(themeEvents, 1) << "the store button raises the themes event";
    // Free play is the first entry in reading order: keyboard focus lands there first.
    EXPECT_EQ(f.menu->EntryButton("FreePlay")->GetNode().Parent()->Name(), "CenterButtons");
}

TEST(PopupMenu, TheLeaderboardOpensOfflineOnlyWithCachedScores) {
    struct Case {
        std::size_t cached;
        bool online;
        bool opens;
    };
    // The leaderboard opens when the device is online or at least one score is cached. Only the
    // last case, offline with none, asks for a connection instead.
    const Case cases[] = {{0, true, true}, {5, true, true}, {5, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        // A new fixture for each case starts the counters at zero, and cache and network are set
        // before the menu is built.
        MenuFixture f;
        f.scores.count = c.cached;
        f.device.reach = c.online ? Packs::NetworkReachability::ReachableViaLocalAreaNetwork
                                  : Packs::NetworkReachability::NotReachable;
        f.Build();
        int asked = 0, openEvents = 0;
        f.menu->AskInterNetConnectEvent.Subscribe([&] { ++asked; });
        f.menu->OpenLeaderBoardNowEvent.Subscribe([&] { ++openEvents; });
        // Called directly and not through the button, so the intro need not be played or skipped
        // first.
        f.menu->TriggerClickOpenLeaderboard();
        EXPECT_EQ(openEvents, c.opens ? 1 : 0) << c.cached << " " << c.online;
        EXPECT_EQ(f.opened["leaderboard"], c.opens ? 1 : 0) << c.cached << " " << c.online;
        // This includes the offline case with 5 cached scores: the board opens from the cache and
        // a reload is still requested.
        EXPECT_EQ(f.loads, c.opens ? 1 : 0) << "a reload is asked for whenever it opens";
        EXPECT_EQ(asked, c.opens ? 0 : 1) << c.cached << " " << c.online;
    }
}

TEST(PopupMenu, TheLeaderboardIsEnabledWithAPostedScoreAndFourWins) {
    MenuFixture f;
    f.winCount.SetValue(3);
    f.posted.SetValue(120);
    std::vector<bool> raised;
    f.Build();
    // Subscribed after the build, so switching the node off and on is what gives this listener its
    // first event.
    f.menu->enableLeaderBoardEvent.Subscribe([&](bool on) { raised.push_back(on); });
    f.menu->GetNode().SetActive(false);
    f.menu->GetNode().SetActive(true);  // raised once when enabled
    // An ASSERT, because the checks below call back() on this list. Exactly one entry also shows
    // that switching off raises nothing.
    ASSERT_EQ(raised, std::vector<bool>({false})) << "three wins";
    // Both conditions are needed. The fourth win with 120 posted turns it on without a frame being
    // run, and a posted score of 0 turns it off again although the four wins remain.
    f.winCount.SetValue(4);
    EXPECT_EQ(raised.back(), true);
    f.posted.SetValue(0);
    EXPECT_EQ(raised.back(), false) << "no posted score";
    f.menu->GetNode().SetActive(false);
    const std::size_t before = raised.size();
    // With four wins, 50 posted would turn the leaderboard on, so the silence shows that an
    // inactive menu does not listen.
    f.posted.SetValue(50);
    EXPECT_EQ(raised.size(), before) << "not listening while disabled";
}

}  // namespace
