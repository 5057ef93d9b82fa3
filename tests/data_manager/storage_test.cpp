/*
 * Runs one set of persistence tests against two storage back ends, binary and JSON, by giving each
 * test a factory instead of a concrete class. A typical test fills one storage, saves it and
 * builds a second one on the same folder and name, so that what it reads back must have come from
 * the file. Failures are provoked from outside: by cutting or replacing the file's bytes, by a
 * write hook that stops a save at a chosen stage, and by killing a forked child. The hook and the
 * clock source are set through static functions, so they have to be put back before the next test.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/i_collection_storage.h"
#include "core/log.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/data_storage_bridge.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/storage_file.h"
#include "sample_dict.h"
#include "temp_folder.h"

using namespace Packs;
using PackTests::TempFolder;

namespace {

struct BackEnd {
    const char* name;
    // Takes the folder first and the file name second; the caller owns the storage it returns.
    std::function<std::unique_ptr<AbstractDataStorage>(const std::string&, const std::string&)> make;
    // Log text that stands directly before the file path: the tests append FilePath() to it with
    // no separator.
    const char* loaded;
    const char* defaults;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BackEnd. Without it a failing test would print its parameter as raw bytes.
void PrintTo(const BackEnd& b, std::ostream* os) {
    *os << b.name;
}

const BackEnd kBinary{
    "binary",
    [](const std::string& f, const std::string& n) { return std::make_unique<BinaryDataStorage>(f, n); },
    "Loaded Data:", "Loaded Default Data!"};
const BackEnd kJson{
    "json",
    [](const std::string& f, const std::string& n) { return std::make_unique<JsonDataStorage>(f, n); },
    "Json Loaded Data:", "Json Loaded Default Data!"};

// Reads in binary mode so that comparisons are byte for byte. A missing file gives an empty
// string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// Truncates first, so a shorter text leaves no tail of the old content. The stream closes on
// return, which puts the whole text in the file before a storage opens it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class StorageTest : public ::testing::TestWithParam<BackEnd> {
  protected:
    // Each call builds a new storage on the test's folder, so a second call with the same name
    // plays the part of the next launch of the game.
    std::unique_ptr<AbstractDataStorage> Make(const std::string& name = "data.dat") {
        return GetParam().make(folder.Path(), name);
    }
    // Runs even when an ASSERT leaves a test early; a hook left in place would make the saves of
    // later tests fail.
    void TearDown() override { StorageFile::SetWriteHook(nullptr); }

    // GoogleTest builds a new fixture for each test, so no test sees another's files. Storages
    // local to a test body are gone before this folder is removed.
    TempFolder folder;
};

TEST_P(StorageTest, FreshInstallReadsDefaultsAndStoresThemForTheNextSave) {
    LogCapture log;
    auto storage = Make();
    EXPECT_EQ(storage->GetData<std::int32_t>("HintCount", 3), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, GetParam().defaults));
    // The default is now in the dictionary: a later read with another default still sees 3.
    EXPECT_EQ(storage->GetData<std::int32_t>("HintCount", 9), 3);
    EXPECT_FALSE(std::filesystem::exists(storage->FilePath()));

    // The save is forced because a default stored by a read does not mark the storage changed;
    // SaveData(false) would write nothing here.
    storage->SaveData(true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved Data:" + storage->FilePath()));
    auto again = Make();
    // The default passed is 9, so getting 3 proves that the value came from the file.
    EXPECT_EQ(again->GetData<std::int32_t>("HintCount", 9), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(GetParam().loaded) + storage->FilePath()));
}

TEST_P(StorageTest, EveryKindSurvivesASaveAndALoad) {
    const DataDict sample = PackTests::SampleDictOfEveryKind();
    auto storage = Make();
    for (const auto& [key, value] : sample.Entries()) storage->SetData(key, value);
    storage->SaveData(false);
    auto again = Make();
    EXPECT_TRUE(again->CurrentData().Equals(sample));
}

TEST_P(StorageTest, CollectionsAreChangedInPlaceAndWrittenAtTheNextSave) {
    auto storage = Make();
    auto scores = storage->GetCollection<StringIntMap>("ScoreDictionary");
    (*scores)["5"] = 2;
    (*scores)["3"] = 1;
    // Compares the two shared pointers, not the contents of the maps.
    EXPECT_EQ(storage->GetCollection<StringIntMap>("ScoreDictionary"), scores);  // the very same map
    // Editing the map through its pointer makes no call on the storage, so nothing has marked a
    // change and the save is forced.
    storage->SaveData(true);
    auto again = Make();
    auto back = again->GetCollection<StringIntMap>("ScoreDictionary");
    ASSERT_EQ(back->size(), 2u);
    // "5" was added before "3"; a map sorted by key would begin with "3".
    EXPECT_EQ(back->begin()->first, "5");
}

TEST_P(StorageTest, SaveWritesOnlyWhenChangedOrForced) {
    auto storage = Make();
    storage->SetData("a", std::int32_t{1});
    storage->SaveData(false);
    const std::string path = storage->FilePath();
    // With the file removed, its existence afterwards tells whether a later save wrote anything.
    std::filesystem::remove(path);

    storage->SaveData(false);  // nothing changed since the write
    EXPECT_FALSE(std::filesystem::exists(path));
    storage->GetData<std::int32_t>("b", 2);  // a default stored by a read is no change either
    storage->SaveData(false);
    EXPECT_FALSE(std::filesystem::exists(path));
    storage->SaveData(true);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_P(StorageTest, DeleteAllDataRemovesTheFileButKeepsValuesForTheNextSave) {
    LogCapture log;
    auto storage = Make();
    storage->SetData("coins", 12.5);
    storage->SaveData(true);
    storage->DeleteAllData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deleted All Data From " + storage->FilePath()));
    EXPECT_FALSE(std::filesystem::exists(storage->FilePath()));
    // Deleting touches the file only: the value is still held in memory, so the forced save below
    // can write it out again.
    EXPECT_EQ(storage->GetData<double>("coins", 0.0), 12.5);
    storage->SaveData(true);
    EXPECT_EQ(Make()->GetData<double>("coins", 0.0), 12.5);
}

TEST_P(StorageTest, DeletedKeyReadsItsDefaultAgain) {
    auto storage = Make();
    storage->SetData("name", std::string("Ada"));
    storage->DeleteData("name");
    EXPECT_EQ(storage->GetData<std::string>("name", "guest"), "guest");
    // The read above stored "guest" under the deleted key, so the new default "other" is ignored.
    EXPECT_EQ(storage->GetData<std::string>("name", "other"), "guest");
}

TEST_P(StorageTest, ValueOfAnotherKindIsReplacedByTheDefaultWithAnError) {
    LogCapture log;
    auto storage = Make();
    storage->SetData("level", std::string("12"));
    // The text "12" is not converted to a number: the kinds differ, so the default 4 is returned
    // and takes the place of the stored string.
    EXPECT_EQ(storage->GetData<std::int32_t>("level", 4), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stored value of level is a string, not a int"));
    EXPECT_EQ(storage->GetData<std::int32_t>("level", 5), 4);
}

// The rules reach a storage only as an ICollectionStorage: what they read, change and delete there
// is the storage's own dictionary, with the same first-read, change-mark and kind rules.
TEST_P(StorageTest, TheRulesCollectionViewIsTheStoragesOwnDictionary) {
    {
        auto storage = Make();
        storage->SetData("level", std::int32_t{7});
        // Clears the change mark set by the line above, so that the HasChanges checks below start
        // from a clean state.
        storage->SaveData(true);
        ICollectionStorage& rules = *storage;

        auto moves = rules.GetCollection<StringIntMap>("BestMoveStore");
        ASSERT_NE(moves, nullptr);
        EXPECT_TRUE(moves->empty());
        EXPECT_TRUE(storage->HasKey("BestMoveStore"));
        EXPECT_FALSE(storage->HasChanges()) << "a first read stores the default without a change mark";

        (*moves)["12"] = 9;
        (*moves)["3"] = 4;
        // Hands back the same map that was just edited in place. The edits alone leave no change
        // mark; this call sets it.
        rules.SetCollection("BestMoveStore", moves);
        EXPECT_TRUE(storage->HasChanges());
        EXPECT_EQ(storage->GetCollection<StringIntMap>("BestMoveStore"), moves);

        LogCapture log;
        const auto replaced = rules.GetCollection<IntBoolMap>("level");
        EXPECT_TRUE(replaced->empty()) << "a value of another kind reads the default";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Stored value of level is a int"));
        EXPECT_EQ(rules.GetCollection<IntBoolMap>("level"), replaced) << "which replaced it";

        rules.SetCollection("gone", std::make_shared<IntStringMap>(IntStringMap{{1, "a"}}));
        rules.DeleteData("gone");
        EXPECT_FALSE(storage->HasKey("gone"));
        // An unforced save is enough, since SetCollection has marked the storage changed.
        storage->SaveData(false);
    }
    auto reloaded = Make();
    ICollectionStorage& rules = *reloaded;
    const auto moves = rules.GetCollection<StringIntMap>("BestMoveStore");
    ASSERT_EQ(moves->size(), 2u);
    EXPECT_EQ(moves->begin()->first, "12") << "entries keep the order in which they were added";
    EXPECT_EQ(moves->at("3"), 4);
}

TEST_P(StorageTest, DamagedFileIsMovedAsideAndTheGameStartsFromDefaults) {
    // Fixes the clock so that the name of the moved file is known: 2024-07-08 09:10:11 becomes the
    // suffix 20240708-091011.
    DateTime::SetNowSource([] { return DateTime::From(2024, 7, 8, 9, 10, 11); });
    auto first = Make();
    first->SetData("HintCount", std::int32_t{42});
    first->SaveData(true);
    const std::string path = first->FilePath();
    std::string good = ReadText(path);
    // Drops the last five bytes, so the start of the file is still valid and the reader has to
    // notice that the end is missing.
    std::string damaged = good.substr(0, good.size() - 5);
    WriteText(path, damaged);

    LogCapture log;
    auto storage = Make();
    EXPECT_EQ(storage->GetData<std::int32_t>("HintCount", 3), 3);
    const std::string aside = path + ".corrupt-20240708-091011";
    EXPECT_EQ(ReadText(aside), damaged);  // kept byte for byte
    EXPECT_FALSE(std::filesystem::exists(path));
    bool named = false;
    for (const auto& line : log.Texts(LogLevel::Error))
        named |= line.find(path) != std::string::npos && line.find(aside) != std::string::npos;
    EXPECT_TRUE(named) << "an error names both paths";
    EXPECT_TRUE(log.Contains(LogLevel::Info, GetParam().defaults));

    // The next save writes a fresh file and leaves the damaged one alone.
    storage->SaveData(true);
    EXPECT_EQ(ReadText(aside), damaged);
    // The 3 is the default that the earlier read stored, not the 42 lost with the damaged file.
    EXPECT_EQ(Make()->GetData<std::int32_t>("HintCount", 9), 3);

    // A second damaged file in the same second gets its own name.
    WriteText(path, "garbage");
    // The storage is a temporary; only the side effect of loading matters, which is moving the
    // unreadable file aside.
    Make()->LoadData();
    EXPECT_EQ(ReadText(aside + "-2"), "garbage");
    // TearDown resets only the write hook, so the clock is put back here. The checks above are
    // EXPECTs, which do not leave the test early.
    DateTime::SetNowSource(nullptr);
}

TEST_P(StorageTest, WrongBackEndsFileIsNotOverwritten) {
    // A binary file read by the JSON storage (or the other way round) is kept aside too.
    auto other = GetParam().name == std::string("json") ? kBinary.make(folder.Path(), "data.dat")
                                                        : kJson.make(folder.Path(), "data.dat");
    other->SetData("x", std::int32_t{1});
    other->SaveData(true);
    const std::string written = ReadText(other->FilePath());
    auto storage = Make();
    EXPECT_EQ(storage->GetData<std::int32_t>("x", 0), 0);
    storage->SaveData(true);
    // The clock is not fixed in this test, so the exact name of the moved file is unknown; it is
    // found by its prefix and by its content.
    bool kept = false;
    for (const auto& name : folder.Names())
        kept |= name.rfind("data.dat.corrupt-", 0) == 0 && ReadText(folder.File(name)) == written;
    EXPECT_TRUE(kept);
}

TEST_P(StorageTest, EmptyFileIsTreatedAsNoFile) {
    WriteText(folder.File("data.dat"), "");
    LogCapture log;
    auto storage = Make();
    EXPECT_EQ(storage->GetData<bool>("Music", true), true);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    // The empty file is still under its own name: it was not moved aside as a damaged one would
    // be.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.dat"});
}

// The aside suffix has 24 characters, so a 240-character name would grow to 264, beyond the 255
// that common file systems allow. The move fails, and the storage must then refuse even a forced
// save.
TEST_P(StorageTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    // A name so long that the aside name no longer fits the file system's limit.
    const std::string name(240, 'd');
    WriteText(folder.File(name), "damaged");
    LogCapture log;
    auto storage = Make(name);
    storage->SetData("a", std::int32_t{1});
    storage->SaveData(true);
    EXPECT_EQ(ReadText(folder.File(name)), "damaged");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "will not save over it"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not saving"));
    // Deleting all data removes the damaged file on purpose; then saving works again.
    storage->DeleteAllData();
    // The values set before the deletion are still in memory, so this save writes a = 1.
    storage->SaveData(true);
    EXPECT_EQ(Make(name)->GetData<std::int32_t>("a", 0), 1);
}

TEST_P(StorageTest, FailedWriteLeavesThePreviousFileAndRetriesAtTheNextSave) {
    for (auto stage : {StorageFile::WriteStage::HalfWritten, StorageFile::WriteStage::BeforeRename}) {
        auto storage = Make();
        storage->SetData("level", std::int32_t{1});
        storage->SaveData(true);
        const std::string before = ReadText(storage->FilePath());

        storage->SetData("level", std::int32_t{2});
        // Returning false stops the write at the chosen stage; the other stages return true and go
        // on.
        StorageFile::SetWriteHook([stage](StorageFile::WriteStage s) { return s != stage; });
        LogCapture log;
        storage->SaveData(false);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot save data to " + storage->FilePath()));
        EXPECT_FALSE(log.Contains("Saved Data:"));
        EXPECT_EQ(ReadText(storage->FilePath()), before);
        EXPECT_FALSE(std::filesystem::exists(StorageFile::TempPathOf(storage->FilePath())));
        EXPECT_TRUE(storage->HasChanges());
        // A new storage reads 1 from the file while the first one still holds the unsaved 2.
        EXPECT_EQ(Make()->GetData<std::int32_t>("level", 0), 1);

        StorageFile::SetWriteHook(nullptr);
        storage->SaveData(false);  // still marked changed
        EXPECT_EQ(Make()->GetData<std::int32_t>("level", 0), 2);
    }
}

TEST_P(StorageTest, ProcessKilledWhileSavingLeavesThePreviousFileReadable) {
    // "fast": the child is a fork of this very test, so it writes into this test's folder (the
    // "threadsafe" style would re-run the test from the start in a folder of its own).
    GTEST_FLAG_SET(death_test_style, "fast");
    auto storage = Make();
    // Each call returns the same map, so the loop fills one collection with 2000 entries.
    for (int i = 0; i < 2000; ++i)
        (*storage->GetCollection<StringIntMap>("ScoreDictionary"))[std::to_string(i)] = 1;
    storage->SaveData(true);
    const std::string before = ReadText(storage->FilePath());

    for (auto stage : {StorageFile::WriteStage::HalfWritten, StorageFile::WriteStage::BeforeRename}) {
        // The block runs in a forked child, so the hook set there does not reach this process. If
        // the kill never came, the child would exit with status 0 and the check for SIGKILL would
        // fail.
        EXPECT_EXIT(
            {
                auto child = Make();
                (*child->GetCollection<StringIntMap>("ScoreDictionary"))["new"] = 2;
                StorageFile::SetWriteHook([stage](StorageFile::WriteStage s) {
                    // SIGKILL cannot be caught, so no destructor or cleanup code gets to tidy up
                    // the half-done save.
                    if (s == stage) std::raise(SIGKILL);
                    return true;
                });
                child->SaveData(true);
                std::exit(0);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(ReadText(storage->FilePath()), before);
        auto reread = Make();
        EXPECT_EQ(reread->GetCollection<StringIntMap>("ScoreDictionary")->size(), 2000u);
        EXPECT_FALSE(reread->HasKey("new"));
    }
    // The half-written temporary file left by the kill does not disturb the next save.
    storage->SetData("after", true);
    storage->SaveData(true);
    EXPECT_TRUE(Make()->HasKey("after"));
    EXPECT_FALSE(std::filesystem::exists(StorageFile::TempPathOf(storage->FilePath())));
}

TEST_P(StorageTest, MissingFolderIsCreatedAtTheFirstSave) {
    // Neither of the two folder levels exists yet, so both have to be created.
    auto storage = GetParam().make(folder.File("deeper/still"), "data.dat");
    storage->SetData("a", true);
    storage->SaveData(false);
    EXPECT_TRUE(std::filesystem::exists(folder.File("deeper/still/data.dat")));
}

// Runs every StorageTest once for each back end. The name becomes the end of the test's name, as
// in EmptyFileIsTreatedAsNoFile/json, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BackEnds, StorageTest, ::testing::Values(kBinary, kJson),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataStorageBridgeTest, ForwardsEveryOperationToItsTarget) {
    TempFolder folder;
    JsonDataStorage storage(folder.Path(), "data.json");
    // The bridge is given a plain pointer, so the storage is declared first and outlives it.
    DataStorageBridge bridge(&storage);
    bridge.SetData("a", std::int32_t{5});
    EXPECT_EQ(storage.GetData<std::int32_t>("a", 0), 5);
    EXPECT_EQ(bridge.GetData<std::int32_t>("b", 7), 7);
    // The default 7 read through the bridge was stored in the target, just as a direct read would
    // do.
    EXPECT_TRUE(storage.HasKey("b"));
    bridge.DeleteData("a");
    EXPECT_FALSE(storage.HasKey("a"));
    bridge.SaveData(true);
    EXPECT_TRUE(std::filesystem::exists(storage.FilePath()));
    bridge.DeleteAllData();
    EXPECT_FALSE(std::filesystem::exists(storage.FilePath()));
    LogCapture log;
    bridge.LoadData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Call Load Data"));
}

TEST(DataStorageBridgeTest, WithoutTargetReadsDefaultsAndLogs) {
    LogCapture log;
    DataStorageBridge bridge;
    EXPECT_EQ(bridge.GetData<std::string>("x", "d"), "d");
    bridge.SetData("x", true);
    bridge.SaveData(true);
    // Three calls without a target give three errors; building the bridge logs none.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
