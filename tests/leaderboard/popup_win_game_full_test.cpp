// The full win screen on the null platform: the award lines, the count onto the player's row, the
// overtaking swap, the hidden fourth row, and the guard on the next-level button.

#include <gtest/gtest.h>

#include <memory>

#include "../ui_kit/engine_fixture.h"
#include "core/manual_calendar_clock.h"
#include "data_manager/memory_data_storage.h"
#include "engine/null_device.h"
#include "engine/null_http.h"
#include "engine/rect_transform.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/popup_win_game_full.h"

namespace GameComponents {
namespace {

// Texts come back as key names, so the player's label can be checked as "(YouWord) Me".
class KeyTexts : public Packs::ITextSource {
  public:
    std::string Text(Packs::TextKey key) const override { return std::string(key.name); }
};

// The declaration order carries the dependencies here too: storage before the saved values that
// point to it, and the client after its Deps. The popup pointer stays null until Answer builds the
// screen, so each test calls Answer before using it.
struct WinFixture : ScreensTest::EngineFixture {
    KeyTexts texts;
    Packs::NullHttp http;
    DownloadManagerHelper downloads{http};
    Packs::NullDevice device;
    Packs::ManualCalendarClock clock{Packs::DateTime::From(2024, 3, 5, 9)};
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject winCount{&storage, "WinCount", 10};
    Packs::SavedDataStringObject dataCached{&storage, "DataCached", ""};
    Packs::SavedDataStringObject lastTimeLoadData{&storage, "LastTimeLoadData", ""};
    Packs::SavedDataIntObject postedScore{&storage, "PostScoreRank", 0};
    Packs::SavedDataBoolObject isLoadingData{&storage, "IsLoadingData", false};
    Packs::SavedDataStringObject deviceId{&storage, "UniqueIdPlayerRank", "device_abc"};
    Packs::SavedDataStringObject steps{&storage, "StepEarnPostScore", ""};
    CountryFlagStore flags{"/nonexistent", ""};
    UserRankUiStore rankUi{flags};
    CloudScoreManager client{
        CloudScoreManager::Deps{downloads, device, clock, winCount, dataCached, lastTimeLoadData, postedScore,
                                isLoadingData, deviceId},
        CloudScoreManager::Settings{"http://scores.test/top?d={0}&s={1}", "http://scores.test/update", 5}};
    PopupWinGameFull* popup = nullptr;

    // The answer as the merge leaves it after the win: the player's new total already in it.
    void Answer(TopScoreData d, int total) {
        // The cache, its date and the posted score go in before the load, and the load runs before
        // the popup is built. The total is passed apart from the answer because the two can
        // differ: the swap test caches 300 points and posts 312.
        dataCached.SetValue(d.ToJson());
        lastTimeLoadData.SetValue("05.03.2024");
        postedScore.SetValue(total);
        client.LoadTopScoreToday(false);
        auto node = std::make_unique<Packs::Node>("PopupWinGameFull");
        node->AddComponent<Packs::RectTransform>();
        popup = &node->AddComponent<PopupWinGameFull>(
            PopupWinGameFull::Deps{client, dataCached, steps, rankUi, texts, {}, nullptr});
        // Turned off before the node is attached, so the times the tests measure from Open contain
        // no opening animation.
        popup->hasAnimOpenPopup = popup->hasAnimClosePopup = false;
        Attach(std::move(node));
        Frames(1);
    }
};

// The four fixed leaders score far above the test players, so they fill indexes 0 to 3 and the
// player's neighbourhood starts at index 4. The country rank is fixed at 1; only the overall rank
// varies.
TopScoreData Tops(int rank, int score, std::vector<ScoreData> greater, std::vector<ScoreData> less) {
    TopScoreData d;
    d.tops = {{"T1", "US", 9000, 1}, {"T2", "US", 8000, 2}, {"T3", "US", 7000, 3}, {"T4", "US", 6000, 4}};
    d.user = ScoreData{"Me", "VN", score, rank};
    d.user_country = ScoreData{"Me", "VN", score, 1};
    d.users_greater = std::move(greater);
    d.users_less = std::move(less);
    return d;
}

TEST(ViewItemScoreEarnTest, TheAwardListReadsItsValidParts) {
    // A part counts when it has exactly one underscore with a whole number after it; a plus sign
    // or spaces around the number are accepted, and so is an empty title. "bad" has no underscore,
    // "a_b_3" has two and "x_y" has no number, which leaves 2, 1 and 4 points.
    const auto awards =
        ViewItemScoreEarn::Parse("|Completed level - 7x7 size:_2|Perfect level:_+1|bad|a_b_3|x_y|_ 4 ");
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].title, "Completed level - 7x7 size:");
    EXPECT_EQ(awards[0].points, 2);
    EXPECT_EQ(awards[1].points, 1);
    EXPECT_EQ(awards[2].points, 4);
    EXPECT_EQ(ItemScoreEarn::LineText("Perfect level:", 1),
              "Perfect level:  <color #61FF00><b>+1</b></color>");
}

