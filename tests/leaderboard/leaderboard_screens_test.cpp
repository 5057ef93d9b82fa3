// The leaderboard screens on the null platform: rank drawing, the country list, the rows and tabs of
// the leaderboard, the profile's name rules and wait, the country picker, and the name field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../ui_kit/engine_fixture.h"
#include "core/manual_calendar_clock.h"
#include "data_manager/memory_data_storage.h"
#include "engine/null_device.h"
#include "engine/null_http.h"
#include "engine/rect_transform.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/country_config_store.h"
#include "leaderboard/popup_leader_board.h"
#include "leaderboard/popup_select_country.h"
#include "leaderboard/popup_update_my_info.h"
#include "leaderboard/top_rank_view.h"
#include "leaderboard/view_rank_no.h"
#include "ui_kit/text_field.h"

namespace GameComponents {
namespace {

using ScreensTest::EngineFixture;

// Each text comes back as its key's own name, so the tests can expect strings such as "(YouWord)
// Me" without depending on any translation.
class KeyTexts : public Packs::ITextSource {
  public:
    std::string Text(Packs::TextKey key) const override { return std::string(key.name); }
};

// The order matters: VN comes first, so it is the fallback for unknown codes and leads the picker
// once the chosen country has been moved up.
const char* kCountries = R"({"VN": "Viet Nam", "US": "United States", "DE": "Germany"})";

// Members are initialised in declaration order, so the storage must stay above the saved values
// that take its address, and the client must stay below everything named in its Deps. A fresh
// fixture starts with no cached answer; tests that need one call Answer before building a screen.
struct ScreenFixture : EngineFixture {
    KeyTexts texts;
    Packs::NullHttp http;  // requests wait until the test answers them
    DownloadManagerHelper downloads{http};
    Packs::NullDevice device;
    // The day has to match the date text that Answer stores, 05.03.2024, for the cached answer to
    // count as today's.
    Packs::ManualCalendarClock clock{Packs::DateTime::From(2024, 3, 5, 9)};
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject winCount{&storage, "WinCount", 10};
    Packs::SavedDataStringObject dataCached{&storage, "DataCached", ""};
    Packs::SavedDataStringObject lastTimeLoadData{&storage, "LastTimeLoadData", ""};
    Packs::SavedDataIntObject postedScore{&storage, "PostScoreRank", 0};
    Packs::SavedDataBoolObject isLoadingData{&storage, "IsLoadingData", false};
    Packs::SavedDataStringObject deviceId{&storage, "UniqueIdPlayerRank", "device_abc"};
    Packs::SavedDataStringObject nickName{&storage, "NickNameGame", ""};
    Packs::SavedDataStringObject countryCode{&storage, "CountryCode", "US"};
    CountryFlagStore flags{"/nonexistent", ""};
    CountryConfigStore countries{flags, kCountries};
    UserRankUiStore rankUi{flags};
    CloudScoreManager client{
        CloudScoreManager::Deps{downloads, device, clock, winCount, dataCached, lastTimeLoadData, postedScore,
                                isLoadingData, deviceId},
        CloudScoreManager::Settings{"http://scores.test/top?d={0}&s={1}", "http://scores.test/update", 5}};

    // Runs once all the members exist, so the device already reports a local network before a test
    // asks the client to load anything.
    ScreenFixture() { device.SetReachability(Packs::NetworkReachability::ReachableViaLocalAreaNetwork); }

