// The services hub in the game, on the engine's null platform: callbacks from other threads reach
// the game on the next frame, the rewarded card earns a hint only once its countdown ends, the
// interstitial switch is obeyed, and a save that cannot be written raises the in-app banner.

#include "features/services/services_wiring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/log.h"
#include "core/text_keys.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/storage_file.h"
#include "engine/null_platform.h"
#include "main/game_app.h"
#include "main/game_parts.h"
#include "screens/play/popup_in_game.h"
#include "service_views/house_ad_cards.h"
#include "service_views/notification_in_app.h"
#include "service_views/popup_ask_watch_ad_take_hint.h"
#include "service_views/view_auto_show_ads.h"
#include "services/ads_manager.h"
#include "services/house_ad_provider.h"
#include "services/in_app_rating.h"
#include "services/open_link_helper.h"
#include "services/rate_config.h"
#include "services/share_config.h"

namespace GameComponents {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with a one-pack catalog and a data folder, on which Game then
// starts the whole app. A test that needs a starting save calls WriteData before it constructs its
// Game. Time is simulated: it moves only when a test steps frames, so waits of many seconds cost
// little real time.
class ServicesWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so no test finds the save of another one in this
        // fixture.
        folder = fs::path(testing::TempDir()) / (std::string("pipework_services_") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "fixture/packs");
        fs::create_directories(folder / "data");
        for (const char* ext : {".txt", ".json"}) {
            fs::copy_file(
                fs::path(PIPEWORK_SOURCE_DIR) / "tests/fixtures/packs" / (std::string("fixture") + ext),
                folder / "fixture/packs" / (std::string("fixture") + ext));
        }
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a Game reads it.
        std::ofstream(folder / "fixture/packs.json") << R"({
            "packs": [{"name": "fixture", "id": 901, "packName": "Fixtures"}],
            "groups": [{"groupName": "Fixtures", "packGroupColor": "#3FA9F5", "packs": ["fixture"]}],
            "difficulty": [{"difficult": "Easy", "text": "Easy"}]
        })";
    }
    void TearDown() override {
        // The hook is static and outlives the test, so it is cleared even after a failure; left in
        // place, it would make the saves of later tests fail too.
        Packs::StorageFile::SetWriteHook(nullptr);
        // A failed run's folder stays for a look at its files.
        if (!HasFailure()) fs::remove_all(folder);
    }

    // Replaces the whole save. The entries are pasted into a JSON array with PassedTutorial added
    // after a comma, so pass at least one [key, type, value] triple and no trailing comma:
    // ["HintCount","int",0] gives a list of two entries.
    void WriteData(const std::string& entries) {
        std::ofstream(folder / "data" / "GameData.json")
            << R"({"format":"pipework-data","version":1,"entries":[)" << entries
            << R"(,["PassedTutorial","bool",true]]})";
    }

    // The order of the members matters: the engine is built from the platform's services and the
    // app from the engine, so each must outlive the one declared after it.
    struct Game {
        Packs::NullPlatform platform;
        Packs::Engine engine{platform.Services()};
        std::unique_ptr<GameApp> app;

        explicit Game(const fs::path& folder) {
            std::vector<std::string> args = {"--packs", (folder / "fixture/packs.json").string(), "--pack",
                                             "fixture"};
            app = std::make_unique<GameApp>(engine, GameOptions::Parse(args), PIPEWORK_SOURCE_DIR,
                                            (folder / "data").string() + "/");
            app->Start();
            LevelDataObject* pack = app->Parts().catalog->FindPack("fixture");
            pack->GetAllLevelData([](const std::vector<LevelData>&) {});
            // The level data becomes available asynchronously and no frame is running yet, so the
            // dispatcher is drained by hand until the pack is there. Tests can then rely on loaded
            // levels from their first frame.
            while (!pack->IsDataAvailable()) {
                engine.Dispatcher().Drain();
                std::this_thread::yield();
            }
        }
        ServicesWiring& Services() { return *app->Parts().services; }
        // Stops early once the app has asked to quit, so the number of frames run can be lower
        // than n.
        void Frames(int n) {
            for (int i = 0; i < n && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60.0);
        }
        // Adding 0.5 rounds to the nearest frame, since the cast alone would cut a product such as
        // 59.999 down to 59. Seconds(5.5) runs 330 frames.
        void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
        // Quit comes while the app still exists to react to it, and is skipped if the app has
        // already asked for it.
        ~Game() {
            if (!engine.QuitRequested()) engine.Quit();
            app.reset();
        }
    };

    fs::path folder;
};