TEST(PopupWinGameFullTest, AwardsCountOntoThePlayersRowAndThePassedRowSwapsPlaces) {
    WinFixture f;
    // The awards add up to 12, exactly the step from 300 to 312, so the count ends on the new
    // total.
    f.steps.SetValue("|Completed level - 7x7 size:_2|Perfect level:_10");
    // Before the win 300 (rank 20) against 305 (rank 19); the merge of the new total 312 moves the
    // passed row below the player.
    f.Answer(Tops(20, 300, {{"Near", "DE", 305, 19}}, {{"Below", "US", 290, 21}}), 312);
    f.popup->Open();
    f.Frames(1);
    ASSERT_EQ(f.popup->NewPosition(), 4);
    EXPECT_EQ(f.popup->OldPosition(), 5) << "the player's row is drawn one place lower";
    // These pointers are kept through the whole test: the swap moves the same row objects and does
    // not build new ones.
    ItemUserRank* mine = f.popup->MyRow();
    ItemUserRank* passed = f.popup->OvertakenRow();
    ASSERT_TRUE(mine && passed);
    EXPECT_EQ(passed->userRank.name, "Near");
    // The row starts at the new total less the awards, 312 - 12 = 300, and counts up from there.
    EXPECT_EQ(mine->ScoreText(), "300");
    EXPECT_EQ(passed->userRank.rank, 21) << "numbered after the player";
    // The two rows start with each other's rank on display, matching the places they are drawn in.
    // The swap exchanges the shown numbers along with the rows, so each ends on its own.
    EXPECT_EQ(mine->RankShown(), 21) << "the passed row's rank";
    EXPECT_EQ(passed->RankShown(), 20) << "the player's rank";
    EXPECT_EQ(mine->NameText(), "(YouWord) Me");

    const auto& lines = f.popup->Awards().Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The steps add up from opening: 0.36, 0.42, 0.92, 1.17, 1.67, 1.97 and 2.37 s. Each check
    // sits close to one side of a change, so altering a delay or a duration in the popup means
    // working these sums out again.
    f.Run(0.36);
    EXPECT_FALSE(lines[0]->Shown());
    f.Run(0.06);
    EXPECT_TRUE(lines[0]->Shown()) << "the first line from 0.4 s";
    EXPECT_FALSE(lines[1]->Shown());
    f.Run(0.5);
    // By 0.92 s the first award has been counted in full, 300 + 2, and the second has not begun.
    EXPECT_EQ(mine->ScoreText(), "302");
    f.Run(0.25);
    EXPECT_TRUE(lines[1]->Shown()) << "the second from 1.15 s";
    EXPECT_FALSE(f.popup->Swapping());
    f.Run(0.5);
    EXPECT_EQ(mine->ScoreText(), "312");
    // The swap waits for the last award: it is off at 1.17 s, while points are still to come, and
    // running at 1.67 s, when the score has reached 312.
    EXPECT_TRUE(f.popup->Swapping());
    EXPECT_TRUE(mine->NewRankShown());
    f.Run(0.3);
    EXPECT_TRUE(f.popup->Swapping());
    f.Run(0.4);
    EXPECT_FALSE(f.popup->Swapping());
    EXPECT_EQ(mine->RankShown(), 20);
    EXPECT_EQ(passed->RankShown(), 21);
    // The row list is reordered too, not just the positions on screen, so later lookups by index
    // find the player at 4.
    EXPECT_EQ(f.popup->Rows()[4], mine);
    EXPECT_EQ(f.popup->Rows()[5], passed);
    // Anchored positions grow upwards, so the larger y is the higher row.
    const float ya = mine->GetNode().GetComponent<Packs::RectTransform>()->AnchoredPosition().y;
    const float yb = passed->GetNode().GetComponent<Packs::RectTransform>()->AnchoredPosition().y;
    EXPECT_GT(ya, yb) << "the player's row is now above";
}

