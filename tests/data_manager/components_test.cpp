#include <gtest/gtest.h>

#include "data_manager/binary_data_storage.h"
#include "data_manager/components/data_manager_component.h"
#include "data_manager/components/stored_prefs.h"
#include "data_manager/json_data_storage.h"
#include "engine_fixture.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class ComponentsTest : public Packs::testing::EngineFixture {
  protected:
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

    data.SetData("coins", 4.5);
    engine.SetPaused(false);
    EXPECT_EQ(beforeSave, 1);
    EXPECT_EQ(BinaryDataStorage(folder.Path(), "data.dat").GetData<double>("coins", 0), 3.5);

    engine.Quit();  // quitting pauses first
    EXPECT_EQ(BinaryDataStorage(folder.Path(), "data.dat").GetData<double>("coins", 0), 4.5);
}

TEST_F(ComponentsTest, StoredPrefsServeThePlatform) {
    StoredPrefs prefs(folder.Path(), "prefs.json");
    platform.Services().SetPrefs(prefs);
    IPrefs& p = engine.GetPlatform().Prefs();
    p.SetInt("CountTimeOpenApp", 2);
    p.Save();
    EXPECT_EQ(StoredPrefs(folder.Path(), "prefs.json").GetInt("CountTimeOpenApp"), 2);
}

}  // namespace
