// libFuzzer target: the scene-data reader (assets/config/*.json). Any text gives scene data whose
// look-ups answer or fall back; its "values" section builds the persisted values the game binds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/game_values.h"
#include "config/persisted_values.h"
#include "config/scene_data.h"
#include "data_manager/memory_data_storage.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GameComponents::SceneData;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SceneData scene = SceneData::FromText(text, "fuzz.json");
    // Look up every key path two levels deep, as each kind.
    int lookups = 0;
    for (const auto& [key, node] : scene.Root().items()) {
        std::vector<std::string> paths{key, key + ".", "." + key};
        if (node.is_object()) {
            for (const auto& [inner, ignored] : node.items()) {
                (void)ignored;
                paths.push_back(key + "." + inner);
            }
        }
        for (const auto& path : paths) {
            if (++lookups > 256) break;
            (void)scene.Float(path, 1.0f);
            (void)scene.Int(path, 1);
            (void)scene.Bool(path, false);
            (void)scene.String(path, "");
            (void)scene.ColorAt(path, Packs::Color::White());
        }
    }
    Packs::Color color;
    (void)SceneData::ParseColor(text, color);

    Packs::MemoryDataStorage storage;
    GameComponents::PersistedValues values;
    values.Build(scene.Root().value("values", nlohmann::json::object()), {{"game", &storage}});
    std::vector<std::string> missing;
    (void)GameComponents::GameValues::Bind(values, missing);
    (void)values.ToJson();
    return 0;
}
