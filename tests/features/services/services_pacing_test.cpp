// When the services' cards and notices come: the banner from the fifth won game on, the
// interstitial on the first level opened after a win only, each failure notice once a run, and the
// automatic interstitial's timer only while nothing of the services is on screen.

#include "features/services/services_pacing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameComponents {
namespace {

TEST(ServicesPacing, TheBannerWaitsForTheWinsOfTheInterstitials) {
    const std::pair<int, bool> rows[] = {{0, false}, {4, false}, {5, true}, {6, true}, {500, true}};
    for (const auto& [wins, due] : rows) EXPECT_EQ(ServicesPacing::BannerDue(wins), due) << wins;
}

TEST(ServicesPacing, TheAutomaticInterstitialsTimerStandsWhileACardOrItsCountdownShows) {
    EXPECT_TRUE(ServicesPacing::AutoShowRuns(false, false));
    EXPECT_FALSE(ServicesPacing::AutoShowRuns(true, false));
    EXPECT_FALSE(ServicesPacing::AutoShowRuns(false, true));
    EXPECT_FALSE(ServicesPacing::AutoShowRuns(true, true));
}

TEST(ServicesPacing, TheInterstitialComesWithTheFirstLevelOpenedAfterAWin) {
    // 'w' a win, 'o' a level opened; the answers of the openings in turn.
    struct Row {
        std::string moments;
        std::vector<bool> due;
    };
    const Row rows[] = {
        {"o", {false}},
        {"wo", {true}},
        {"woo", {true, false}},
        {"wwo", {true}},  // two wins before a level: one card
        {"owowo", {false, true, true}},
        {"wow", {true}},
    };
    for (const Row& row : rows) {
        ServicesPacing pacing;
        std::vector<bool> due;
        for (char m : row.moments) {
            if (m == 'w') {
                pacing.LevelWon();
            } else {
                due.push_back(pacing.InterstitialDue());
            }
        }
        EXPECT_EQ(due, row.due) << row.moments;
    }
}

TEST(ServicesPacing, EachFailureNoticeShowsOnceARunAndTheyAreApart) {
    ServicesPacing pacing;
    EXPECT_TRUE(pacing.FirstSaveFailure());
    EXPECT_FALSE(pacing.FirstSaveFailure());
    EXPECT_TRUE(pacing.FirstConnectionFailure()) << "a save notice shown does not hold back the other";
    EXPECT_FALSE(pacing.FirstConnectionFailure());
    EXPECT_FALSE(pacing.FirstSaveFailure());
}

}  // namespace
}  // namespace GameComponents