// A copy of the shipped configuration and texts with the score service's address set.
class RemoteServiceTest : public ServicesWiringTest {
  protected:
    // The base SetUp has to run first: it empties and recreates the folder that the root is placed
    // in.
    void SetUp() override {
        ServicesWiringTest::SetUp();
        root = folder / "root";
        fs::create_directories(root / "assets");
        fs::copy(fs::path(PIPEWORK_SOURCE_DIR) / "assets/config", root / "assets/config",
                 fs::copy_options::recursive);
        fs::copy(fs::path(PIPEWORK_SOURCE_DIR) / "assets/text", root / "assets/text",
                 fs::copy_options::recursive);
        std::ifstream in(root / "assets/config/game.json");
        // The whole file is parsed before the stream further down opens the same path, which
        // truncates it.
        nlohmann::json game = nlohmann::json::parse(in);
        game["services"]["address"] = "http://service.test";
        game["services"]["analytics"]["batchSize"] = 1000;
        std::ofstream(root / "assets/config/game.json") << game.dump(2);
    }

    // Like Game, but it starts from the altered root and does not wait for the pack; three frames
    // are enough for the configuration request to be pending.
    struct RemoteGame {
        Packs::NullPlatform platform;
        Packs::Engine engine{platform.Services()};
        std::unique_ptr<GameApp> app;
        RemoteGame(const fs::path& folder, const fs::path& root) {
            std::vector<std::string> args = {"--packs", (folder / "fixture/packs.json").string(), "--pack",
                                             "fixture"};
            app = std::make_unique<GameApp>(engine, GameOptions::Parse(args), root.string(),
                                            (folder / "data").string() + "/");
            app->Start();
            for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60.0);
        }
        // Answers the configuration request.
        bool Answer(const Packs::HttpResponse& response) {
            auto& pending = platform.http.Pending();
            for (std::size_t i = 0; i < pending.size(); ++i) {
                if (pending[i].method != "GET" || pending[i].url != "http://service.test/config/remote")
                    continue;
                // The callback is moved out and its entry erased before it is called. A callback
                // that sends a new request could change this list, and an entry still in use would
                // then be left dangling.
                auto done = std::move(pending[i].done);
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                done(response);
                // These frames let the game act on the response before the caller checks the
                // result.
                for (int f = 0; f < 3; ++f) engine.Step(1.0 / 60.0);
                return true;
            }
            // No such request was pending, so ASSERT_TRUE on the result also proves that the game
            // asked for its configuration.
            return false;
        }
        ~RemoteGame() {
            if (!engine.QuitRequested()) engine.Quit();
            app.reset();
        }
    };

    fs::path root;
};

