/*
 * Fills a key-to-text map from a JSON object and answers lookups from it, giving the key itself
 * back when no text is stored.
 */
#include "main/text_table.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace GameComponents {

bool TextTable::LoadFile(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!in || root.is_discarded() || !root.is_object()) {
        Packs::Log::Error("Cannot Read Texts: {0}", path);
        return false;
    }
    // Loading adds to the map: a repeated key takes the newer text, and values that aren't strings
    // are skipped.
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) texts_[key] = value.get<std::string>();
    }
    return true;
}

std::string TextTable::Text(const std::string& key) const {
    auto it = texts_.find(key);
    if (it != texts_.end()) return it->second;
    Packs::Log::Warning("Text Is Not Configured: {0}", key);
    return key;
}

}  // namespace GameComponents
