/*
 * Fills a value struct from a JSON document. Load parses the file and passes the root to FromJson,
 * which reads each setting by a dotted path resolved by At. Each value is checked on its own, so
 * one bad setting leaves the others unaffected, and the struct's initial values stand wherever a
 * read fails.
 */
#include "app/startup_scene_values.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace Packs {

namespace {
using Json = nlohmann::json;

// Follows one object key per dot-separated part: "scenes.mainSceneBuildIndex" looks up "scenes",
// then "mainSceneBuildIndex" inside it. Gives nullptr when a part is absent or its parent is not
// an object. The result points into root, so it must not outlive it.
const Json* At(const Json& root, const std::string& path) {
    const Json* node = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string part =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return node;
}

void Missing(const std::string& path, const std::string& name) {
    Log::Warning("Scene Value Missing Or Mistyped: {0} in {1}", path, name);
}

// The type of `out` selects the check at compile time. Integers are strict, so 2.0 is refused for
// a build index, while floating-point targets also accept a whole number such as 10. On a mismatch
// `out` is not written.
template <typename T>
void Read(const Json& root, const std::string& path, const std::string& name, T& out) {
    const Json* node = At(root, path);
    if constexpr (std::is_same_v<T, std::string>) {
        if (node != nullptr && node->is_string()) {
            out = node->get<std::string>();
            return;
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (node != nullptr && node->is_number_integer()) {
            out = node->get<T>();
            return;
        }
    } else {
        if (node != nullptr && node->is_number()) {
            out = node->get<T>();
            return;
        }
    }
    Missing(path, name);
}

// Writes `out` only after both elements have passed, so a failed read never leaves half a vector.
bool ToVector(const Json& node, Vector2& out) {
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number()) return false;
    out = {node[0].get<float>(), node[1].get<float>()};
    return true;
}

void ReadVector(const Json& root, const std::string& path, const std::string& name, Vector2& out) {
    const Json* node = At(root, path);
    if (node == nullptr || !ToVector(*node, out)) Missing(path, name);
}
}  // namespace

StartupSceneValues StartupSceneValues::FromJson(const Json& root, const std::string& name) {
    StartupSceneValues v;
    Read(root, "scenes.startupSceneBuildIndex", name, v.startupSceneBuildIndex);
    Read(root, "scenes.tutorialSceneBuildIndex", name, v.tutorialSceneBuildIndex);
    Read(root, "scenes.mainSceneBuildIndex", name, v.mainSceneBuildIndex);
    Read(root, "moveToNewVersion.baseUrl", name, v.baseUrl);
    Read(root, "moveToNewVersion.appIdName", name, v.appIdName);
    Read(root, "moveToNewVersion.requestTimeoutSeconds", name, v.requestTimeoutSeconds);
    ReadVector(root, "popupAskToNewVersion.arrowPos1", name, v.arrowPos1);
    ReadVector(root, "popupAskToNewVersion.arrowPos2", name, v.arrowPos2);
    Read(root, "popupAskToNewVersion.arrowSpeed", name, v.arrowSpeed);
    Read(root, "genStarAnimView.delayTimeEachStar", name, v.delayTimeEachStar);

    const Json* stars = At(root, "genStarAnimView.stars");
    if (stars == nullptr || !stars->is_array()) {
        Missing("genStarAnimView.stars", name);
    } else {
        for (std::size_t i = 0; i < stars->size(); ++i) {
            const Json& star = (*stars)[i];
            Vector2 mark;
            const auto size = star.is_object() ? star.find("size") : star.end();
            // The order matters: the object test guards the key lookups, and contains must precede
            // the const operator[], which requires an existing key.
            if (!star.is_object() || !star.contains("mark") || !ToVector(star["mark"], mark) ||
                size == star.end() || !size->is_number()) {
                Missing("genStarAnimView.stars[" + std::to_string(i) + "]", name);
                continue;
            }
            // Mark and size are added together, so equal indexes in the two lists describe the
            // same star. A skipped entry closes the gap: if stars[1] is bad, stars[2] is stored at
            // index 1.
            v.starMarks.push_back(mark);
            v.starSizes.push_back(size->get<float>());
        }
    }
    return v;
}

StartupSceneValues StartupSceneValues::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot Read Scene Values: {0}", path);
        return {};
    }
    // With exceptions turned off, a syntax error yields a discarded value, tested below.
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Scene Values Are Not A JSON Object: {0}", path);
        return {};
    }
    return FromJson(root, path);
}

}  // namespace Packs