// Two runs share one data folder: the first gets an answer, the second gets a connection error and
// must still hold the values of the first. The inner scope destroys the first game before the
// second one starts.
TEST_F(RemoteServiceTest, FetchedValuesAreAppliedAndKeptAndAFailureKeepsThemAndSaysSoOnce) {
    {
        RemoteGame game(folder, root);
        Packs::HttpResponse ok;
        ok.status = 200;
        // The unknown key with a text value must not keep the two known numbers from being
        // applied.
        ok.body = R"({"delta_time_show_interstitial": 7, "allow_open_app_ad": 0, "unrelated": "text"})";
        ASSERT_TRUE(game.Answer(ok));
        EXPECT_EQ(game.app->Parts().services->Values().deltaTimeShowInterstitial.Value(), 7);
        EXPECT_EQ(game.app->Parts().services->Values().allowOpenAppAd.Value(), 0);
        EXPECT_FALSE(game.app->Parts().services->InAppView()->Showing());
        // Pausing makes the app save, as the failed-save test below also relies on.
        game.engine.SetPaused(true);
    }
    EXPECT_TRUE(fs::exists(folder / "data" / "remote_config.json")) << "the last good copy";
    RemoteGame offline(folder, root);
    Packs::HttpResponse down;
    down.connectionError = true;
    down.error = "Could not connect";
    ASSERT_TRUE(offline.Answer(down));
    EXPECT_EQ(offline.app->Parts().services->Values().deltaTimeShowInterstitial.Value(), 7);
    EXPECT_EQ(offline.app->Parts().services->Values().allowOpenAppAd.Value(), 0);
    // The first run showed no banner, so this one comes from the failed request.
    ASSERT_TRUE(offline.app->Parts().services->InAppView()->Showing());
    EXPECT_EQ(offline.app->Parts().services->InAppView()->Title(),
              offline.app->Parts().texts.Text(Packs::TextKeys::NoConnectionTitle));
}

TEST(ServiceValuesTest, TheShippedSceneDataConfiguresEveryServiceValue) {
    Packs::JsonDataStorage storage(testing::TempDir() + "service_values_shipped", "game.json");
    storage.DeleteAllData();
    SceneData game = SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json");
    PersistedValues values;
    Packs::LogCapture log;
    values.Build(game.Root()["values"], {{"game", &storage}});
    std::vector<std::string> missing;
    const std::unique_ptr<ServiceValues> bound = ServiceValues::Bind(values, missing);
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list after a successful bind.
    ASSERT_NE(bound, nullptr) << missing.front();
    EXPECT_TRUE(log.Texts(Packs::LogLevel::Error).empty());
    // A newly required value has to be added to the shipped configuration and to this count.
    EXPECT_EQ(ServiceValues::Required().size(), 8u);
    // Every remote key names an integer value.
    for (const nlohmann::json& entry : *game.Find("services.remoteConfig")) {
        // Find is used because it can return null. Int would hand out a working substitute for a
        // name that is not configured, and the check could not fail.
        EXPECT_NE(values.Find<Packs::SavedDataIntObject>(entry["value"].get<std::string>()), nullptr)
            << entry.dump();
    }
    // The switches are on until the player turns them off.
    EXPECT_TRUE(bound->interstitialsOn.Value());
    EXPECT_TRUE(bound->analyticsSending.Value());
    EXPECT_TRUE(bound->notificationsOn.Value());
}

