// The play modes' screens on the null platform: the daily and weekly lists, the light win screen,
// the end screens, the countdown view, the banner, achievements and the hint gift.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "../../ui_kit/ui_fixture.h"
#include "core/i_text_source.h"
#include "core/manual_calendar_clock.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "data_manager/saved_data_bool_object.h"
#include "game_view/game_view_instance.h"
#include "modes_fixture.h"
#include "progress/day_index_object.h"
#include "progress/streak_level_process.h"
#include "progress/time_mode_process.h"
#include "progress/timer_object.h"
#include "screens/modes/banner_notice.h"
#include "screens/modes/popup_achievement.h"
#include "screens/modes/popup_daily_puzzle.h"
#include "screens/modes/popup_weekly_puzzle.h"
#include "screens/modes/time_trial_mode_view.h"
#include "screens/play/popup_game_over.h"
#include "screens/play/popup_win_all_level_in_pack.h"
#include "screens/play/popup_win_game_lite.h"
#include "screens/services/popup_gift_hint_daily.h"

using namespace GameComponents;

namespace {

// The shipped English texts.
class ShippedTexts : public Packs::ITextSource {
  public:
    // Loads every key with the text of its first data entry. If the file is missing or malformed
    // the parse throws, so a test stops there and does not go on with no texts at all.
    ShippedTexts() {
        std::ifstream in(std::string(PIPEWORK_SOURCE_DIR) + "/assets/text/texts.json");
        const nlohmann::json all = nlohmann::json::parse(in);
        for (const auto& [key, entry] : all.items())
            texts_[key] = entry["data"][0]["text"].get<std::string>();
    }
    // An unknown key gives "?", so a text that is gone from the file shows up as a plain mismatch
    // in the expected strings.
    std::string Text(Packs::TextKey key) const override {
        auto it = texts_.find(std::string(key.name));
        return it == texts_.end() ? "?" : it->second;
    }

  private:
    std::map<std::string, std::string> texts_;
};

// Shared state for the mode screens. Both bases have a member called Run, so the using line is
// needed to make a plain Run(seconds) mean the engine's and not the test framework's.
struct ModeScreens : ScreensTest::CanvasFixture, ::testing::Test {
    using ScreensTest::EngineFixture::Run;
    ShippedTexts texts;
    ModesTests::Results results;
    ModesTests::PackSet packs;
    // Wednesday 3 January 2024 at 10:00. The clock moves only when a test moves it, so dates can
    // be compared with literal text. It is declared before the day index, which is built from it.
    Packs::ManualCalendarClock clock{Packs::DateTime::From(2024, 1, 3, 10, 0)};
    DayIndexObject day{clock};
    // These counters share one storage with the results and are told apart by key alone, so a new
    // saved object in a test needs a key of its own.
    Packs::SavedDataIntObject completed{&results.storage, "C", 0}, current{&results.storage, "S", 0},
        longest{&results.storage, "L", 0}, left{&results.storage, "Left", 0};
    Packs::SavedDataBoolObject loading{&results.storage, "IsLoadingDataPack", false};
    GameViewInstance session;
    Packs::UiStyle style;

