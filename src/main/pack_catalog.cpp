/*
 * Turns the JSON pack list into owned packs and the free-play groups that refer to them. Build
 * checks each name, creates the pack with its file paths and files it under its group; the lookups
 * then search what Build stored. Refused entries are logged and skipped, so one bad pack does not
 * stop the rest.
 */
#include "main/pack_catalog.h"

#include "core/log.h"
#include "main/scene_data.h"

namespace GameComponents {

bool PackCatalog::IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void PackCatalog::Build(const nlohmann::json& packList, const std::string& rootFolder) {
    const std::string folder = rootFolder + "/" +
                               (packList.contains("packsFolder") && packList["packsFolder"].is_string()
                                    ? packList["packsFolder"].get<std::string>()
                                    : std::string("assets/packs"));
    // A missing list counts as empty and passes quietly; a value of another type is logged as an
    // error.
    const nlohmann::json groups =
        packList.contains("freePlay") ? packList["freePlay"] : nlohmann::json::array();
    if (!groups.is_array()) {
        Packs::Log::Error("Pack List Has No Free Play Groups");
        return;
    }
    for (const nlohmann::json& groupNode : groups) {
        PackGroup group;
        const std::string groupName = groupNode.value("groupName", std::string());
        group.groupName = Packs::TextLocalizeData(groupName);
        Packs::Color color = Packs::Color::White();
        if (groupNode.contains("color") && groupNode["color"].is_string()) {
            SceneData::ParseColor(groupNode["color"].get<std::string>(), color);
        }
        group.packGroupColor = color;
        const nlohmann::json packs =
            groupNode.contains("packs") ? groupNode["packs"] : nlohmann::json::array();
        for (const nlohmann::json& packNode : packs) {
            const std::string name = packNode.value("name", std::string());
            const int id = packNode.value("id", 0);
            // Checked before the name goes into a path: "classic_5x5" passes, while a name with a
            // dot or slash is refused.
            if (!IsPlainName(name)) {
                Packs::Log::Error("Pack Name Is Not A Plain Word: {0}", name);
                continue;
            }
            // The search covers the packs of earlier groups too, so the first listing wins.
            if (FindPack(name)) {
                Packs::Log::Error("Pack Listed Twice: {0}", name);
                continue;
            }
            // The packs live on the heap, so the raw pointers kept in groups stay valid when
            // packs_ grows.
            packs_.push_back(std::make_unique<LevelDataObject>(
                id, Packs::TextAsset::FromFile(name, folder + "/" + name + ".txt"),
                folder + "/" + name + ".json", dispatcher_, loader_));
            group.packs.push_back(packs_.back().get());
        }
        freePlay_.groups.push_back(std::move(group));
    }
}

LevelDataObject* PackCatalog::FindPack(const std::string& idPackString) const {
    for (const auto& pack : packs_) {
        if (pack->IdPackString() == idPackString) return pack.get();
    }
    return nullptr;
}

LevelDataObject* PackCatalog::FirstFreePlayPack() const {
    // Build keeps groups that ended up without packs, so empty ones are passed over here.
    for (const PackGroup& group : freePlay_.groups) {
        if (!group.packs.empty()) return group.packs.front();
    }
    return nullptr;
}

}  // namespace GameComponents
