#include <gtest/gtest.h>

#include "data_manager/binary_data_storage.h"
#include "data_manager/coalescing_saver.h"
#include "data_manager/components/data_manager_component.h"
#include "data_manager/components/data_saver_component.h"
#include "data_manager/components/saved_bool_object_view.h"
#include "data_manager/components/saved_color_object_view.h"
#include "data_manager/components/saved_date_object_view.h"
#include "data_manager/components/saved_float_object_view.h"
#include "data_manager/components/saved_int_object_view.h"
#include "data_manager/components/saved_ints_object_view.h"
#include "data_manager/components/saved_string_object_view.h"
#include "data_manager/components/stored_prefs.h"
#include "data_manager/json_data_storage.h"
#include "engine_fixture.h"
#include "manual_save_worker.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class ComponentsTest : public Packs::testing::EngineFixture {
  protected:
    PackTests::TempFolder folder;
    JsonDataStorage storage{folder.Path(), "values.json"};
    std::vector<std::string> seen;
};

TEST_F(ComponentsTest, BoolViewShowsOnEnableFollowsChangesAndStopsWhenDisabled) {
    SavedDataBoolObject music(&storage, "Music", false);
    Node& node = Root().CreateChild("toggle");
    node.SetActive(false);
    auto& view = node.AddComponent<SavedBoolObjectView>(music);
    view.onActive.Subscribe([&] { seen.push_back("on"); });
    view.onInactive.Subscribe([&] { seen.push_back("off"); });
    node.SetActive(true);
    music.InvertValue();
    music.SetValue(true);
    node.SetActive(false);
    music.SetValue(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on", "on"}));
}

TEST_F(ComponentsTest, NumberViewsShowTheValueItself) {
    SavedDataIntObject level(&storage, "Level", 4);
    SavedDataFloatObject volume(&storage, "Volume", 0.5f);
    Node& node = Root().CreateChild("labels");
    node.SetActive(false);
    auto& intView = node.AddComponent<SavedIntObjectView>(level);
    auto& floatView = node.AddComponent<SavedFloatObjectView>(volume);
    intView.onIntChanged.Subscribe([&](int v) { seen.push_back("i" + std::to_string(v)); });
    intView.onStringChanged.Subscribe([&](const std::string& s) { seen.push_back("s" + s); });
    floatView.onIntChanged.Subscribe([&](float v) { seen.push_back(v == 0.5f ? "f0.5" : "f?"); });
    floatView.onStringChanged.Subscribe([&](const std::string& s) { seen.push_back("t" + s); });
    node.SetActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"i4", "s4", "f0.5", "t0.5"}));
    EXPECT_EQ(level.GetValueString(), "5");  // the value object's own text is one more
    seen.clear();
    level.AddInt(1);
    volume.SetValue(0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"i5", "s5", "f?", "t0.25"}));
}

TEST_F(ComponentsTest, RecordViewsConvertToTheEngineTypes) {
    SavedDataStringObject name(&storage, "Name", "Player");
    SavedDataDateObject last(&storage, "Last", SerializedDate(2024, 2, 29, 23, 59, 58));
    SavedDataColorObject tint(&storage, "Tint", SerializedColor(1, 0, 0, 1));
    Node& node = Root().CreateChild("records");
    node.SetActive(false);
    auto& s = node.AddComponent<SavedStringObjectView>(name);
    auto& d = node.AddComponent<SavedDateObjectView>(last);
    auto& c = node.AddComponent<SavedColorObjectView>(tint);
    std::string text;
    DateTime date;
    Color colour;
    s.updateCallBack.Subscribe([&](const std::string& v) { text = v; });
    d.updateDateCallback.Subscribe([&](DateTime v) { date = v; });
    c.updateColorCallback.Subscribe([&](Color v) { colour = v; });
    node.SetActive(true);
    EXPECT_EQ(text, "Player");
    EXPECT_EQ(date, DateTime::From(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(colour, Color(1, 0, 0, 1));
    name.SetValue("Ada");
    tint.SetValue(SerializedColor(Color::White()));
    EXPECT_EQ(text, "Ada");
    EXPECT_EQ(colour, Color::White());
}

TEST_F(ComponentsTest, IntsViewShowsEveryTargetPlusDelta) {
    SavedDataIntObject a(&storage, "a", 0);
    SavedDataIntObject b(&storage, "b", 9);
    Node& node = Root().CreateChild("ints");
    node.SetActive(false);
    auto& view = node.AddComponent<SavedIntsObjectView>();
    view.targets = {&a, &b};
    view.delta = 1;
    std::vector<int> ints;
    std::vector<std::string> texts;
    view.updateIntCallBack.Subscribe([&](const std::vector<int>& v) { ints = v; });
    view.updateStringCallBack.Subscribe([&](const std::vector<std::string>& v) { texts = v; });
    node.SetActive(true);
    EXPECT_EQ(ints, (std::vector<int>{1, 10}));
    b.SetValue(41);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "42"}));
}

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
    EXPECT_EQ(worker.Posted(), 0);
    Frames(2);
    EXPECT_EQ(worker.Posted(), 1);
    worker.Land();
    EXPECT_EQ(onDisk(), 1);

    storage.SetData("WinCount", std::int32_t{2});
    Frames(1);
    engine.Quit();  // no save-on-pause manager here: the saver's flush alone writes it
    EXPECT_EQ(onDisk(), 2);
    EXPECT_EQ(worker.Posted(), 1) << "the flush writes on the spot";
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