    // Gives each screen its own stretched node under the canvas. The caller adds the screen
    // component afterwards, when the rectangle is already there.
    Packs::Node& Screen(const std::string& name) {
        Packs::Node& node = canvasNode->CreateChild(name);
        node.AddComponent<Packs::RectTransform>().Stretch();
        return node;
    }
};

TEST_F(ModeScreens, TheDailyListShowsTodaysPickAndOpensALevelInTheDailyMode) {
    // Five groups feed a list of five. An id such as d-2-0 holds the prefix, the group and the
    // level within it, and the extra 1 on group 2 comes back as cellType 1.
    packs.Add(401, "d", {{0, 6, 3}, {1, 7, 3}, {2, 6, 3, 1}, {3, 8, 3}, {4, 8, 3}});
    // The second value is the length of the list to pick: five here, one for the weekly list, and
    // four in the test of an empty list.
    StreakLevelProcess process({packs.All(), 5, &results.scores, &results.storage, "DailyPuzzle", &day,
                                &completed, &current, &longest});
    results.Win("d-0-0", PassedEnum::PassedPerfect);  // never picked: only unwon levels are
    auto& popup = Screen("Daily").AddComponent<PopupDailyPuzzle>(
        PopupStreakPuzzle::Deps{process,
                                session,
                                results.scores,
                                texts,
                                clock,
                                left,
                                loading,
                                style,
                                Packs::Color::White(),
                                {Packs::Color::FromHex(0xFF0000), Packs::Color::FromHex(0x00FF00)}});
    Frames(1);
    popup.Open();
    // Asserted and not just expected, because the lines below index into the list.
    ASSERT_EQ(popup.LevelsInfoList().size(), 5u);
    EXPECT_EQ(popup.LevelsInfoList()[0].id, "d-0-1");
    EXPECT_EQ(popup.LevelsInfoList()[2].cellType, 1);
    // Won since the pick: shown as such, the should-play mark moves on, the count drops.
    results.Win("d-0-1", PassedEnum::Passed);
    // Both wins come after the pick was made. Refresh has to read the results again while it
    // leaves the picked levels as they are.
    results.Win("d-2-0", PassedEnum::PassedPerfect);
    popup.Refresh();
    EXPECT_EQ(popup.LevelsInfoList()[0].id, "d-0-1") << "the day's pick stays";
    ASSERT_EQ(popup.Buttons().size(), 5u);
    // The marks are child nodes that are switched on and off, so their state is read from the node
    // of that name.
    auto shown = [](LevelInfoButton* b, const char* name) { return b->GetNode().Find(name)->ActiveSelf(); };
    auto label = [](LevelInfoButton* b) {
        return b->GetNode().Find("Label")->GetComponent<Packs::Text>()->GetText();
    };
    // One row for each button. The first was passed, so the should-play mark sits on the second,
    // the first one still unwon. The third was won perfectly and is the only hexagonal one, and
    // the last two carry no mark.
    const struct {
        bool passed, perfect, shouldPlay, square;
    } want[] = {{true, false, false, true},
                {false, false, true, true},
                {false, true, false, false},
                {false, false, false, true},
                {false, false, false, true}};
    for (int i = 0; i < 5; ++i) {
        LevelInfoButton* b = popup.Buttons()[static_cast<std::size_t>(i)];
        // Labels count from one while the list counts from zero, so entry 0 reads "1".
        EXPECT_EQ(label(b), std::to_string(i + 1));
        EXPECT_EQ(shown(b, "Passed"), want[i].passed) << i;
        EXPECT_EQ(shown(b, "Perfect"), want[i].perfect) << i;
        EXPECT_EQ(shown(b, "ShouldPlay"), want[i].shouldPlay) << i;
        EXPECT_EQ(shown(b, "Square"), want[i].square) << i;
        EXPECT_EQ(shown(b, "Hexa"), !want[i].square) << i;
    }
    // Colours by place: the border full, the background at a quarter.
    EXPECT_EQ(popup.Buttons()[1]->GetNode().GetComponent<Packs::Image>()->GetColor(),
              Packs::Color::FromHex(0x00FF00));
    EXPECT_FLOAT_EQ(
        popup.Buttons()[1]->GetNode().Find("Inset")->Find("Bg")->GetComponent<Packs::Image>()->GetColor().a,
        0.25f);
    // Five levels were picked and two of them have been won since, which leaves three.
    EXPECT_EQ(left.Value(), 3);
    EXPECT_EQ(popup.DateText(), "Wednesday, January 03");
    // Two wins out of five do not finish the list, so the streak figures stay at zero.
    EXPECT_EQ(popup.StreakText(), "Streak 0   Longest 0   Lists done 0");

    // The valid entries are 0 to 4, so 5 is one past the end and must be refused without starting
    // a load.
    EXPECT_FALSE(popup.OpenEntry(5));
    // Returns true as soon as the opening is accepted. The level's pack has not arrived yet, which
    // is why the loading indicator is checked before ServeAll.
    ASSERT_TRUE(popup.OpenEntry(3));
    EXPECT_TRUE(popup.LoadingShown());
    // Answers the waiting pack request. The play mode and the group are checked after this, since
    // the opening finishes only when the pack is there.
    packs.ServeAll();
    EXPECT_FALSE(popup.LoadingShown());
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::DailyPuzzle);
    // The session gets the whole list and not only the opened level, in the same order, so place 3
    // holds the same id in both.
    ASSERT_EQ(session.CurrentGroupLevel().size(), 5u);
    EXPECT_EQ(session.CurrentGroupLevel()[3].id, popup.LevelsInfoList()[3].id);
    EXPECT_TRUE(session.DictBoardInGroupLevels().empty());
    // Gives the closing animation time to finish before Showing is read.
    Frames(30);
    EXPECT_FALSE(popup.Showing());