TEST_F(ServicesWiringTest, ACallbackFromAnotherThreadRunsOnTheMainThreadDuringTheNextFrame) {
    Game game(folder);
    game.Frames(2);
    const std::thread::id mainThread = std::this_thread::get_id();
    // The counter is atomic so that a call made on the worker by mistake would still be counted
    // properly. The thread id can be a plain variable, because the posted function should write it
    // on the same thread that reads it.
    std::atomic<int> calls{0};
    std::thread::id ranOn;
    std::thread worker([&] {
        game.Services().PostToMain([&] {
            ranOn = std::this_thread::get_id();
            ++calls;
        });
    });
    // Joining first proves that the function has been posted, so a count of 0 means it is waiting
    // for a frame and not that the worker is late.
    worker.join();
    EXPECT_EQ(calls, 0) << "nothing runs on the posting thread or before the frame";
    game.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, mainThread);
    game.Frames(2);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(ServicesWiringTest, TheRewardedCardGrantsAHintOnlyAfterItsCountdownAndReloadsAfterClosing) {
    // Starting from a stored 0 makes the later 1 attributable to the card alone.
    WriteData(R"(["HintCount","int",0])");
    Game game(folder);
    ServicesWiring& services = game.Services();
    EXPECT_FALSE(services.AskForHint()) << "nothing to watch before the rewarded card has loaded";
    // Five simulated seconds give the card time to load; the same request that was refused above
    // must now succeed.
    game.Seconds(5);
    ASSERT_TRUE(services.Ads().RewardVideoReady());
    ASSERT_TRUE(services.AskForHint());
    game.Frames(2);
    ASSERT_NE(services.HintPrompt(), nullptr);
    ASSERT_TRUE(services.HintPrompt()->WatchButton()->Interactable());
    services.HintPrompt()->Watch();
    game.Frames(2);
    HouseAdCards* cards = services.Cards();
    ASSERT_TRUE(cards->CardShown());
    EXPECT_TRUE(services.CardOpen());
    // Read from the provider's options, so the test follows a change of the configured length. Two
    // frames have already passed since Watch: the first check falls about 0.47 seconds before the
    // end and the second about 0.53 seconds after it.
    const double countdown = services.HouseAds().GetOptions().rewardSeconds;
    game.Seconds(countdown - 0.5);
    EXPECT_EQ(game.app->Parts().values->hintCount.Value(), 0);
    EXPECT_FALSE(cards->CloseAvailable());
    // The button is pressed although closing is not offered yet; the press must have no effect.
    cards->PressClose();
    EXPECT_TRUE(cards->CardShown()) << "no way out before the countdown ends";
    game.Seconds(1);
    EXPECT_EQ(game.app->Parts().values->hintCount.Value(), 1);
    EXPECT_EQ(services.InAppView()->Title(), game.app->Parts().texts.Text(Packs::TextKeys::HintGiftTitle));
    ASSERT_TRUE(cards->CloseAvailable());
    cards->PressClose();
    game.Frames(2);
    EXPECT_FALSE(services.CardOpen());
    // Watching uses up the loaded card, so the next one is not ready until it has had time to
    // load.
    EXPECT_FALSE(services.Ads().RewardVideoReady());
    game.Seconds(3);
    EXPECT_TRUE(services.Ads().RewardVideoReady()) << "loaded again after the close";
    // Neither closing the card nor loading the next one may grant a second hint.
    EXPECT_EQ(game.app->Parts().values->hintCount.Value(), 1);
}

// The three cases differ only in the number of wins and in the switch. Five wins pass the gate and
// four do not, so a change to the configured limit needs new numbers here.
TEST_F(ServicesWiringTest, TheInterstitialSwitchAndTheWinGateHoldTheCardBack) {
    struct Case {
        const char* name;
        int wins;
        bool switchOn;
        bool opens;
    };
    for (const Case& c : {Case{"gate passed", 5, true, true}, Case{"switched off", 5, false, false},
                          Case{"too few wins", 4, true, false}}) {
        SCOPED_TRACE(c.name);
        // The first case yields
        // ["WinCount","int",5],["DeltaTimeShowInterstitial","int",0],["InterstitialsOn","bool",true],
        // to which WriteData adds its own entry.
        WriteData(std::string(R"(["WinCount","int",)") + std::to_string(c.wins) +
                  R"(],["DeltaTimeShowInterstitial","int",0],["InterstitialsOn","bool",)" +
                  (c.switchOn ? "true" : "false") + "]");
        // Constructed inside the loop, so the game of one case is gone before WriteData replaces
        // the save for the next.
        Game game(folder);
        game.Seconds(4);
        // The card is ready in all three cases, so one that stays closed was held back by the gate
        // or the switch and not by loading.
        ASSERT_TRUE(game.Services().Ads().InterstitialReady());
        game.Services().OnWin();
        game.app->Parts().session.StepLevel(1);
        game.Frames(45);  // the next level opens behind the board transition
        EXPECT_EQ(game.Services().CardOpen(), c.opens);
        EXPECT_EQ(game.Services().State()["opened"]["Interstitial"], c.opens ? 1 : 0);
        // Escape opens the pause prompt only when no card covers the game.
        game.engine.GetInput().QueueKey("Escape");
        game.Frames(2);
        // One popup is already listed during play, so a second one means that the pause prompt has
        // opened. With a card on top, Escape must leave the list at one.
        EXPECT_EQ(game.app->State()["popups"].size(), c.opens ? 1u : 2u)
            << game.app->State()["popups"].dump();
    }
}

