/*
 * Builds the catalogue from JSON and answers lookups by key. LoadFile reads the whole file and
 * hands it to LoadText, which converts each member through ReadEntry and gives up at the first
 * error. Lookups go through Find; Get and CheckKeys share one set of reported keys, so a key
 * logged by either is not logged again by the other.
 */
#include "app/text_catalog.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace Packs {

namespace {

using Json = nlohmann::json;

bool ReadLanguage(const Json& node, const std::string& where, SystemLanguage& out, std::string& error) {
    if (!node.is_string()) {
        error = where + ": the language is not a text";
        return false;
    }
    auto language = ParseSystemLanguage(node.get<std::string>());
    if (!language) {
        error = where + ": unknown language \"" + node.get<std::string>() + "\"";
        return false;
    }
    out = *language;
    return true;
}

// Accepts the short form, a plain string, or the object form with a "data" list. An empty list
// passes. On failure `out` may be partly filled, so the caller must discard it.
bool ReadEntry(const Json& node, const std::string& where, TextLocalizeData& out, std::string& error) {
    if (node.is_string()) {
        out = TextLocalizeData(node.get<std::string>());
        return true;
    }
    if (!node.is_object()) {
        error = where + ": neither a text nor an object";
        return false;
    }
    out = TextLocalizeData();
    if (auto it = node.find("defaultLanguage"); it != node.end()) {
        if (!ReadLanguage(*it, where + ".defaultLanguage", out.defaultLanguage, error)) return false;
    }
    auto data = node.find("data");
    if (data == node.end() || !data->is_array()) {
        error = where + ": \"data\" is not a list";
        return false;
    }
    for (std::size_t i = 0; i < data->size(); ++i) {
        const Json& item = (*data)[i];
        // The location grows with depth, so an error can read "texts.json:
        // NoHintsLeft.data[0].language: the language is not a text".
        const std::string itemWhere = where + ".data[" + std::to_string(i) + "]";
        if (!item.is_object() || !item.contains("text") || !item["text"].is_string() ||
            !item.contains("language")) {
            error = itemWhere + ": needs \"language\" and \"text\"";
            return false;
        }
        TextInLanguage entry;
        if (!ReadLanguage(item["language"], itemWhere + ".language", entry.language, error)) return false;
        entry.text = item["text"].get<std::string>();
        out.data.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::optional<TextCatalog> TextCatalog::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path, error);
}

std::optional<TextCatalog> TextCatalog::LoadText(const std::string& text, const std::string& name,
                                                 std::string& error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = name + ": not a JSON object";
        return std::nullopt;
    }
    TextCatalog catalog;
    for (const auto& [key, node] : root.items()) {
        TextLocalizeData entry;
        // One bad entry rejects the whole catalogue; the local one built so far is dropped.
        if (!ReadEntry(node, name + ": " + key, entry, error)) return std::nullopt;
        catalog.texts_.emplace(key, std::move(entry));
    }
    return catalog;
}

// The map's transparent comparator lets a string_view be looked up without building a string.
const TextLocalizeData* TextCatalog::Find(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

const TextLocalizeData& TextCatalog::Get(TextKey key) const {
    if (const TextLocalizeData* found = Find(key.name)) return *found;
    // insert reports true only for a key not yet in the set, which limits the log to one line per
    // key.
    if (reported_.insert(std::string(key.name)).second) Log::Error("Missing Text: {0}", key.name);
    // The reference returned must outlive this call, so the substitute text is stored in a member
    // map, whose elements stay in place when others are added. Repeated lookups give the same
    // object.
    auto it = stand_ins_.find(key.name);
    if (it == stand_ins_.end())
        it = stand_ins_.emplace(std::string(key.name), TextLocalizeData(std::string(key.name))).first;
    return it->second;
}

// A key repeated in `keys` appears repeatedly in the result, though it is logged once.
std::vector<std::string> TextCatalog::CheckKeys(std::span<const TextKey> keys) const {
    std::vector<std::string> missing;
    for (const TextKey& key : keys) {
        if (Find(key.name) != nullptr) continue;
        missing.emplace_back(key.name);
        if (reported_.insert(std::string(key.name)).second) Log::Error("Missing Text: {0}", key.name);
    }
    return missing;
}

}  // namespace Packs
