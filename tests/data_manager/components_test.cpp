/*
 * Runs the saving components inside a test engine and checks what reaches the files on pause,
 * resume, quit and frame ticks. Each test changes values in memory, drives the engine, then opens
 * a second storage on the same file, so that only saved data can satisfy it. One test saves
 * through a manager when the engine pauses, another through the coalescing saver as frames pass.
 * The last reaches stored preferences through the platform interface.
 */
#include <gtest/gtest.h>

#include "data_manager/binary_data_storage.h"
#include "data_manager/coalescing_saver.h"
#include "data_manager/components/data_manager_component.h"
#include "data_manager/components/data_saver_component.h"
#include "data_manager/components/stored_prefs.h"
#include "data_manager/json_data_storage.h"
#include "engine_fixture.h"
#include "manual_save_worker.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class ComponentsTest : public Packs::testing::EngineFixture {
  protected:
    // Comes before the storage, which is built from its path.
    PackTests::TempFolder folder;
    JsonDataStorage storage{folder.Path(), "values.json"};
};

TEST_F(ComponentsTest, PauseWritesAndResumeDoesNot) {
    BinaryDataStorage data(folder.Path(), "data.dat");
    StoredPrefs prefs(folder.Path(), "prefs.json");
    DataManager manager;
    manager.dataSources = {&data, &prefs.Storage()};
    Root().CreateChild("data").AddComponent<DataManagerComponent>(manager);
    int beforeSave = 0;
    manager.callBackBeforeSaveData.Subscribe([&] { ++beforeSave; });

    data.SetData("coins", 3.5);
    prefs.SetString("CurrentLanguage", "fr");
    engine.SetPaused(true);  // background, minimise or focus loss
    EXPECT_EQ(beforeSave, 1);
    EXPECT_EQ(BinaryDataStorage(folder.Path(), "data.dat").GetData<double>("coins", 0), 3.5);
    EXPECT_EQ(StoredPrefs(folder.Path(), "prefs.json").GetString("CurrentLanguage"), "fr");

    // Left in memory only: resuming must keep the file at 3.5, and the value is then there for the
    // quit below to write.
    data.SetData("coins", 4.5);
    engine.SetPaused(false);
    EXPECT_EQ(beforeSave, 1);
    EXPECT_EQ(BinaryDataStorage(folder.Path(), "data.dat").GetData<double>("coins", 0), 3.5);

    engine.Quit();  // quitting pauses first
    EXPECT_EQ(BinaryDataStorage(folder.Path(), "data.dat").GetData<double>("coins", 0), 4.5);
}

TEST_F(ComponentsTest, TheSaverRunsOnTheFrameClockAndQuittingFlushesIt) {
    PackTests::ManualSaveWorker worker;
    CoalescingSaver saver(worker, {0.5, 30.0});
    saver.Add(storage);
    Root().CreateChild("saving").AddComponent<DataSaverComponent>(saver);
    Frames(1);
    auto onDisk = [&] {
        return JsonDataStorage(folder.Path(), "values.json").GetData<std::int32_t>("WinCount", 0);
    };

    storage.SetData("WinCount", std::int32_t{1});
    Frames(4);  // 0.1 s a frame: the change is seen at the next frame and waits 0.5 s from there
    // The first of the four frames notices the change, so only 0.3 s of the wait have passed. The
    // sixth frame completes the 0.5 s.
    EXPECT_EQ(worker.Posted(), 0);
    Frames(2);
    EXPECT_EQ(worker.Posted(), 1);
    worker.Land();
    EXPECT_EQ(onDisk(), 1);

    storage.SetData("WinCount", std::int32_t{2});
    // One frame lets the saver notice the change but is far short of the delay, so the write is
    // still pending when the engine quits.
    Frames(1);
    engine.Quit();  // no save-on-pause manager here: the saver's flush alone writes it
    EXPECT_EQ(onDisk(), 2);
    // The count stays at 1 because the flush does not hand its write to the worker.
    EXPECT_EQ(worker.Posted(), 1) << "the flush writes on the spot";
}

TEST_F(ComponentsTest, StoredPrefsServeThePlatform) {
    StoredPrefs prefs(folder.Path(), "prefs.json");
    platform.Services().SetPrefs(prefs);
    // Writes go through the engine's view of the platform, which must lead to the object set
    // above.
    IPrefs& p = engine.GetPlatform().Prefs();
    p.SetInt("CountTimeOpenApp", 2);
    p.Save();
    EXPECT_EQ(StoredPrefs(folder.Path(), "prefs.json").GetInt("CountTimeOpenApp"), 2);
}

}  // namespace
