/*
 * Tests the small objects that tie one key and its default value to a storage, and the events they
 * raise. A value set on an object goes through the bridge into a JSON storage in memory and
 * reaches the disk only when the storage is saved; a read takes the same way and stores the
 * default if the key is missing. Most tests therefore act on the object and then check the
 * storage, or the other way round. The last two run without a file: one object has no source at
 * all, the others use a storage that lives only in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/i_persisted_value.h"
#include "core/log.h"
#include "data_manager/data_storage_bridge.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_size_object.h"
#include "data_manager/saved_data_string_object.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class ValueObjectTest : public ::testing::Test {
  protected:
    // The order of these three members matters: the storage is built from the folder's path and
    // the bridge from the storage's address, and they are destroyed in reverse.
    PackTests::TempFolder folder;
    JsonDataStorage storage{folder.Path(), "values.json"};
    DataStorageBridge bridge{&storage};
};

TEST_F(ValueObjectTest, FirstReadStoresTheDefault) {
    SavedDataIntObject level(&bridge, "Level", 4);
    // Building the object does not touch the storage; only the first read does.
    EXPECT_FALSE(storage.HasKey("Level"));
    EXPECT_EQ(level.Value(), 4);
    EXPECT_TRUE(storage.HasKey("Level"));
    // A second object on the same key with another default sees the stored value.
    SavedDataIntObject same(&bridge, "Level", 99);
    EXPECT_EQ(same.Value(), 4);
}

TEST_F(ValueObjectTest, BothEventsRaiseOnEverySetAlsoForAnEqualValue) {
    SavedDataIntObject hints(&bridge, "Hints", 2);
    std::vector<std::string> seen;
    auto a = hints.OnDataChanged.Scoped([&](int v) { seen.push_back("value " + std::to_string(v)); });
    auto b = hints.OnDataObjectChanged.Scoped([&] { seen.push_back("object"); });
    hints.SetValue(2);
    hints.SetValue(2);
    // Adding goes through the same set as the calls above: 2 + -2 stores 0 and raises both events.
    hints.AddInt(-2);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"value 2", "object", "value 2", "object", "value 0", "object"}));
    // Setting marks the storage changed; nothing is on disk yet.
    EXPECT_TRUE(storage.HasChanges());
    EXPECT_FALSE(std::filesystem::exists(storage.FilePath()));
}

TEST_F(ValueObjectTest, HandlerAddedTwiceRunsTwiceAndRemovalStopsIt) {
    SavedDataBoolObject sound(&bridge, "Sound", true);
    int calls = 0;
    EventHandle h1 = sound.AddOnDataObjectChanged([&] { ++calls; });
    // The handle is dropped, yet the handler stays subscribed. The first invert therefore counts
    // 2, and after h1 is removed the second adds only 1, which makes 3.
    sound.AddOnDataObjectChanged([&] { ++calls; });
    sound.InvertValue();
    EXPECT_EQ(calls, 2);
    sound.RemoveOnDataObjectChanged(h1);
    sound.InvertValue();
    EXPECT_EQ(calls, 3);
}

TEST_F(ValueObjectTest, TextForms) {
    SavedDataBoolObject flag(&bridge, "flag", false);
    SavedDataIntObject index(&bridge, "index", 4);
    // The text of an int is its value plus one, so the largest int32, 2147483647, must read
    // 2147483648. That sum does not fit in 32 bits and needs a wider type.
    SavedDataIntObject top(&bridge, "top", std::numeric_limits<std::int32_t>::max());
    // 0.1f is not exactly a tenth; the text has to be the short "0.1" and not the digits of the
    // nearest float.
    SavedDataFloatObject ratio(&bridge, "ratio", 0.1f);
    SavedDataFloatObject whole(&bridge, "whole", 2.0f);
    SavedDataStringObject name(&bridge, "name", "Player 1");
    SaveDataPositionObject where(&bridge, "where", SerializedPosition(1.5f, -2, 0));
    SavedDataSizeObject size(&bridge, "size", SerializedVector2(1080, 1920));
    struct Case {
        // Held by the common interface, so that one loop can check objects of every kind.
        IEventDataObject& object;
        const char* text;
    };
    const Case cases[] = {
        {flag, "False"},
        {index, "5"},  // one more than the stored 4
        {top, "2147483648"},
        {ratio, "0.1"},
        {whole, "2"},
        {name, "Player 1"},
        {where, "SerializedPosition(1.5, -2, 0)"},
        {size, "SerializedVector2(1080, 1920)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object.GetValueString(), c.text);
    flag.InvertValue();
    EXPECT_EQ(flag.GetValueString(), "True");
}

TEST_F(ValueObjectTest, ObjectValueIsTheValueOfItsKind) {
    SavedDataFloatObject ratio(&bridge, "ratio", 0.5f);
    IEventDataObject& any = ratio;
    DataValue v = any.GetObjectValue();
    // Asserted first because std::get throws when the variant holds another kind.
    ASSERT_EQ(KindOf(v), DataKind::Float);
    EXPECT_EQ(std::get<float>(v), 0.5f);
}

TEST_F(ValueObjectTest, InvertOfANeverSetBoolStoresTheNegatedDefault) {
    SavedDataBoolObject vibrate(&bridge, "Vibrate", true);
    vibrate.InvertValue();
    // The default passed is true, so false can only come from a stored value; a missing key would
    // fail the check.
    EXPECT_EQ(storage.GetData<bool>("Vibrate", true), false);
}

TEST_F(ValueObjectTest, IntArithmeticWrapsLikeTheStoredType) {
    SavedDataIntObject n(&bridge, "n", std::numeric_limits<std::int32_t>::max());
    // Overflow of a signed int is undefined in C++, so the wrap from 2147483647 to -2147483648
    // cannot be left to a plain int addition.
    n.AddInt(1);
    EXPECT_EQ(n.Value(), std::numeric_limits<std::int32_t>::min());
}

// The rules hold value objects as IPersistedValue: setting through the interface is the object's own
// set (stored, both events raised), and a handler added through either reaches both.
TEST_F(ValueObjectTest, TheRulesSeeAValueObjectAsAPersistedValue) {
    SavedDataIntObject hints(&bridge, "HintCount", 3);
    IPersistedInt& rules = hints;
    std::vector<int> seen;
    int objectChanges = 0;
    auto viaRules = rules.OnDataChanged.Scoped([&](int v) { seen.push_back(v); });
    // Records the negated value, so that the list shows which handler ran and in what order.
    auto viaObject = hints.OnDataChanged.Scoped([&](int v) { seen.push_back(-v); });
    auto anyChange = hints.OnDataObjectChanged.Scoped([&] { ++objectChanges; });

    EXPECT_EQ(rules.Value(), 3);
    rules.AddInt(2);
    rules.SetValue(9);
    EXPECT_EQ(storage.GetData<std::int32_t>("HintCount", 0), 9);
    // 3 + 2 gives 5, then 9 is set. For each set the handlers run in the order in which they were
    // added, whichever type they were added through.
    EXPECT_EQ(seen, (std::vector<int>{5, -5, 9, -9}));
    EXPECT_EQ(objectChanges, 2);

    SavedDataStringObject name(&bridge, "Name", "guest");
    IPersistedString& nameForRules = name;
    nameForRules.SetValue("Ada");
    EXPECT_EQ(name.GetValueString(), "Ada");
}

TEST_F(ValueObjectTest, ValuesSurviveASaveAndALoad) {
    {
        SavedDataStringObject name(&bridge, "name", "");
        SaveDataPositionObject where(&bridge, "where", SerializedPosition());
        // The name holds a letter outside ASCII, so the test also covers text encoding in the
        // file.
        name.SetValue("Zoë");
        where.SetValue(SerializedPosition(1.5f, -2, 0.25f));
        storage.SaveData(false);
    }
    // A second storage on the same file; the objects below take it directly, without a bridge.
    JsonDataStorage again(folder.Path(), "values.json");
    SavedDataStringObject name(&again, "name", "");
    SaveDataPositionObject where(&again, "where", SerializedPosition());
    EXPECT_EQ(name.Value(), "Zoë");
    // 1.5, -2 and 0.25 are exact in binary, so comparing for equality is sound after the trip
    // through text.
    EXPECT_EQ(where.Value(), SerializedPosition(1.5f, -2, 0.25f));
}

TEST(ValueObjectWithoutSourceTest, ReadsTheDefaultAndStillRaises) {
    LogCapture log;
    SavedDataIntObject orphan(nullptr, "orphan", 6);
    int seen = 0;
    orphan.OnDataChanged.Subscribe([&](int v) { seen = v; });
    EXPECT_EQ(orphan.Value(), 6);
    // There is nowhere to store the 8, but the handler must still receive it.
    orphan.SetValue(8);
    EXPECT_EQ(seen, 8);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saved Data Object Has No Source: orphan"));
}

TEST(MemoryDataStorageTest, KeepsValuesForTheRunOnly) {
    MemoryDataStorage memory;
    SavedDataIntObject level(&memory, "Level", 4);
    EXPECT_EQ(level.Value(), 4);
    SavedDataIntObject same(&memory, "Level", 99);
    EXPECT_EQ(same.Value(), 4) << "the first read stored the default";
    level.SetValue(7);
    memory.SaveData(true);
    memory.LoadData();
    EXPECT_EQ(same.Value(), 7) << "saving and loading keep what is held";
    memory.DeleteData("Level");
    // The key was deleted, so a new object finds nothing and gives its own default 5, not the 7
    // set before.
    EXPECT_EQ(SavedDataIntObject(&memory, "Level", 5).Value(), 5);
    memory.SetData("Other", DataValue(std::int32_t{3}));
    memory.DeleteAllData();
    // Getting 6 and not the stored 3 shows that the deletion emptied the memory, unlike the file
    // storages, which keep their values.
    EXPECT_EQ(SavedDataIntObject(&memory, "Other", 6).Value(), 6);
}

}  // namespace
