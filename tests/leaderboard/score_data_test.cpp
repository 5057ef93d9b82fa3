// Score rows and answers: the cache text and the strict reading of replies.

#include <gtest/gtest.h>

#include "leaderboard/score_data.h"

namespace GameComponents {
namespace {

// Compares the exact text, so reordering members breaks it: a missing user is written as null, an
// empty list as []. The reply reader takes the answer from "data" and passes over members it does
// not know.
TEST(TopScoreDataTest, TheCacheTextKeepsTheMemberOrderAndReadsBack) {
    TopScoreData d;
    d.tops = {{"A", "US", 12, 1}};
    d.user = ScoreData{"Me", "VN", 5, 9};
    d.users_less = {{"B", "DE", 4, 10}};
    EXPECT_EQ(d.ToJson(),
              R"({"tops":[{"name":"A","country":"US","score":12,"rank":1}],"tops_country":[],)"
              R"("user":{"name":"Me","country":"VN","score":5,"rank":9},"user_country":null,)"
              R"("users_greater":[],"users_less":[{"name":"B","country":"DE","score":4,"rank":10}]})");
    EXPECT_EQ(TopScoreData::Parse(d.ToJson()), d);
    EXPECT_EQ(TopScoreData::ParseReply(R"({"status":1,"extra":[1],"data":)" + d.ToJson() + "}"), d);
}

TEST(TopScoreDataTest, AbsentMembersReadAsEmptyAndBrokenOnesRejectTheWhole) {
    const auto empty = TopScoreData::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->tops.empty());
    EXPECT_FALSE(empty->user);
    // A member may be absent, but one that is present must have the right type: null for a list, a
    // fraction for a score or a rank one below the smallest 32-bit integer rejects the whole
    // answer.
    for (const char* bad : {"", "[]", "null", "{", R"({"tops":null})", R"({"user":[]})",
                            R"({"tops":[{"name":"A","country":"US","score":1.5,"rank":1}]})",
                            R"({"tops":[{"name":"A","country":null,"score":1,"rank":1}]})",
                            R"({"user":{"name":"A","country":"US","score":1,"rank":-2147483649}})"})
        EXPECT_FALSE(TopScoreData::Parse(bad)) << bad;
    EXPECT_FALSE(TopScoreData::ParseReply(R"({"data":"x"})"));
    EXPECT_FALSE(TopScoreData::ParseReply(R"([{"data":{}}])"));
}

TEST(TopScoreDataTest, OversizedListsAndTextsAreRefused) {
    std::string rows;
    // The <= makes one row more than the limit.
    for (std::size_t i = 0; i <= TopScoreData::kMaxRowsPerList; ++i)
        rows += std::string(i ? "," : "") + R"({"name":"A","country":"US","score":1,"rank":1})";
    EXPECT_FALSE(TopScoreData::Parse(R"({"tops":[)" + rows + "]}"));
    // One byte over the field limit, in an otherwise valid user.
    const std::string longName(TopScoreData::kMaxFieldBytes + 1, 'x');
    EXPECT_FALSE(
        TopScoreData::Parse(R"({"user":{"name":")" + longName + R"(","country":"US","score":1,"rank":1}})"));
}

TEST(TopScoreDataTest, NamesThatAreNotUtf8StillWriteAReadableCache) {
    TopScoreData d;
    // The byte 0xff never occurs in UTF-8. Only the first three letters are compared, so what
    // takes its place stays open.
    d.user = ScoreData{std::string("bad\xff"), "US", 1, 1};
    const auto back = TopScoreData::Parse(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->user->name.substr(0, 3), "bad");
}

}  // namespace
}  // namespace GameComponents
