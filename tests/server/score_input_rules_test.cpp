/*
 * Holds the input rules to tables of accepted and refused texts, where an empty reason string
 * means accepted. The rate limiter is driven with time points passed in by hand, so its results
 * come from arithmetic and not from waiting. The sink and settings tests share a fixture that
 * gives each test a folder and deletes it afterwards. The last test loads the settings file from
 * the source tree, so an edit to that file can make it fail.
 */
#include "score_input_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "event_sink.h"
#include "rate_limiter.h"
#include "score_settings.h"

namespace GameComponents {
namespace {

struct Case {
    std::string text;
    bool ok;
};

// Both length edges are pinned: 5 characters fail, 6 and 64 pass, 65 fails. The NUL row is built
// with an explicit length of 7, because a plain literal would end at the NUL and leave the valid
// "abcdef".
TEST(ScoreInputRules, DeviceIds) {
    const Case cases[] = {
        {"abcdef", true},
        {"abcde", false},  // 5 characters
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"ABCxyz019_@.", true},
        {"abc def", false},
        {"abc-def", false},
        {"abc/../x", false},
        {std::string("abcdef\0", 7), false},
        {"abcdéf", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreInputRules::CheckDeviceId(c.text).empty(), c.ok) << "\"" << c.text << "\"";
    }
}

// Length is counted in characters, not bytes: 20 emoji take 80 bytes and pass, a 21st makes the
// name too long. Quotes and SQL words are ordinary name text to this rule, so code that stores
// names must treat them as data.
TEST(ScoreInputRules, Names) {
    const Case cases[] = {
        {"A", true},
        {"", false},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", true},  // 20 two-byte characters
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", true},  // 20 four-byte characters
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", false},
        {"Nguyễn Văn A", true},
        {"tab\there", false},
        {"line\nbreak", false},
        {"del\x7f", false},
        {"c1\xc2\x85", false},        // U+0085, a C1 control
        {"bad\xff", false},           // not UTF-8
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong, three bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
        {"cut\xe2\x82", false},       // truncated sequence
        {std::string("nul\0x", 5), false},
        {"'; DROP TABLE x; --", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreInputRules::CheckName(c.text).empty(), c.ok) << "\"" << c.text << "\"";
    }
}

// The form alone is not enough: "XX" and "UK" are two capitals and still refused, while "GB"
// passes.
TEST(ScoreInputRules, CountryCodes) {
    const Case cases[] = {{"US", true},  {"VN", true},  {"GB", true},   {"ZW", true}, {"us", false},
                          {"UK", false}, {"XX", false}, {"USA", false}, {"U", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreInputRules::CheckCountry(c.text).empty(), c.ok) << "\"" << c.text << "\"";
    }
}

TEST(ScoreInputRules, Scores) {
    struct ScoreCase {
        std::string text;
        bool ok;
        int64_t value;
    };
    // The maximum handed to the check is 1000 and is itself allowed. Leading zeros are read as
    // decimal, so "0042" gives 42, and the twenty-digit row is larger than int64_t can hold.
    const ScoreCase cases[] = {{"0", true, 0},     {"1000", true, 1000}, {"0042", true, 42},
                               {"1001", false, 0}, {"-1", false, 0},     {"+5", false, 0},
                               {"1.5", false, 0},  {"1e3", false, 0},    {"", false, 0},
                               {" 5", false, 0},   {"5 ", false, 0},     {"99999999999999999999", false, 0},
                               {"0x10", false, 0}};
    for (const auto& c : cases) {
        // No row expects -1, so finding it afterwards proves that the output was left alone;
        // starting from 0 would hide a write of 0.
        int64_t value = -1;
        const std::string reason = ScoreInputRules::CheckScore(c.text, 1000, value);
        EXPECT_EQ(reason.empty(), c.ok) << "\"" << c.text << "\"";
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -1) << "a refused score must not be written: " << c.text;
        }
    }
}

