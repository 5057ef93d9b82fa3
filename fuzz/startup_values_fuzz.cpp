// libFuzzer target: the start-up scene values (assets/config/startup.json). Any JSON object gives
// values; the star marks and sizes stay paired.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/startup_scene_values.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = nlohmann::json::parse(data, data + size, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return 0;
    const auto values = Packs::StartupSceneValues::FromJson(root, "fuzz.json");
    if (values.starMarks.size() != values.starSizes.size()) {
        std::fprintf(stderr, "star marks and sizes differ in number\n");
        std::abort();
    }
    return 0;
}
