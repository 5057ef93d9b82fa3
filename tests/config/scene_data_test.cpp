// Scene data look-ups: paths, kinds, fallbacks and damaged files.

#include "config/scene_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "core/log.h"

namespace GameComponents {
namespace {

// The string is parsed in memory, so nothing here depends on a file; the name "test.json" serves
// only to label the warnings. The look-ups with a right path and kind come first, the ones that
// must fall back second.
TEST(SceneDataTest, LooksUpDottedPathsAndFallsBackWithAWarning) {
    SceneData data("test.json", nlohmann::json::parse(R"({
        "camera": { "padding": 0.6, "depth": -10, "fit": true },
        "title": "Pipework",
        "tint": "#FF8000", "glass": "#00FF0080", "bad": "#12345"
    })"));
    EXPECT_FLOAT_EQ(data.Float("camera.padding", 0), 0.6f);
    EXPECT_FLOAT_EQ(data.Float("camera.depth", 0), -10.0f) << "an integer reads as a float";
    EXPECT_EQ(data.Int("camera.depth", 0), -10);
    EXPECT_TRUE(data.Bool("camera.fit", false));
    EXPECT_EQ(data.String("title", ""), "Pipework");
    EXPECT_EQ(data.ColorAt("tint", {}), Packs::Color::FromHex(0xFF8000));
    // The last two of eight digits are the alpha: 0x80 is 128, so the expected alpha is 128 / 255.
    EXPECT_EQ(data.ColorAt("glass", {}), Packs::Color::FromHex(0x00FF00, 128.0f / 255.0f));

    // Created after the good look-ups, so that the count below covers the five fallbacks alone.
    Packs::LogCapture log;
    EXPECT_EQ(data.Int("camera.padding", 3), 3) << "a float is not an integer";
    EXPECT_EQ(data.String("camera", "x"), "x");
    EXPECT_FLOAT_EQ(data.Float("camera.nothing.deeper", 1.5f), 1.5f);
    // The path goes on through a string, which has no members, and must end in the fallback like
    // an absent key.
    EXPECT_FLOAT_EQ(data.Float("title.x", 2.5f), 2.5f);
    EXPECT_EQ(data.ColorAt("bad", Packs::Color::Black()), Packs::Color::Black());
    EXPECT_EQ(log.Texts(Packs::LogLevel::Warning).size(), 5u);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning,
                             "Scene Data Value Missing Or Wrong: camera.nothing.deeper in test.json"));
}

TEST(SceneDataTest, ADamagedOrMissingFileGivesEmptyDataAndAnError) {
    const std::string path = testing::TempDir() + "scene_data_damaged.json";
    {
        // The inner scope closes the stream, which flushes the cut-off text to disk before Load
        // reads it.
        std::ofstream out(path);
        out << "{ \"camera\": ";
    }
    Packs::LogCapture log;
    SceneData damaged = SceneData::Load(path);
    EXPECT_TRUE(damaged.Root().empty());
    EXPECT_FLOAT_EQ(damaged.Float("camera.depth", -10), -10);
    SceneData missing = SceneData::Load(path + ".absent");
    EXPECT_TRUE(missing.Root().empty());
    // One error for each of the two Load calls, so the fallback look-up between them must not add
    // one at this level.
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 2u);
    std::remove(path.c_str());
}

TEST(SceneDataTest, TheShippedSceneDataIsComplete) {
    const std::string root = PIPEWORK_SOURCE_DIR;
    Packs::LogCapture log;
    SceneData game = SceneData::Load(root + "/assets/config/game.json");
    ASSERT_FALSE(game.Root().empty());
    EXPECT_TRUE(game.Root()["values"].is_object());
    EXPECT_GT(game.Int("window.width", 0), 0);
    // Takes in lines of any level, so a mere warning from the width look-up fails the test as
    // well.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace GameComponents
