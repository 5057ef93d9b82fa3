// The move of saved data from the old doubled folder (".../pipework/pipework/") up into the data
// folder, on temporary folders.
#include "platform/sdl/data_folder_migration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_platform.h"

namespace Packs {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, so a match with non-empty text also proves that the file
// exists.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the parent folders first, since an output stream does not. The temporary stream closes
// at the end of its statement, so the text is complete before the next step.
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

class DataFolderMigrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; leftovers under the same
        // id are cleared first.
        root = fs::temp_directory_path() / ("pipework_migration_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Only the paths are set here. Neither folder is created, so each test decides what
        // exists.
        folder = root / "pipework";
        old = folder / "pipework";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root, folder, old;
};

TEST_F(DataFolderMigrationTest, OldFilesMoveUpAndTheEmptiedFolderGoes) {
    Write(old / "GameData.json", "{\"winCount\": 7}\n");
    Write(old / "prefs.json", "{\"p\": 1}\n");
    Write(old / "GameData.json.corrupt-20260101-120000", "x");
    Write(old / "cache" / "scores.json", "[1]");
    // The folder has a trailing slash here and none in the second call; both forms must work.
    const DataFolderMigrationResult r = DataFolderMigration::Migrate(folder.string() + "/", "pipework");
    EXPECT_EQ(r.moved, 4);
    EXPECT_EQ(r.kept, 0);
    EXPECT_TRUE(r.removedOld);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(Read(folder / "GameData.json"), "{\"winCount\": 7}\n");
    EXPECT_EQ(Read(folder / "prefs.json"), "{\"p\": 1}\n");
    EXPECT_EQ(Read(folder / "cache" / "scores.json"), "[1]");
    EXPECT_TRUE(fs::exists(folder / "GameData.json.corrupt-20260101-120000"));
    // Run again (every start-up does): nothing left to do.
    const DataFolderMigrationResult again = DataFolderMigration::Migrate(folder.string(), "pipework");
    EXPECT_EQ(again.moved, 0);
    // The flag tells what this call did, not whether the old folder is absent, so it is false the
    // second time.
    EXPECT_FALSE(again.removedOld);
    EXPECT_EQ(Read(folder / "GameData.json"), "{\"winCount\": 7}\n");
}

TEST_F(DataFolderMigrationTest, NothingIsOverwrittenWhenANameIsTakenInBothPlaces) {
    Write(folder / "prefs.json", "new");
    Write(old / "prefs.json", "old");
    Write(old / "GameData.json", "data");
    const DataFolderMigrationResult r = DataFolderMigration::Migrate(folder.string(), "pipework");
    EXPECT_EQ(r.moved, 1);
    EXPECT_EQ(r.kept, 1);
    // The old folder still holds the prefs.json that could not move, so it has to stay.
    EXPECT_FALSE(r.removedOld);
    EXPECT_EQ(Read(folder / "prefs.json"), "new");
    EXPECT_EQ(Read(old / "prefs.json"), "old");
    EXPECT_EQ(Read(folder / "GameData.json"), "data");
}

TEST_F(DataFolderMigrationTest, NoOldFolderOrAFileOfThatNameIsLeftAlone) {
    fs::create_directories(folder);
    EXPECT_EQ(DataFolderMigration::Migrate(folder.string(), "pipework").moved, 0);
    // Now a plain file has the old folder's name; it must be neither moved nor deleted.
    Write(old, "a file, not a folder");
    const DataFolderMigrationResult r = DataFolderMigration::Migrate(folder.string(), "pipework");
    EXPECT_EQ(r.moved, 0);
    EXPECT_FALSE(r.removedOld);
    EXPECT_EQ(Read(old), "a file, not a folder");
    EXPECT_EQ(DataFolderMigration::Migrate("", "pipework").moved, 0);
}

// The platform's own folder is ".../pipework/" once, and a player's old data is found there.
TEST_F(DataFolderMigrationTest, DefaultDataFolderIsNotDoubledAndTakesTheOldData) {
    Write(old / "GameData.json", "kept");
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("XDG_DATA_HOME", root.c_str(), 1);
    std::string error;
    const std::string resolved = SdlPlatform::ResolveDataDir("", error);
    // Restored before the checks, so later tests in this process see the original environment. A
    // variable that was unset is removed again, which is not the same as setting it to an empty
    // text.
    if (before != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(resolved, folder.string() + "/") << error;
    EXPECT_EQ(Read(folder / "GameData.json"), "kept");
    EXPECT_FALSE(fs::exists(old));
}

}  // namespace
}  // namespace Packs
