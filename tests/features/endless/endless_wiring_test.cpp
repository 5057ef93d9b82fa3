// Endless play's flow over the session, with a level maker that refuses chosen codes: a code from
// the code screen whose level cannot be made gives back the play before it (the open level, the
// run, the next level) instead of ending it, and a refused code from the command line is a failure.
// With a play scene built, the endless screen offers the board being played all along, and outside
// play the board it shows is made ahead for its Play.

#include "features/endless/endless_wiring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../../ui_kit/ui_fixture.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "data_manager/memory_data_storage.h"
#include "engine/null_device.h"
#include "game_view/game_view_instance.h"
#include "screens/modes/popup_endless.h"
#include "screens/modes/popup_level_code.h"
#include "ui_kit/popup_event.h"
#include "wait_until.h"

namespace GameComponents {
namespace {

class KeyNames : public Packs::ITextSource {
  public:
    std::string Text(Packs::TextKey key) const override { return std::string(key.name); }
};

struct EndlessFixture {
    Packs::LogCapture quiet;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject wins{&storage, "EndlessWins", 0};
    Packs::SavedDataIntObject best{&storage, "EndlessBestRun", 0};
    EndlessValues values{wins, best};
    KeyNames texts;
    Packs::NullDevice device;
    GameViewInstance session;
    std::vector<std::string> failures;
    const std::set<std::string> refused;  // read by the worker: fixed before it starts
    std::mutex askedMutex;
    std::vector<std::string> asked;  // the codes the worker was asked for, in turn
    std::unique_ptr<EndlessWiring> wiring;