TEST(PopupWinGameFullTest, NoAwardsShowTheCompletedLineAndLeaveTheScore) {
    WinFixture f;
    f.Answer(Tops(19, 300, {{"Near", "DE", 305, 18}}, {{"Below", "US", 290, 21}}), 300);
    f.popup->Open();
    // Three seconds is longer than the whole count and swap of the test above, so anything that
    // was going to move would have done so.
    f.Run(3);
    ASSERT_TRUE(f.popup->MyRow());
    EXPECT_EQ(f.popup->MyRow()->ScoreText(), "300");
    EXPECT_EQ(f.popup->OldPosition(), f.popup->NewPosition());
    EXPECT_FALSE(f.popup->Swapping());
    // With no awards the area is still one line high, the room taken by the completed line.
    EXPECT_EQ(f.popup->Awards().Height, ItemScoreEarn::kHeight);
}

TEST(PopupWinGameFullTest, TheFourthRowHidesForAPlayerRankedTenth) {
    // One rank on each side of the change: the fourth row shows for 7 and hides for 10. Ranks 8
    // and 9 are not exercised.
    for (int rank : {7, 10}) {
        WinFixture f;
        TopScoreData d;
        for (int i = 0; i < 10; ++i)
            d.tops.push_back({"T" + std::to_string(i + 1), "US", 1000 - i * 10, i + 1});
        d.tops[rank - 1].name = "Me";
        // Copied after the rename, so the player's record and the matching top row agree; for rank
        // 7 both hold "Me" with 940 points.
        d.user = d.tops[rank - 1];
        f.Answer(d, d.user->score);
        f.popup->Open();
        f.Frames(1);
        ASSERT_GE(f.popup->Rows().size(), 4u);
        EXPECT_EQ(f.popup->Rows()[3]->InfoShown(), rank < 8) << rank;
    }
}

TEST(PopupWinGameFullTest, TwoNextLevelPressesCloseOnce) {
    WinFixture f;
    f.Answer(Tops(19, 300, {{"Near", "DE", 305, 18}}, {}), 300);
    int next = 0;
    auto sub = f.popup->nextLevelEvent.Scoped([&] { ++next; });
    f.popup->Open();
    f.Frames(1);
    f.popup->TriggerNextLevel();
    f.Run(0.3);
    // Reopening does not lift the guard: 0.3 s after the first press a second one raises nothing
    // and leaves the popup open. At 0.6 s a press counts again.
    f.popup->Open();
    f.popup->TriggerNextLevel();
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(f.popup->Showing());
    f.Run(0.3);
    f.popup->TriggerNextLevel();
    EXPECT_EQ(next, 2);
}

TEST(PopupWinGameFullTest, InvalidSwapsAreRefused) {
    WinFixture f;
    // Created before the swap is tried, so the message is captured.
    Packs::LogCapture log;
    f.Answer(Tops(19, 300, {{"Near", "DE", 305, 18}}, {}), 300);
    f.popup->Open();
    // Index 0 exists and 99 does not; one bad index is enough to refuse the swap before it starts.
    f.popup->SwapItems(0, 99);
    EXPECT_FALSE(f.popup->Swapping());
    EXPECT_TRUE(log.Contains("Invalid indices for swapping items."));
}

}  // namespace
}  // namespace GameComponents