TEST(RateLimiter, AllowsABurstThenTheRatePerAddress) {
    // Two tokens a second with room for three. After the burst, 400 ms earn 0.8 of a token and 500
    // ms earn a whole one, so the refused call at 400 ms must not throw away the fraction already
    // earned.
    RateLimiter limiter(2, 3);
    const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("1.2.3.4", t0)) << i;
    EXPECT_FALSE(limiter.Allow("1.2.3.4", t0));
    EXPECT_TRUE(limiter.Allow("5.6.7.8", t0)) << "addresses have buckets of their own";
    EXPECT_FALSE(limiter.Allow("1.2.3.4", t0 + std::chrono::milliseconds(400)));
    EXPECT_TRUE(limiter.Allow("1.2.3.4", t0 + std::chrono::milliseconds(500)));  // one token after 0.5 s
    EXPECT_FALSE(limiter.Allow("1.2.3.4", t0 + std::chrono::milliseconds(500)));
}

TEST(RateLimiter, ZeroRateMeansNoLimitAndTheTableStaysBounded) {
    RateLimiter off(0, 1);
    const auto t0 = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.Allow("1.1.1.1", t0));
    RateLimiter limiter(1, 1, 50);
    for (int i = 0; i < 1000; ++i)
        limiter.Allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), t0);
    EXPECT_LE(limiter.TrackedAddresses(), 50u);
}

class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pw-rules-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // file before the caller gets the path. Writing the same name again replaces the old
        // content.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    std::filesystem::path dir_;
};

using EventSinkTest = TempFolder;
TEST_F(EventSinkTest, AppendsLinesAndRefusesABatchPastTheCap) {
    const auto path = (dir_ / "events.jsonl").string();
    // Each line counts its newline: seven characters plus one make 8 bytes.
    EventSink sink(path, 20);
    EXPECT_EQ(sink.Append({"{\"a\":1}", "{\"b\":2}"}), EventSink::Result::Stored);  // 16 bytes
    EXPECT_EQ(sink.Append({"{\"c\":3}"}), EventSink::Result::Full);                 // would be 24
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "{\"a\":1}\n{\"b\":2}\n");
}

using ScoreSettingsTest = TempFolder;
TEST_F(ScoreSettingsTest, ReadsValuesAndResolvesFilesNextToTheSettings) {
    ScoreSettings s;
    std::string error;
    ASSERT_TRUE(s.Load(Write("s.json", R"({"max_score": 500, "tops": 3, "app_config_file": "app.json",
                                        "_note": "comments start with an underscore"})"),
                       error))
        << error;
    EXPECT_EQ(s.maxScore, 500);
    EXPECT_EQ(s.sizes.tops, 3);
    // A relative file name is taken from the folder of the settings file, not from the working
    // directory.
    EXPECT_EQ(s.appConfigFile, (dir_ / "app.json").string());
}

TEST_F(ScoreSettingsTest, RefusesUnknownKeysWrongTypesAndBadValues) {
    // Rows that test another key carry a valid max_score, so the refusal can't come from a missing
    // maximum.
    const char* bad[] = {R"({"max_score": 5, "topz": 3})",
                         R"({"max_score": "5"})",
                         R"({"max_score": 0})",
                         R"({"max_score": 5, "tops": 1000})",
                         R"([1])",
                         R"({"max_score": 5, "threads": 0})",
                         "{",
                         R"({"max_score": 5, "default_country": "XX"})"};
    for (const char* text : bad) {
        ScoreSettings s;
        std::string error;
        EXPECT_FALSE(s.Load(Write("bad.json", text), error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(ScoreSettings, TheShippedSettingsLoad) {
    ScoreSettings s;
    std::string error;
    ASSERT_TRUE(s.Load(std::string(PIPEWORK_SOURCE_DIR) + "/server/settings.json", error)) << error;
    EXPECT_GT(s.maxScore, 0);
}

}  // namespace
}  // namespace GameComponents
