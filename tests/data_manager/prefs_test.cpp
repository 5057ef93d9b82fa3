/*
 * Runs the same checks on Prefs with the binary and the JSON back end. Values are set and saved
 * through one object and read through another on the same path, so that they must have passed
 * through the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/log.h"
#include "data_manager/prefs.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

class PrefsTest : public ::testing::TestWithParam<Prefs::Backend> {
  protected:
    PackTests::TempFolder folder;
    // Each call gives a separate object; the file is all they have in common.
    Prefs Make() { return Prefs(folder.Path(), "prefs", GetParam()); }
};

TEST_P(PrefsTest, ValuesByKindSurviveASave) {
    {
        Prefs prefs = Make();
        EXPECT_EQ(prefs.GetInt("CountTimeOpenApp", 5), 5);
        EXPECT_FALSE(prefs.HasKey("CountTimeOpenApp"));  // reading stores nothing
        prefs.SetInt("CountTimeOpenApp", 3);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("CurrentLanguage", "pt-BR");
        prefs.Save();
    }
    Prefs prefs = Make();
    EXPECT_EQ(prefs.GetInt("CountTimeOpenApp"), 3);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("CurrentLanguage"), "pt-BR");
    // A key of another kind reads as the default.
    EXPECT_EQ(prefs.GetInt("Volume", -1), -1);
    EXPECT_EQ(prefs.GetString("CountTimeOpenApp", "none"), "none");
}

TEST_P(PrefsTest, DeletionsReachTheFile) {
    {
        Prefs prefs = Make();
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.Save();
        // The first save has already put "a" in the file, so the second one has to take it out
        // again.
        prefs.DeleteKey("a");
        prefs.Save();
    }
    {
        Prefs prefs = Make();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        prefs.DeleteAll();
        prefs.Save();
    }
    EXPECT_FALSE(Make().HasKey("b"));
}

TEST_P(PrefsTest, DamagedFileIsMovedAside) {
    {
        std::ofstream out(folder.File("prefs"));
        // Begins with two control bytes, so neither back end can read it.
        out << "\x01\x02 not prefs";
    }
    LogCapture log;
    Prefs prefs = Make();
    EXPECT_EQ(prefs.GetInt("x", 9), 9);
    prefs.SetInt("x", 1);
    prefs.Save();
    // One is the damaged file under its new name, the other the fresh file written by Save.
    EXPECT_EQ(folder.Names().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read data file"));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PrefsTest, ::testing::Values(Prefs::Backend::Binary, Prefs::Backend::Json),
                         [](const auto& info) {
                             // Test names then end in "binary" or "json" instead of an index.
                             return std::string(info.param == Prefs::Backend::Binary ? "binary" : "json");
                         });

}  // namespace
