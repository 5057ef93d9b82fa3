// The coalescing saver on a driven clock, with writes that land when the test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"
#include "data_manager/coalescing_saver.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/storage_file.h"
#include "manual_save_worker.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

// In seconds on the test's own clock. The first is the wait after a change and the first wait
// after a failure; the second caps the growing waits between retries.
constexpr double kDelay = 0.5;
constexpr double kRetryMax = 2.0;
// Stands for a missing file and is also the default when the key is absent. The timelines store
// only positive values, so it cannot be mistaken for one.
constexpr int kNoFile = -1;

enum class Op {
    Set,       // the value changes at time t (then the frame's tick)
    Tick,      // a frame at time t
    Land,      // the writes in flight complete
    FailNext,  // the next `value` file writes fail
    Pause,     // the save on pause writes the storage on the main thread
    Quit,      // the saver is flushed
};

struct Step {
    Op op;
    double t = 0;
    // For Set the value to store, for FailNext the number of writes that fail; the other steps
    // leave it at 0.
    int value = 0;
    // Checked after the step when set: writes handed to the worker so far, the value in the file.
    std::optional<int> posted;
    std::optional<int> onDisk;
};

Step Set(double t, int value, std::optional<int> posted = {}, std::optional<int> onDisk = {}) {
    return {Op::Set, t, value, posted, onDisk};
}
Step Tick(double t, std::optional<int> posted = {}, std::optional<int> onDisk = {}) {
    return {Op::Tick, t, 0, posted, onDisk};
}
Step Land(std::optional<int> onDisk = {}) {
    return {Op::Land, 0, 0, {}, onDisk};
}
Step FailNext(int writes) {
    return {Op::FailNext, 0, writes, {}, {}};
}
Step Pause(std::optional<int> onDisk = {}) {
    return {Op::Pause, 0, 0, {}, onDisk};
}
Step Quit(std::optional<int> posted = {}, std::optional<int> onDisk = {}) {
    return {Op::Quit, 0, 0, posted, onDisk};
}

struct SaverCase {
    std::string name;
    std::vector<Step> steps;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const SaverCase& c, std::ostream* out) {
    *out << c.name;
}

class CoalescingSaverTest : public ::testing::TestWithParam<SaverCase> {
  protected:
    // The hook is shared by the whole process and captures this fixture, so it has to go before
    // the fixture does.
    void TearDown() override { StorageFile::SetWriteHook(nullptr); }

    // Opens a new storage on the folder, so the answer comes from the file and not from the values
    // that the tested storage holds in memory.
    int OnDisk() const {
        if (!std::filesystem::exists(storage.FilePath())) return kNoFile;
        return JsonDataStorage(folder.Path(), "game.json").GetData<std::int32_t>("Won", kNoFile);
    }

    // Declared first because the storage takes its path, and so destroyed last, after the storage.
    PackTests::TempFolder folder;
    JsonDataStorage storage{folder.Path(), "game.json"};
    PackTests::ManualSaveWorker worker;
    int failuresLeft = 0;
};