    // A later opening does not show the loading indicator; after midnight the pick is the new day's.
    clock.AddDays(1);
    popup.Open();
    EXPECT_EQ(popup.DateText(), "Thursday, January 04");
    // d-0-1 has been won by now and a new pick takes only unwon levels, so it cannot come first
    // again whatever the new day picks.
    EXPECT_NE(popup.LevelsInfoList()[0].id, "d-0-1");
    popup.OpenEntry(0);
    EXPECT_FALSE(popup.LoadingShown());
}

// The list has a single entry. The clock stands on a Wednesday, so the week in the text has to
// reach back to Monday the 1st and on to Sunday the 7th.
TEST_F(ModeScreens, TheWeeklyListDatesItsWeekAndPlaysInTheWeeklyMode) {
    packs.Add(402, "w", {{0, 8, 2}});
    StreakLevelProcess process({packs.All(), 1, &results.scores, &results.storage, "WeeklyPuzzle", &day,
                                &completed, &current, &longest});
    auto& popup = Screen("Weekly").AddComponent<PopupWeeklyPuzzle>(PopupStreakPuzzle::Deps{
        process, session, results.scores, texts, clock, left, loading, style, Packs::Color::White(), {}});
    Frames(1);
    popup.Open();
    EXPECT_EQ(popup.DateText(), "Monday, January 01 - Sunday, January 07");
    popup.OpenEntry(0);
    packs.ServeAll();
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::WeeklyPuzzle);
}

// The pack's only level is won before the pick, so the process asks for four levels and finds
// none.
TEST_F(ModeScreens, AnEmptyListShowsItsNoticeAndCountsNothing) {
    packs.Add(403, "e", {{0, 6, 1}});
    results.Win("e-0-0");
    StreakLevelProcess process({packs.All(), 4, &results.scores, &results.storage, "DailyPuzzle", &day,
                                &completed, &current, &longest});
    // A stale count from earlier. It starts away from zero so that the 0 below proves that opening
    // the screen wrote it.
    left.SetValue(7);
    auto& popup = Screen("Daily").AddComponent<PopupDailyPuzzle>(PopupStreakPuzzle::Deps{
        process, session, results.scores, texts, clock, left, loading, style, Packs::Color::White(), {}});
    Frames(1);
    popup.Open();
    EXPECT_TRUE(popup.Buttons().empty());
    EXPECT_EQ(left.Value(), 0);
    EXPECT_TRUE(popup.GetNode().Find("Panel")->Find("Empty")->ActiveSelf());
}