    explicit EndlessFixture(std::set<std::string> refusedCodes) : refused(std::move(refusedCodes)) {
        // A level of the code's size, named by the code; none for a refused code. Like the
        // generator, a seed that gives nothing is skipped for the next one, `tries` times.
        auto make = [this](const GameComponents::EndlessLevelCode& from, int tries,
                           const std::atomic<bool>&) -> std::optional<GameComponents::EndlessLevel> {
            {
                std::lock_guard lock(askedMutex);
                asked.push_back(from.ToString());
            }
            GameComponents::EndlessLevelCode code = from;
            for (int i = 0; i < tries; ++i, ++code.seed) {
                if (refused.count(code.ToString())) continue;
                LevelData level;
                level.id = code.ToString();
                level.col = level.row = code.size;
                return GameComponents::EndlessLevel{code, level};
            }
            return std::nullopt;
        };
        wiring = std::make_unique<EndlessWiring>(
            EndlessWiring::Deps{session,
                                values,
                                texts,
                                device,
                                [this](const std::string& line) { failures.push_back(line); },
                                {},
                                /*waitForLevels=*/true,
                                {},
                                make});
    }
    std::vector<std::string> Asked() {
        std::lock_guard lock(askedMutex);
        return asked;
    }
    std::string OpenLevelId() const {
        return session.CurrentGroupLevel().empty() ? std::string() : session.CurrentGroupLevel().front().id;
    }
};

TEST(EndlessWiring, ACodeFromTheScreenWithoutALevelGivesBackTheRunItInterrupted) {
    EndlessFixture f({"S9-ZZ"});
    ASSERT_TRUE(f.wiring->Start(GameComponents::GridKind::Square, 6));
    f.wiring->Poll();  // waits for the level, then opens it
    const std::string first = f.wiring->LevelCode();
    ASSERT_EQ(first.substr(0, 3), "S6-");
    EXPECT_EQ(f.OpenLevelId(), first);
    f.wiring->OnWin();
    ASSERT_EQ(f.wiring->Run(), 1);

    // Not a code: refused at once with the player's message; nothing changes.
    std::string message;
    EXPECT_FALSE(f.wiring->OpenCodeFromScreen("S9-Z!", message));
    EXPECT_EQ(message, "LevelCodeInvalid");
    EXPECT_EQ(f.wiring->LevelCode(), first);
    EXPECT_FALSE(f.wiring->Waiting());

    // A code whose level cannot be made: the wait shows, then the run before it is back.
    message.clear();
    ASSERT_TRUE(f.wiring->OpenCodeFromScreen("s9-zz", message));
    EXPECT_TRUE(f.wiring->Waiting());
    f.wiring->Poll();
    EXPECT_FALSE(f.wiring->Waiting());
    EXPECT_EQ(f.wiring->LevelCode(), first);
    EXPECT_EQ(f.wiring->Run(), 1) << "the run goes on";
    EXPECT_EQ(f.OpenLevelId(), first) << "the open level stays";
    EXPECT_EQ(f.session.CurrentPlayMode(), Packs::PlayMode::Endless);
    EXPECT_TRUE(f.failures.empty()) << "a refused code of the screen is no failure of the run";

    // The run's next level is made again and opens after the won one; the win still counts.
    f.session.NextLevelByGameWin();
    f.wiring->Poll();
    const std::string next = f.wiring->LevelCode();
    EXPECT_NE(next, first);
    EXPECT_EQ(next.substr(0, 3), "S6-");
    EXPECT_EQ(f.OpenLevelId(), next);
    EXPECT_EQ(f.wiring->Run(), 1);
    EXPECT_EQ(f.wins.Value(), 1);
}

TEST(EndlessWiring, ARefusedCodeWithoutARunLeavesNoEndlessPlayAndFromTheCommandLineFails) {
    {
        EndlessFixture f({"H7-1"});
        std::string message;
        ASSERT_TRUE(f.wiring->OpenCodeFromScreen("H7-1", message));
        f.wiring->Poll();
        EXPECT_FALSE(f.wiring->Waiting());
        EXPECT_EQ(f.wiring->LevelCode(), "");
        EXPECT_EQ(f.session.CurrentPlayMode(), Packs::PlayMode::FreePlay) << "the session was never touched";
        EXPECT_TRUE(f.failures.empty());
        // A win of whatever is open is no endless win.
        f.wiring->OnWin();
        EXPECT_EQ(f.wins.Value(), 0);
    }
    {
        // From the command line it fails; the next seed (which gives a level) never stands in for
        // the code's own.
        EndlessFixture f({"H7-1"});
        std::string error;
        ASSERT_TRUE(f.wiring->StartCode("H7-1", error));
        f.wiring->Poll();
        ASSERT_EQ(f.failures.size(), 1u);
        EXPECT_NE(f.failures.front().find("H7-1"), std::string::npos) << f.failures.front();
        EXPECT_EQ(f.wiring->LevelCode(), "");
    }
}

// The wiring in a play scene of the null engine: its endless screen and code screen are live.
struct EndlessSceneFixture : ScreensTest::CanvasFixture, EndlessFixture {
    Packs::PopupEvent popups;
    explicit EndlessSceneFixture(std::set<std::string> refusedCodes)
        : EndlessFixture(std::move(refusedCodes)) {
        Packs::Node& ui = canvasNode->CreateChild("Ui");
        ui.AddComponent<Packs::RectTransform>().Stretch();
        Packs::Node& screens = canvasNode->CreateChild("Screens");
        screens.AddComponent<Packs::RectTransform>().Stretch();
        wiring->BuildScene(ui, screens, Packs::UiStyle{}, popups);
        Frames(1);
    }
    ~EndlessSceneFixture() { wiring->SceneGone(); }
};

TEST(EndlessWiring, TheEndlessScreenOffersTheBoardPlayedAlsoAfterARefusedCode) {
    EndlessSceneFixture f({"H9-ZZ"});
    PopupEndless* screen = f.wiring->Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(f.wiring->CodeScreen(), nullptr);
    ASSERT_TRUE(f.wiring->Start(GameComponents::GridKind::Square, 12));
    f.wiring->Poll();
    const std::string played = f.wiring->LevelCode();
    ASSERT_EQ(played.substr(0, 4), "S12-");
    EXPECT_FALSE(screen->Hexa());
    EXPECT_EQ(screen->Size(), 12);

    // While the code's level is awaited the screen shows the code's board; once it is refused, the
    // board played before it again.
    std::string message;
    ASSERT_TRUE(f.wiring->OpenCodeFromScreen("H9-ZZ", message));
    EXPECT_TRUE(screen->Hexa());
    EXPECT_EQ(screen->Size(), 9);
    f.wiring->Poll();
    EXPECT_EQ(f.wiring->LevelCode(), played);
    EXPECT_FALSE(screen->Hexa());
    EXPECT_EQ(screen->Size(), 12);
    EXPECT_EQ(f.wiring->CodeScreen()->Message(), "LevelCodeNoLevel") << "the code screen says why";

    // A code that gives a level: its board from then on.
    ASSERT_TRUE(f.wiring->OpenCodeFromScreen("H6-5", message));
    f.wiring->Poll();
    EXPECT_EQ(f.wiring->LevelCode(), "H6-5");
    EXPECT_TRUE(screen->Hexa());
    EXPECT_EQ(screen->Size(), 6);
}

TEST(EndlessWiring, TheEndlessScreensBoardIsMadeAheadOutsidePlayAndItsPlayOpensThatLevel) {
    EndlessSceneFixture f({});
    PopupEndless* screen = f.wiring->Screen();
    ASSERT_NE(screen, nullptr);
    // The maker gives its levels at once: each request is served before the next is made here (a
    // request never made is reported once the wait's bound has passed).
    auto served = [&f](size_t count) {
        PipeworkTest::WaitUntil([&] { return f.Asked().size() >= count; });
        const std::vector<std::string> asked = f.Asked();
        return asked.size() == count ? asked.back() : std::string("not asked");
    };
    screen->StepSize(2);
    EXPECT_EQ(served(1).substr(0, 3), "S9-");
    screen->PickKind(true);
    const std::string ahead = served(2);
    EXPECT_EQ(ahead.substr(0, 3), "H9-");
    screen->PickKind(true);  // the same board: its level is on its way already

    screen->Play();
    f.wiring->Poll();
    EXPECT_EQ(f.wiring->LevelCode(), ahead) << "Play opens the level made ahead";
    EXPECT_EQ(f.OpenLevelId(), ahead);

    // During the run the screen's changes ask for nothing: the workers make the run's next level.
    screen->StepSize(1);
    f.wiring->OnWin();
    f.session.NextLevelByGameWin();
    f.wiring->Poll();
    EXPECT_EQ(f.wiring->LevelCode().substr(0, 3), "H9-");
    EXPECT_NE(f.wiring->LevelCode(), ahead);
    EXPECT_EQ(f.wiring->Run(), 1);
}

}  // namespace
}  // namespace GameComponents