// Plays one timeline against a real storage file. The steps drive the clock through Tick and the
// worker through Land, so nothing sleeps and no thread runs. Expectations left unset in a step are
// not checked.
TEST_P(CoalescingSaverTest, WritesSoonAfterAChangeAndOncePerBurst) {
    LogCapture quiet;
    // Refuses only at the stage before the rename, so each failing write uses up exactly one
    // planned failure however many stages call the hook.
    StorageFile::SetWriteHook([this](StorageFile::WriteStage stage) {
        if (stage != StorageFile::WriteStage::BeforeRename || failuresLeft == 0) return true;
        --failuresLeft;
        return false;
    });
    int failedSaves = 0;
    storage.OnSaveFailed.Subscribe([&](const std::string&) { ++failedSaves; });
    CoalescingSaver saver(worker, {kDelay, kRetryMax});
    saver.Add(storage);

    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.op) {
            case Op::Set:
                storage.SetData("Won", std::int32_t{step.value});
                // The saver notices a change when it ticks, so ticking at the same t makes the
                // wait start at the time of the change.
                saver.Tick(step.t);
                break;
            case Op::Tick:
                saver.Tick(step.t);
                break;
            case Op::Land:
                worker.Land();
                break;
            case Op::FailNext:
                failuresLeft = step.value;
                break;
            case Op::Pause:
                // Goes round the saver and the worker, so the count of posted writes stays the
                // same even though the file changes.
                storage.SaveData(true);
                break;
            case Op::Quit:
                EXPECT_TRUE(saver.Flush()) << "step " << i;
                EXPECT_FALSE(worker.InFlight()) << "step " << i << ": quitting leaves no write behind";
                break;
        }
        if (step.posted) {
            EXPECT_EQ(worker.Posted(), *step.posted) << "writes after step " << i;
        }
        if (step.onDisk) {
            EXPECT_EQ(OnDisk(), *step.onDisk) << "file after step " << i;
        }
    }
    EXPECT_EQ(failuresLeft, 0) << "every planned failure happened";
    // A timeline may end with a write in flight or a result not yet collected. Landing it and
    // ticking at a time later than any step lets a last failure be reported before the check
    // below.
    worker.Land();
    saver.Tick(100);
    // Compares two truths: no failure was reported, and no FailNext step was planned. They must
    // agree, so both a lost report and a needless one fail the test.
    EXPECT_EQ(failedSaves == 0,
              !std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.op == Op::FailNext; }))
        << "a failed write is reported, and only then";
}

INSTANTIATE_TEST_SUITE_P(
    Timeline, CoalescingSaverTest,
    ::testing::Values(
        SaverCase{"OneChange",
                  {Set(0.0, 1, 0, kNoFile), Tick(0.49, 0), Tick(0.5, 1, kNoFile), Land(1), Tick(0.6, 1),
                   Tick(5.0, 1, 1)}},
        SaverCase{
            "ABurstIsOneWrite",
            {Set(0.0, 1), Set(0.1, 2), Set(0.2, 3), Set(0.49, 4, 0), Tick(0.5, 1), Land(4), Tick(3.0, 1, 4)}},
        // A change that keeps coming back does not push its write away: each wait ends a write.
        SaverCase{"ALongBurstIsWrittenEveryWait",
                  {Set(0.0, 1), Set(0.3, 2), Set(0.6, 3, 1), Land(3), Set(0.9, 4, 1), Tick(1.39, 1),
                   Tick(1.4, 2), Land(4)}},
        SaverCase{"AChangeDuringAWriteGetsItsOwnWrite",
                  {Set(0.0, 1), Tick(0.5, 1), Set(0.6, 2, 1), Land(1), Tick(0.8, 1), Tick(1.1, 2), Land(2)}},
        SaverCase{"AChangeDueDuringAWriteGoesOutWhenItLands",
                  {Set(0.0, 1), Tick(0.5, 1), Set(0.6, 2), Tick(1.2, 1), Land(1), Tick(1.25, 2), Land(2)}},
        SaverCase{"QuitWritesAPendingChangeAtOnce", {Set(0.0, 1), Tick(0.1), Quit(0, 1)}},
        SaverCase{"QuitWaitsForTheWriteInFlightThenWritesTheRest",
                  {Set(0.0, 1), Tick(0.5, 1), Set(0.6, 2), Quit(1, 2)}},
        SaverCase{"AFailedWriteIsTriedAgainAfterTheDelay",
                  {FailNext(1), Set(0.0, 1), Tick(0.5, 1), Land(kNoFile), Tick(0.6, 1), Tick(1.09, 1),
                   Tick(1.1, 2), Land(1)}},
        SaverCase{
            "RepeatedFailuresWaitLongerEachTime",
            {FailNext(3), Set(0.0, 1), Tick(0.5, 1), Land(), Tick(0.5, 1), Tick(1.0, 2), Land(), Tick(1.0, 2),
             Tick(1.9, 2), Tick(2.0, 3), Land(), Tick(2.0), Tick(3.9, 3), Tick(4.0, 4), Land(1)}},
        // The save on pause writes a newer state while an older copy is still on its way.
        SaverCase{"AnOlderCopyNeverReplacesThePauseSave",
                  {Set(0.0, 1), Tick(0.5, 1), Set(0.6, 2), Pause(2), Land(2), Tick(3.0, 1, 2)}},
        SaverCase{"NothingChangedNothingWritten", {Tick(0.0), Tick(5.0, 0, kNoFile), Quit(0, kNoFile)}}),
    [](const ::testing::TestParamInfo<SaverCase>& info) { return info.param.name; });