TEST_F(ModeScreens, TheLightWinScreenTakesNextOnceInHalfASecondAndGatesTheLeaderboard) {
    Packs::SavedDataIntObject wins{&results.storage, "W", 3}, posted{&results.storage, "P", 0};
    bool online = false;
    // The last callable reads the local flag by reference, so changing online later changes the
    // answer that the screen gets.
    auto& popup = Screen("Win").AddComponent<PopupWinGameLite>(
        PopupWinGameLite::Deps{texts, wins, posted, style, [] { return true; }, [&] { return online; }});
    double now = 10;
    // The screen takes its real time from this local value. Run moves the animations but not this
    // clock, so the half-second limit can be tested apart from the closing.
    popup.realTime = [&] { return now; };
    std::vector<bool> enabled;
    // Subscribed before Open, because the first value is raised during the opening.
    popup.enableLeaderBoardEvent.Subscribe([&](bool on) { enabled.push_back(on); });
    int next = 0, open = 0, ask = 0;
    popup.nextLevelEvent.Subscribe([&] { ++next; });
    popup.openLeaderBoardEvent.Subscribe([&] { ++open; });
    popup.askInternetConnectEvent.Subscribe([&] { ++ask; });
    Frames(1);
    popup.GetNode().SetActive(false);
    popup.Open();
    EXPECT_EQ(popup.TitleText(), "Perfect!");
    EXPECT_EQ(enabled, (std::vector<bool>{false}));
    posted.SetValue(12);
    // A posted result of 12 does not open the leaderboard while the wins stand at 3; the fourth
    // win does.
    EXPECT_EQ(enabled.back(), false) << "3 wins";
    wins.SetValue(4);
    EXPECT_EQ(enabled.back(), true);
    EXPECT_TRUE(popup.LeaderBoardButton()->Interactable());

    // Offline, the press asks for a connection; once online, the same press opens the leaderboard.
    // Each handler must have run exactly once.
    popup.TriggerOpenLeaderBoard();
    online = true;
    popup.TriggerOpenLeaderBoard();
    EXPECT_EQ(ask, 1);
    EXPECT_EQ(open, 1);

    // The press at 10.0 is taken and the one at 10.3 falls within the half second, so only one
    // event may follow when the screen has closed.
    popup.TriggerNextLevel();
    now += 0.3;
    popup.TriggerNextLevel();
    EXPECT_EQ(next, 0) << "raised once the screen has closed";
    Run(0.5);
    EXPECT_FALSE(popup.Showing());
    EXPECT_EQ(next, 1);
    // A press right after the next opening is still inside the half second of the last one.
    popup.Open();
    popup.TriggerNextLevel();
    Run(0.5);
    EXPECT_EQ(next, 1);
    // The clock goes from 10.3 to 11.3, which is 1.3 seconds after the accepted press at 10.0, so
    // this one counts and next becomes 2.
    now += 1;
    popup.TriggerNextLevel();
    Run(0.5);
    EXPECT_EQ(next, 2);
}

TEST_F(ModeScreens, EndScreenTextsFollowTheModeAndTheRunsFigures) {
    Packs::SavedDataIntObject passed{&results.storage, "GamePassed", 3},
        maxTime{&results.storage, "MaxTime", 60};
    auto& over =
        Screen("Over").AddComponent<PopupGameOver>(PopupGameOver::Deps{texts, passed, maxTime, style, {}});
    auto& all = Screen("All").AddComponent<PopupWinAllLevelInPack>(
        PopupWinAllLevelInPack::Deps{texts, &session, style, [](Packs::PlayMode) {}});
    Frames(1);
    over.Open();
    EXPECT_EQ(over.DescriptionText(), "You won 3 boards with 60s a board");
    // The template has no unit, yet the result ends in "120s": the code adds the "s" itself, so a
    // text with its own "s" after {1} would show it twice. The time stays in seconds and is not
    // split into minutes.
    EXPECT_EQ(PopupGameOver::Description("{0}|{1}", 0, 120), "0|120s");

    // Only the daily and weekly modes have a message of their own; free play and the time trial
    // share the pack's message.
    const std::pair<Packs::PlayMode, const char*> cases[] = {
        {Packs::PlayMode::DailyPuzzle, "You won every level of today's puzzle!"},
        {Packs::PlayMode::WeeklyPuzzle, "You won every level of this week's puzzle!"},
        {Packs::PlayMode::FreePlay, "You won every level of this pack!"},
        {Packs::PlayMode::TimeTrial, "You won every level of this pack!"}};
    for (const auto& [mode, text] : cases) {
        session.SetCurrentPlayMode(mode);
        // The mode is set before each opening, since the message is chosen for the session's mode
        // at that time. Closing without animation readies the screen for the next case.
        all.Open();
        EXPECT_EQ(all.MessageText(), text);
        all.CloseNoAnim();
    }
}

