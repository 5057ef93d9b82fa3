/*
 * Checks what a data manager does when the application pauses: it raises a callback first and then
 * writes all its sources. The fixture registers one binary and one JSON storage, each with an
 * unsaved value. The tests call OnApplicationPause directly and judge the result by the files in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include "core/log.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/data_manager.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/storage_file.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class DataManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        manager.dataSources = {&first, &second};
        first.SetData("a", std::int32_t{1});
        second.SetData("b", std::int32_t{2});
    }
    // The hook is static state and would otherwise outlive the test that installed it.
    void TearDown() override { StorageFile::SetWriteHook(nullptr); }

    PackTests::TempFolder folder;
    BinaryDataStorage first{folder.Path(), "first.dat"};
    JsonDataStorage second{folder.Path(), "second.json"};
    // Holds plain pointers to the two storages. Being declared after them, it is destroyed first.
    DataManager manager;
};

TEST_F(DataManagerTest, PauseRaisesTheCallbackThenWritesEverySource) {
    // Starts as true, so the check also fails if the callback never runs.
    bool fileExistedAtCallback = true;
    manager.callBackBeforeSaveData.Subscribe([&] {
        fileExistedAtCallback = std::filesystem::exists(first.FilePath());
        second.SetData("late", true);  // written by this same flush
    });
    manager.OnApplicationPause(true);
    EXPECT_FALSE(fileExistedAtCallback);
    EXPECT_TRUE(BinaryDataStorage(folder.Path(), "first.dat").HasKey("a"));
    EXPECT_TRUE(JsonDataStorage(folder.Path(), "second.json").HasKey("late"));
}

TEST_F(DataManagerTest, ResumeWritesNothing) {
    int callbacks = 0;
    manager.callBackBeforeSaveData.Subscribe([&] { ++callbacks; });
    manager.OnApplicationPause(false);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(DataManagerTest, PauseWritesEvenWhenNothingChanged) {
    manager.OnApplicationPause(true);
    // Makes a second write visible: nothing has changed since the first pause, so a save that
    // skips unchanged data would leave the file missing.
    std::filesystem::remove(first.FilePath());
    manager.OnApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(first.FilePath()));
}

TEST_F(DataManagerTest, FailedWriteOfOneSourceDoesNotStopTheOthers) {
    // The counter moves only at the HalfWritten stage, because && stops early at other stages. It
    // is 0 for the first file, which fails, and 1 for the second, which passes.
    StorageFile::SetWriteHook([n = 0](StorageFile::WriteStage s) mutable {
        // Fail the first file's write only.
        return !(s == StorageFile::WriteStage::HalfWritten && n++ == 0);
    });
    LogCapture log;
    manager.OnApplicationPause(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save data to " + first.FilePath()));
    EXPECT_FALSE(std::filesystem::exists(first.FilePath()));
    EXPECT_TRUE(std::filesystem::exists(second.FilePath()));
    StorageFile::SetWriteHook(nullptr);
    manager.OnApplicationPause(true);  // the next pause writes it
    EXPECT_TRUE(BinaryDataStorage(folder.Path(), "first.dat").HasKey("a"));
}

}  // namespace