TEST(CoalescingSaver, AWriteHoldsTheStateOfItsCopyNotLaterChangesInPlace) {
    // Stores change their collections in place; the copy taken for the write must not follow them.
    LogCapture quiet;
    PackTests::TempFolder folder;
    JsonDataStorage storage(folder.Path(), "game.json");
    PackTests::ManualSaveWorker worker;
    CoalescingSaver saver(worker, {kDelay, kRetryMax});
    saver.Add(storage);

    auto scores = storage.GetCollection<StringIntMap>("ScoreDictionary");
    (*scores)["classic_1-0-006"] = 2;
    // Changing the map through its pointer makes no call on the storage; this call is what records
    // a change for the saver to notice.
    storage.SetData("ScoreDictionary", scores);
    saver.Tick(0.0);
    saver.Tick(0.5);
    // The write must already be posted, or the change below would come before the copy and the
    // test would prove nothing.
    ASSERT_EQ(worker.Posted(), 1);
    (*scores)["classic_1-0-007"] = 1;  // while the write is on its way
    worker.Land();
    saver.Tick(0.6);  // the next frame collects the write

    auto written = JsonDataStorage(folder.Path(), "game.json").GetCollection<StringIntMap>("ScoreDictionary");
    EXPECT_EQ(written->size(), 1u);
    EXPECT_EQ(written->count("classic_1-0-006"), 1u);
    // Holds although the map in memory has a second key by now, because no SetData followed that
    // edit.
    EXPECT_FALSE(storage.HasChanges()) << "the written version was the latest change";
}

TEST(CoalescingSaver, AWriteCountsAsBackgroundWorkUntilItLands) {
    // Fixed-step runs wait for counted work at the next frame, so the write lands on a known frame.
    LogCapture quiet;
    PackTests::TempFolder folder;
    JsonDataStorage storage(folder.Path(), "game.json");
    PackTests::ManualSaveWorker worker;
    MainThreadDispatcher dispatcher;
    // The dispatcher is an optional last argument, which the other tests leave out. It is declared
    // before the saver and so outlives it.
    CoalescingSaver saver(worker, {kDelay, kRetryMax}, &dispatcher);
    saver.Add(storage);
    storage.SetData("Won", std::int32_t{1});
    saver.Tick(0.0);
    // A change that is still waiting out its delay is not counted; the job starts when the write
    // is posted.
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 0u);
    saver.Tick(0.5);
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 1u);
    worker.Land();
    // The count drops as soon as the write lands, with no further tick of the saver.
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 0u);
}

TEST(CoalescingSaver, StoragesAreWrittenEachOnItsOwnClock) {
    LogCapture quiet;
    PackTests::TempFolder folder;
    JsonDataStorage game(folder.Path(), "game.json");
    JsonDataStorage prefs(folder.Path(), "prefs.json");
    PackTests::ManualSaveWorker worker;
    CoalescingSaver saver(worker, {kDelay, kRetryMax});
    saver.Add(game);
    saver.Add(prefs);

    game.SetData("Won", std::int32_t{1});
    saver.Tick(0.0);
    // Set after the tick at 0.0, so the saver first sees it at 0.3 and its write is due at 0.8,
    // while the other storage stays due at 0.5.
    prefs.SetData("HintGiftDay", std::int32_t{7});
    saver.Tick(0.3);
    EXPECT_EQ(saver.DueAt(game), 0.5);
    EXPECT_EQ(saver.DueAt(prefs), 0.8);
    saver.Tick(0.5);
    worker.Land();
    EXPECT_TRUE(std::filesystem::exists(game.FilePath()));
    // The tick at 0.5 wrote the storage that was due and must not have taken the other one along
    // early.
    EXPECT_FALSE(std::filesystem::exists(prefs.FilePath()));
    saver.Tick(0.8);
    worker.Land();
    EXPECT_EQ(JsonDataStorage(folder.Path(), "prefs.json").GetData<std::int32_t>("HintGiftDay", 0), 7);
}

}  // namespace