TEST_F(ModeScreens, TheAllWonScreenReopensTheModesScreenAfterADelay) {
    std::vector<Packs::PlayMode> reopened;
    auto& all = Screen("All").AddComponent<PopupWinAllLevelInPack>(PopupWinAllLevelInPack::Deps{
        texts, &session, style, [&](Packs::PlayMode m) { reopened.push_back(m); }});
    session.SetCurrentPlayMode(Packs::PlayMode::DailyPuzzle);
    Frames(1);
    all.Open();
    // Hides the screen in the call itself, while the callback that reopens the mode's screen waits
    // for the delay.
    all.OpenLastPopupNow();
    EXPECT_FALSE(all.Showing());
    // The two waits bracket the delay: nothing is reopened after 0.2 seconds, and exactly one
    // screen is after 0.4.
    Run(0.2);
    EXPECT_TRUE(reopened.empty());
    Run(0.2);
    EXPECT_EQ(reopened, (std::vector<Packs::PlayMode>{Packs::PlayMode::DailyPuzzle}));
}

TEST_F(ModeScreens, TheCountdownShowsOnlyInTheTimeTrialAndFollowsTheTimer) {
    TimerObject timer;
    // This mode is read by the process, while the view is also given the session. The two are
    // separate, so a test that enters the time trial has to change both.
    Packs::PlayMode mode = Packs::PlayMode::FreePlay;
    TimeModeProcess process({&timer, [&] { return mode; }});
    auto& view =
        Screen("Countdown")
            .AddComponent<TimeTrialModeView>(TimeTrialModeView::Deps{timer, process, session, texts, style});
    Frames(1);
    EXPECT_FALSE(view.Shown());
    session.SetTimeTrialMode();
    mode = Packs::PlayMode::TimeTrial;
    timer.SetMaxTime(90);
    process.StartRun(90);
    timer.StartUpdate();
    Frames(1);
    EXPECT_TRUE(view.Shown());
    EXPECT_EQ(view.LabelText(), "01:30   Boards 0");
    // Three updates of half a second take 1.5 seconds off 90. The 88.5 left reads "01:28", so the
    // label drops the fraction and does not round it up.
    for (int i = 0; i < 3; ++i) process.Update(0.5f);
    process.BoardWon();
    Frames(1);
    EXPECT_EQ(view.LabelText(), "01:28   Boards 1");
    // Only the session leaves the time trial; the local mode and the timer are untouched. The view
    // must therefore hide by the session's mode.
    session.SetFreePlayMode();
    Frames(1);
    EXPECT_FALSE(view.Shown());
}

TEST_F(ModeScreens, TheBannerSlidesInStaysAndLeaves) {
    // The second value is the stay of one second, counted apart from the sliding.
    auto& banner = Screen("Banner").AddComponent<BannerNotice>(BannerNotice::Deps{style, 1.0f});
    Frames(1);
    EXPECT_FALSE(banner.Shown());
    banner.Show("Congratulations!", "Win 10 levels");
    EXPECT_TRUE(banner.Shown());
    EXPECT_EQ(banner.MessageText(), "Win 10 levels");
    // The waits add up to 0.15 seconds, about halfway in; 0.35, fully in; 1.25, still staying; and
    // 1.75, gone. The halfway check is a range because the exact share depends on the frame steps.
    Run(0.15);
    EXPECT_GT(banner.SlideIn(), 0.3f);
    EXPECT_LT(banner.SlideIn(), 0.7f);
    Run(0.2);
    EXPECT_FLOAT_EQ(banner.SlideIn(), 1.0f);
    Run(0.9);
    EXPECT_FLOAT_EQ(banner.SlideIn(), 1.0f) << "still staying";
    Run(0.5);
    EXPECT_FALSE(banner.Shown());
}