    // Plays a stored answer instead of a download: the cache, its date and the posted score are
    // written first, and the load with false then takes them up without leaving a request pending.
    // The posted score equals the player's 100 points. The player is 5th overall but 2nd in the
    // country, so a test can tell which list a row came from.
    void Answer(int rank = 5) {
        TopScoreData d;
        d.tops = {{"A", "DE", 900, 1}, {"B", "US", 800, 2}, {"Me", "US", 100, rank}};
        d.tops_country = {{"B", "US", 800, 1}, {"Me", "US", 100, 2}};
        d.user = ScoreData{"Me", "US", 100, rank};
        d.user_country = ScoreData{"Me", "US", 100, 2};
        dataCached.SetValue(d.ToJson());
        lastTimeLoadData.SetValue("05.03.2024");
        postedScore.SetValue(100);
        client.LoadTopScoreToday(false);
    }
    // Builds the popup on a detached node, with the RectTransform added first and both animations
    // switched off before the node joins the tree, so opening and closing take effect without
    // waiting for them. The node is then owned by the tree and one frame runs; the returned
    // reference is good only while the fixture lives.
    template <typename T, typename... Args>
    T& Screen(const char* name, Args&&... args) {
        auto node = std::make_unique<Packs::Node>(name);
        node->AddComponent<Packs::RectTransform>();
        T& popup = node->AddComponent<T>(std::forward<Args>(args)...);
        popup.hasAnimOpenPopup = popup.hasAnimClosePopup = false;
        Attach(std::move(node));
        Frames(1);
        return popup;
    }
};

// ---- rank display and country list ---------------------------------------------------------------

TEST(ViewRankNoTest, MedalsForTheFirstThreeAndNumbersAfter) {
    EngineFixture f;
    TopRankView::Parts parts = TopRankView::BuildParts(
        f.Root(), "Row", {0, 0}, 900, 100, *std::make_unique<UserRankUiStore>(CountryFlagStore{"", ""}));
    ViewRankNo& v = parts.viewRankNo;
    v.SetNoRank(2);
    EXPECT_TRUE(v.imgNo123.GetNode().ActiveSelf());
    EXPECT_FALSE(v.txtNo.GetNode().ActiveSelf());
    EXPECT_EQ(v.imgNo123.GetColor(), v.sprNo2);
    // Going from 2 to 4 checks the switch in both directions: the medal image must be hidden as
    // well as the number shown, or a reused row would display both.
    v.SetNoRank(4);
    EXPECT_FALSE(v.imgNo123.GetNode().ActiveSelf());
    EXPECT_TRUE(v.txtNo.GetNode().ActiveSelf());
    EXPECT_EQ(v.txtNo.GetText(), "4");
    // Rank 0 has no medal of its own, so this step relies on the state left by the calls above:
    // the image comes back with the second medal, set two calls earlier.
    v.SetNoRank(0);
    EXPECT_TRUE(v.imgNo123.GetNode().ActiveSelf());
    EXPECT_FALSE(v.txtNo.GetNode().ActiveSelf());
    EXPECT_EQ(v.MedalShown(), 2) << "rank 0 keeps the previous medal";
    EXPECT_EQ(v.imgNo123.GetColor(), v.sprNo2);
}

TEST(CountryConfigStoreTest, ListOrderLookupsAndFlags) {
    // The process id keeps test runs going on at the same time from sharing, and deleting, each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("pw_flags_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is on disk before any
    // lookup.
    std::ofstream(folder / "VN.png") << "png";
    CountryFlagStore flags(folder.string(), "default.png");
    CountryConfigStore store(flags, std::string("  ") + kCountries + "\n");
    ASSERT_EQ(store.Countries().size(), 3u);
    EXPECT_EQ(store.Countries()[0].code, "VN") << "the text's order is kept";
    // Lookups ignore letter case and surrounding spaces: "de" finds DE and " us " finds US.
    EXPECT_EQ(store.GetCountryData("de").name, "Germany");
    EXPECT_EQ(store.GetCountryData(" us ").code, "US");
    EXPECT_EQ(store.GetCountryData("ZZ").code, "VN") << "unknown codes give the first country";
    EXPECT_EQ(store.FlagImage("vn"), (folder / "VN.png").string());
    // US is a listed country without an image file, while "../VN" and "V/N" would turn the code
    // into a path. Each of them must end at the default image, not at a file outside the folder.
    for (const char* code : {"US", "", "../VN", "V/N", "VNX"})
        EXPECT_EQ(store.FlagImage(code), "default.png") << code;
    // No text, an array, a number in place of a name and a cut-off object each leave the whole
    // list empty. The first-country fallback then has nothing to return, so the lookup yields a
    // record with a blank code.
    for (const char* bad : {"", "[]", R"({"US": 1})", "{"}) {
        CountryConfigStore broken(flags, bad);
        EXPECT_TRUE(broken.Countries().empty()) << bad;
        EXPECT_EQ(broken.GetCountryData("US").code, "");
    }
    std::filesystem::remove_all(folder);
}

TEST(TopRankViewTest, ScoresShowThousandsSeparators) {
    // Groups are counted from the right and the sign is not a digit: 1234567 takes two commas, and
    // -4500 becomes -4,500.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1,000"},
        {32210, "32,210"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(TopRankView::FormatN0(value), text);
}

// ---- name field ----------------------------------------------------------------------------------

TEST(TextFieldTest, KeepsValidCharactersUpToTheLimit) {
    EXPECT_EQ(Packs::TextField::Clean("Zoë 名前", 20), "Zoë 名前");
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, \x7f and c would be read as one escape. The control bytes and the newline are
    // dropped and the letters around them close up.
    EXPECT_EQ(Packs::TextField::Clean("ab\x01\n\x7f"
                                      "c",
                                      20),
              "abc");
    EXPECT_EQ(Packs::TextField::Clean("a\xff\xc0\xafz\xed\xa0\x80", 20), "az")
        << "stray, overlong and surrogate bytes";
    // The limit counts characters, not bytes: the three that are kept take nine bytes in UTF-8.
    EXPECT_EQ(Packs::TextField::Clean("名前名前", 3), "名前名");
    // Seven bytes, four characters: ë takes two bytes and 名 three.
    EXPECT_EQ(Packs::TextField::Length("Zoë名"), 4u);
}

TEST(TextFieldTest, TypedTextAndBackspaceThroughTheEngine) {
    EngineFixture f;
    Packs::Node& node = f.Root().CreateChild("Field");
    node.AddComponent<Packs::RectTransform>();
    auto& label = node.AddComponent<Packs::Text>();
    auto& field = node.AddComponent<Packs::TextField>(Packs::TextField::Deps{label, 5});
    f.Frames(1);
    // Both pieces arrive in the same frame and are joined in order. Together they hold eight
    // characters, so with a limit of five the field keeps "Zoë名前" and drops "xyz".
    f.engine.GetInput().QueueText("Zo");
    f.engine.GetInput().QueueText("ë名前xyz");
    f.Frames(1);
    EXPECT_EQ(field.GetText(), "Zoë名前");
    EXPECT_EQ(label.GetText(), "Zoë名前");
    f.engine.GetInput().QueueKey("Backspace");
    f.Frames(1);
    EXPECT_EQ(field.GetText(), "Zoë名") << "one character, not one byte";
    // The field now holds four of its five characters, so the "q" below is refused for lack of
    // focus and not for lack of room.
    field.SetFocused(false);
    f.engine.GetInput().QueueText("q");
    f.Frames(1);
    EXPECT_EQ(field.GetText(), "Zoë名");
}

// ---- leaderboard ---------------------------------------------------------------------------------

TEST(PopupLeaderBoardTest, TabsShowTheirListAndThePlayersRow) {
    ScreenFixture f;
    f.Answer();
    auto& board = f.Screen<PopupLeaderBoard>(
        "Board", PopupLeaderBoard::Deps{f.client, f.dataCached, f.isLoadingData, f.rankUi, f.texts, {}});
    // Declared before the subscription, whose handler refers to it, so it is destroyed after it.
    // Subscribing before Open also records a title raised while opening.
    std::vector<std::string> titles;
    auto sub = board.TopTitleEvent.Scoped([&](const std::string& t) { titles.push_back(t); });
    board.Open();
    f.Frames(1);
    ASSERT_EQ(board.ShownRows().size(), 3u);
    EXPECT_EQ(board.ShownRows()[0]->Row().name, "A");
    ASSERT_TRUE(board.ShownMyRank());
    EXPECT_EQ(board.ShownMyRank()->Row().rank, 5);
    EXPECT_EQ(board.ShownMyRank()->GetParts().txtMyName.GetText(), "(YouWord) Me");
    // The same player now shows rank 2 in place of 5, which proves that the pinned row follows the
    // tab and is not left over from the global list.
    board.TriggerClickCountry();
    ASSERT_EQ(board.ShownRows().size(), 2u);
    EXPECT_EQ(board.ShownMyRank()->Row().rank, 2);
    EXPECT_EQ(titles.back(), "LeaderboardCountry");

    // A new answer in the cache redraws the open screen.
    TopScoreData d = *f.client.CurrentTopScoreData();
    d.tops_country.push_back({"C", "US", 50, 3});
    f.dataCached.SetValue(d.ToJson());
    f.client.LoadTopScoreToday(true);  // asks the service: loading shows while it runs
    EXPECT_TRUE(board.LoadingShown());
    f.http.Reply({false, 200, R"({"data":)" + d.ToJson() + "}", ""});
    EXPECT_FALSE(board.LoadingShown());
    EXPECT_EQ(board.ShownRows().size(), 3u);
}

TEST(PopupLeaderBoardTest, EditRaisesOnceAfterSeveralRefreshes) {
    ScreenFixture f;
    f.Answer();
    auto& board = f.Screen<PopupLeaderBoard>(
        "Board", PopupLeaderBoard::Deps{f.client, f.dataCached, f.isLoadingData, f.rankUi, f.texts, {}});
    board.Open();
    // Eight redraws before the press: if each one added another click handler to the edit button,
    // a single press would raise the event several times.
    for (int i = 0; i < 4; ++i) {
        board.TriggerClickGlobal();
        board.TriggerClickCountry();
    }
    int edits = 0;
    auto sub = board.EditMyInfoEvent.Scoped([&] { ++edits; });
    board.EditButton()->Click();
    EXPECT_EQ(edits, 1);
}

// ---- profile -------------------------------------------------------------------------------------

struct ProfileFixture : ScreenFixture {
    PopupUpdateMyInfo* profile = nullptr;
    // The answer has to be in place before the popup opens, because opening fills the name field
    // from it.
    ProfileFixture() {
        Answer();
        profile = &Screen<PopupUpdateMyInfo>(
            "Profile",
            PopupUpdateMyInfo::Deps{
                client, nickName, countryCode, dataCached, countries, device, texts, {}, 64, nullptr});
        profile->Open();
        Frames(1);
    }
};

TEST(PopupUpdateMyInfoTest, NamesAreTrimmedCutPastThirtyTwoAndSent) {
    struct Case {
        std::string typed;
        std::string sent;
    };
    // The limit sits between these two: 32 characters pass whole, while a longer name is cut to
    // 31, not to 32. The 40-character name therefore goes out as 31.
    const std::string n32(32, 'n'), n40(40, 'x');
    const std::vector<Case> cases = {{"  Zoë  ", "Zoë"}, {n32, n32}, {n40, std::string(31, 'x')}};
    for (const Case& c : cases) {
        // Each case needs its own fixture, since a successful update closes the popup and saves
        // the name.
        ProfileFixture f;
        EXPECT_EQ(f.profile->InputField().GetText(), "Me") << "the answer's name fills the field";
        f.profile->InputField().SetText(c.typed);
        f.profile->TriggerClickUpdate();
        // Exactly one pending request also shows that the cached answer started no download of its
        // own.
        ASSERT_EQ(f.http.Pending().size(), 1u);
        EXPECT_EQ(f.http.Pending()[0].fields[1].second, c.sent);
        // The name is saved while the request is still waiting, before the service has accepted
        // it.
        EXPECT_EQ(f.nickName.Value(), c.sent);
        EXPECT_TRUE(f.profile->LoadingShown());
        EXPECT_FALSE(f.profile->UpdateAllowed());
        f.http.Reply({false, 200, R"({"status":1,"message":""})", ""});
        EXPECT_FALSE(f.profile->Showing()) << "closed on success";
    }
}

TEST(PopupUpdateMyInfoTest, UnchangedClosesAtOnceAndEmptyAsksForAName) {
    // The field still holds "Me" and the stored country is still US, both as in the answer, so
    // nothing needs sending and the popup just closes.
    ProfileFixture f;
    f.profile->TriggerClickUpdate();
    EXPECT_TRUE(f.http.Pending().empty());
    EXPECT_FALSE(f.profile->Showing());

    ProfileFixture g;
    int asked = 0;
    auto sub = g.profile->AskEnterNameEvent.Scoped([&] { ++asked; });
    // Trimming leaves nothing, so the popup asks for a name and stays open, and no request is
    // made.
    g.profile->InputField().SetText("   ");
    g.profile->TriggerClickUpdate();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(g.http.Pending().empty());
    EXPECT_TRUE(g.profile->Showing());
}

TEST(PopupUpdateMyInfoTest, ARefusalShowsItsReasonAndASilentServiceIsDroppedAfterTenSeconds) {
    ProfileFixture f;
    f.profile->InputField().SetText("Other");
    f.profile->TriggerClickUpdate();
    f.http.Reply({false, 200, R"({"status":0,"message":"bad name"})", ""});
    EXPECT_EQ(f.profile->MessageShown(), "bad name");
    EXPECT_TRUE(f.profile->Showing());
    EXPECT_TRUE(f.profile->UpdateAllowed());

    // The field still reads "Other", yet a refused name does not count as unchanged: pressing
    // again sends a new request.
    f.profile->TriggerClickUpdate();
    ASSERT_EQ(f.http.Pending().size(), 1u);
    // 9.9 s and then 0.2 s more put one check on each side of the ten-second wait.
    f.Run(9.9);
    EXPECT_TRUE(f.profile->IsUpdateInfoNow());
    f.Run(0.2);
    EXPECT_FALSE(f.profile->IsUpdateInfoNow());
    EXPECT_FALSE(f.profile->LoadingShown());
    EXPECT_TRUE(f.profile->UpdateAllowed());
    EXPECT_TRUE(f.profile->Showing());
    // The text after the wait is compared with itself, so the test does not fix its wording, only
    // that the late reply leaves it alone.
    const std::string shown = f.profile->MessageShown();
    f.http.Reply({false, 200, R"({"status":0,"message":"late"})", ""});
    EXPECT_EQ(f.profile->MessageShown(), shown) << "a dropped request never answers";
}

// ---- country picker ------------------------------------------------------------------------------

TEST(PopupSelectCountryTest, TheChosenCountryComesFirstAndOnlyOkKeepsASelection) {
    ScreenFixture f;
    f.Answer();
    // Set before the picker is opened. DE is last in the configured list, so finding it first
    // shows the move, and VN after it shows that the others keep their order.
    f.countryCode.SetValue("DE");
    auto& picker = f.Screen<PopupSelectCountry>(
        "Picker", PopupSelectCountry::Deps{f.client, f.countries, f.countryCode, f.texts, {}});
    picker.Open();
    f.Frames(1);
    auto lines = picker.ShownLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->Country().code, "DE");
    EXPECT_TRUE(lines[0]->IsSelect());
    EXPECT_EQ(lines[1]->Country().code, "VN");
    // A click only moves the mark between lines. The stored code changes on OK, so closing here
    // must leave DE in place.
    ASSERT_TRUE(picker.ClickCountry("VN"));
    EXPECT_FALSE(lines[0]->IsSelect());
    EXPECT_TRUE(lines[1]->IsSelect());
    picker.Close();
    EXPECT_EQ(f.countryCode.Value(), "DE") << "closed without OK";

    picker.Open();
    f.Frames(1);
    ASSERT_TRUE(picker.ClickCountry("VN"));
    picker.TriggerClickOK();
    EXPECT_EQ(f.countryCode.Value(), "VN");
    EXPECT_FALSE(picker.Showing());
}

// Three countries are configured, but the client holds no answer because Answer is not called, and
// the picker then lists none of them.
TEST(PopupSelectCountryTest, NoAnswerListsNothing) {
    ScreenFixture f;
    auto& picker = f.Screen<PopupSelectCountry>(
        "Picker", PopupSelectCountry::Deps{f.client, f.countries, f.countryCode, f.texts, {}});
    picker.Open();
    EXPECT_TRUE(picker.ShownLines().empty());
}

}  // namespace
}  // namespace GameComponents