// The checks fall at 29, 31 and 36.5 simulated seconds of play: before the countdown, during it
// and after it. The two stored zeros stop any waiting time since an earlier card from shifting
// these moments.
TEST_F(ServicesWiringTest, AfterHalfAMinuteOfPlayTheCountdownRunsThenTheAutomaticCardOpens) {
    WriteData(
        R"(["WinCount","int",5],["DeltaTimeShowInterstitial","int",0],["DeltaTimeShowFullAdsAuto","int",0])");
    Game game(folder);
    ServicesWiring& services = game.Services();
    game.Seconds(29);
    ASSERT_NE(services.AutoShowCountdown(), nullptr);
    EXPECT_FALSE(services.AutoShowCountdown()->Shown());
    game.Seconds(2);
    ASSERT_TRUE(services.AutoShowCountdown()->Shown());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the rest of the text open.
    EXPECT_EQ(services.AutoShowCountdown()->Text().rfind(
                  game.app->Parts().texts.Text(Packs::TextKeys::AutoPromotionIn), 0),
              0u);
    EXPECT_FALSE(services.CardOpen()) << "the countdown comes first";
    game.Seconds(5.5);
    EXPECT_FALSE(services.AutoShowCountdown()->Shown());
    EXPECT_TRUE(services.CardOpen());
    // The automatic card is reported under the same name as the one shown after a win.
    EXPECT_EQ(services.State()["open"], "Interstitial");
}

TEST_F(ServicesWiringTest, RatingMoreGamesAndSharingOpenTheirLinksAndSendTheirEvents) {
    Game game(folder);
    game.Frames(2);
    Packs::LogCapture log;
    ServicesWiring& services = game.Services();
    services.Rating().RateAndReview();  // no store here: the app's page instead
    // This has to be checked before OpenRateLink runs, because the capture keeps what it has seen
    // and would contain the event from then on.
    EXPECT_FALSE(log.Contains("EventName:open_rate_link")) << "the direct open is not the rating link";
    services.Rate().OpenRateLink();
    services.MoreGames().OpenLink();
    services.ShareScreenshot();  // no window in this run: the text alone
    game.Frames(2);
    const auto& opened = game.platform.device.OpenedUrls();
    // An assertion that ends the test, since the lines below index into the list. Three links for
    // four calls also shows that sharing opens none; its text goes to the clipboard.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "https://example.org/pipework?id=pipework");
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(opened[2], "https://example.org/pipework/more");
    EXPECT_EQ(game.platform.device.GetClipboardText().rfind("https://example.org/pipework", 0), 0u);
    for (const char* event : {"EventName:open_rate_link", "EventName:open_more_game", "EventName:share"}) {
        EXPECT_TRUE(log.Contains(event)) << event;
    }
    EXPECT_TRUE(game.app->Parts().inGame->NoticeShown());
    EXPECT_EQ(game.app->Parts().inGame->NoticeText(),
              game.app->Parts().texts.Text(Packs::TextKeys::ShareCopied));
}

TEST_F(ServicesWiringTest, ASaveThatCannotBeWrittenShowsTheBannerOnce) {
    Game game(folder);
    game.Frames(3);
    // Refusing at whichever stage asks makes each save fail from here on. The hook is set after
    // the start, so the app itself came up normally.
    Packs::StorageFile::SetWriteHook([](Packs::StorageFile::WriteStage) { return false; });
    // Gives the coming save a changed value to write.
    game.app->Parts().values->hintCount.SetValue(7);
    // The pause triggers the save that fails, and the two frames after it let the banner appear.
    game.engine.SetPaused(true);
    game.engine.SetPaused(false);
    game.Frames(2);
    ASSERT_NE(game.Services().InAppView(), nullptr);
    EXPECT_TRUE(game.Services().InAppView()->Showing());
    EXPECT_EQ(game.Services().InAppView()->Title(),
              game.app->Parts().texts.Text(Packs::TextKeys::SaveFailedTitle));
    // A second failing save must not queue another banner behind the one still showing.
    game.engine.SetPaused(true);
    game.engine.SetPaused(false);
    EXPECT_EQ(game.Services().InAppView()->Waiting(), 0u) << "said once per run";
}

}  // namespace
}  // namespace GameComponents