TEST_F(ModeScreens, TheAchievementsScreenCountsPacksGoalsAndTheStreak) {
    // Both references are used after the second Add, and the stores below keep their addresses, so
    // the pack set must not move a pack that it already holds.
    LevelDataObject& a = packs.Add(404, "a", {{0, 5, 2}});
    LevelDataObject& b = packs.Add(405, "b", {{0, 5, 2}});
    // Pack a is won completely and perfectly, while b has one plain win out of two. That makes a
    // complete pack and a half-done one.
    results.Win("a-0-0", PassedEnum::PassedPerfect);
    results.Win("a-0-1", PassedEnum::PassedPerfect);
    results.Win("b-0-0", PassedEnum::Passed);
    PackDataObject free;
    free.groups.resize(1);
    free.groups[0].packs = {&a, &b};
    AchievementGroupPacksStore store;
    AchievementCategoryStore packsCategory;
    packsCategory.title = "Packs";
    AchievementPackStore both;
    both.packs = {&a, &b};
    both.title = "Both";
    AchievementPackStore first;
    first.packs = {&a};
    first.title = "First";
    packsCategory.achievementPacks = {both, first};
    AchievementCategoryStore goals;
    goals.title = "Wins";
    // This goal asks for perfect wins, so it must count the 20 perfect ones and not all 30: 20 of
    // 50 is 0.4, where the plain count would give 0.6.
    AchievementPackStore perfect50;
    perfect50.achievementType = AchievementType::WinCount;
    perfect50.winCountAsk = 50;
    perfect50.askWinCountPerfect = true;
    perfect50.title = "50 perfect";
    goals.achievementPacks = {perfect50};
    store.achievementCategory = {packsCategory, goals};
    Packs::SavedDataIntObject complete{&results.storage, "CP", 1}, wins{&results.storage, "W", 30},
        perfectWins{&results.storage, "WP", 20};
    current.SetValue(2);
    longest.SetValue(5);
    completed.SetValue(9);
    auto& popup = Screen("Ach").AddComponent<PopupAchievement>(
        PopupAchievement::Deps{texts, store, free, results.scores, complete, wins, perfectWins, current,
                               longest, completed, style, 0});
    Frames(1);
    popup.Open();
    // Of the two packs, only a is complete.
    EXPECT_EQ(popup.HeaderText(), "Packs complete  1/2");
    // The rows run through the categories in order as one flat list: two from the packs and one
    // from the goals.
    ASSERT_EQ(popup.Rows().size(), 3u);
    // A goal over several packs gets their number added to its title; First has a single pack and
    // keeps its title as it is.
    EXPECT_EQ(popup.Rows()[0].item.title, "Both (2 packs)");
    // Three of the four levels in the two packs are won, which gives 0.75 and no passed mark yet.
    EXPECT_FLOAT_EQ(popup.Rows()[0].item.progress, 0.75f);
    EXPECT_FALSE(popup.Rows()[0].item.passedMark);
    EXPECT_EQ(popup.Rows()[1].item.title, "First");
    EXPECT_TRUE(popup.Rows()[1].item.perfectMark);
    EXPECT_FLOAT_EQ(popup.Rows()[2].item.progress, 0.4f);
    EXPECT_FALSE(popup.Rows()[2].item.perfectMark);
    // The three figures differ, so any two of them swapped in the text would show.
    EXPECT_EQ(popup.DailyStreakText(), "Current streak 2 days, longest 5, days done 9");
    // The cover fades out over its quarter second on the first opening only.
    EXPECT_TRUE(popup.GetNode().Find("Cover")->ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(popup.GetNode().Find("Cover")->ActiveSelf());
    popup.CloseNoAnim();
    popup.Open();
    EXPECT_FALSE(popup.GetNode().Find("Cover")->ActiveSelf());
}

// The gift can be taken once for an opening: the second call must raise nothing, so the list of
// amounts holds a single 3.
TEST_F(ModeScreens, TheHintGiftGivesThreeOnce) {
    auto& gift = Screen("Gift").AddComponent<PopupGiftHintDaily>(PopupGiftHintDaily::Deps{texts, style});
    std::vector<int> taken;
    gift.takeHintEvent.Subscribe([&](int n) { taken.push_back(n); });
    Frames(1);
    gift.Open();
    EXPECT_EQ(gift.HintCountText(), "+3");
    gift.TakeHint();
    gift.TakeHint();
    EXPECT_EQ(taken, (std::vector<int>{3}));
    // No frame has run since TakeHint, so Showing turns false in the call itself and not at the
    // end of an animation.
    EXPECT_FALSE(gift.Showing());
}

}  // namespace
