/*
 * Builds a catalogue of level packs from a JSON configuration, all or nothing: the first problem
 * found stops the load, and the caller gets null with a reason in the error argument. LoadFile
 * reads the text and logs failures, while LoadText does the checking and building. Packs are
 * created first because groups and named lists refer to them by name and are resolved through
 * FindPack to plain pointers. The catalogue owns the packs, so those pointers must not outlive it.
 */
#include "level_data/pack_catalog.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/log.h"
#include "core/my_color_util.h"
#include "level_data/text_file.h"

namespace GameComponents {

using Json = nlohmann::ordered_json;

namespace {

// Accepts ASCII letters, digits, "_" and "-". The name becomes part of the default file paths, so
// slashes and dots are refused.
bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// A relative path that stays inside the asset folder.
bool ValidAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Goes through the path one segment at a time, so "a/../b" is refused while "a..b/c" passes.
    // Using <= also covers the empty segment after a trailing slash, where comparing at the very
    // end of the string is still allowed.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (path.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
        start = slash + 1;
    }
    return true;
}

// Readers for value shapes that several sections share. They return false and leave the reason in
// error, and LoadText passes that on through its fail helper. The output may be partly filled
// after a failure, which does no harm there because the whole catalogue is dropped.
class ConfigReader {
  public:
    std::string error;

    // Returns false so that a reader can record the reason and leave in a single return statement.
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // Takes either one plain text or an object with one text per language. The where argument is
    // the place in the configuration and opens the error message.
    bool ReadText(const Json& node, const std::string& where, Packs::TextLocalizeData& out) {
        if (node.is_string()) {
            out = Packs::TextLocalizeData(node.get<std::string>());
            return true;
        }
        if (!node.is_object()) return Fail(where + " is neither a text nor an object of texts by language");
        for (const auto& [key, value] : node.items()) {
            if (!value.is_string()) return Fail(where + ": \"" + key + "\" is not a text");
            // For the key "defaultLanguage" the value is the language name; for other keys the key
            // is the language and the value its text. Both go through the same parser, so an
            // unknown name is refused in either position.
            auto language =
                Packs::ParseSystemLanguage(key == "defaultLanguage" ? value.get<std::string>() : key);
            if (!language)
                return Fail(where + ": unknown language \"" +
                            (key == "defaultLanguage" ? value.get<std::string>() : key) + "\"");
            if (key == "defaultLanguage")
                out.defaultLanguage = *language;
            else
                out.data.push_back({*language, value.get<std::string>()});
        }
        return true;
    }

    // Appends the named packs in list order, and a name given twice appears twice. It can find
    // only packs already added to the catalogue.
    bool ReadPackRefs(const Json& node, const std::string& where, const PackCatalog& catalog,
                      std::vector<LevelDataObject*>& out) {
        if (!node.is_array()) return Fail(where + " is not a list of pack names");
        for (const auto& ref : node) {
            if (!ref.is_string()) return Fail(where + " holds something other than a pack name");
            LevelDataObject* pack = catalog.FindPack(ref.get<std::string>());
            if (!pack) return Fail(where + " names the unknown pack \"" + ref.get<std::string>() + "\"");
            out.push_back(pack);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<PackCatalog> PackCatalog::LoadFile(const std::string& configPath,
                                                   const std::string& assetRoot,
                                                   Packs::MainThreadDispatcher& dispatcher,
                                                   GameComponents::ITextAssetLoader& loader,
                                                   std::string& error) {
    auto file = GameComponents::ReadTextFile(configPath);
    if (!file.ok) {
        error = file.error;
        // LoadText reports through the error argument without logging, so logging is done here,
        // where the file path is known.
        Packs::Log::Error("Cannot load pack config {0}: {1}", configPath, error);
        return nullptr;
    }
    auto catalog = LoadText(file.text, assetRoot, dispatcher, loader, error);
    if (!catalog) Packs::Log::Error("Cannot load pack config {0}: {1}", configPath, error);
    return catalog;
}

std::unique_ptr<PackCatalog> PackCatalog::LoadText(std::string_view configText, const std::string& assetRoot,
                                                   Packs::MainThreadDispatcher& dispatcher,
                                                   GameComponents::ITextAssetLoader& loader,
                                                   std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like any other problem.
    Json root = Json::parse(configText.begin(), configText.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "the configuration is not a JSON object";
        return nullptr;
    }
    // The unique_ptr owns the half-built catalogue, so each early return below also destroys the
    // packs created so far.
    std::unique_ptr<PackCatalog> catalog(new PackCatalog());
    ConfigReader reader;
    // Sets the caller's error and returns null, which lets each check below end the load in one
    // statement.
    auto refuse = [&](std::string reason) -> std::unique_ptr<PackCatalog> {
        error = std::move(reason);
        return nullptr;
    };
    auto fail = [&]() { return refuse(reader.error); };
    // An empty root becomes "."; otherwise joining with "/" would produce a path starting at the
    // file system root.
    const std::string root_ = assetRoot.empty() ? std::string(".") : assetRoot;

    // Packs.
    if (!root.contains("packs") || !root["packs"].is_array()) {
        return refuse("\"packs\" is missing or not a list");
    }
    std::set<int> ids;
    for (std::size_t i = 0; i < root["packs"].size(); ++i) {
        const Json& entry = root["packs"][i];
        const std::string where = "pack " + std::to_string(i);
        if (!entry.is_object()) return refuse(where + " is not an object");
        if (!entry.contains("name") || !entry["name"].is_string() ||
            !ValidName(entry["name"].get<std::string>()))
            return refuse(where + ": \"name\" must be letters, digits, \"_\" or \"-\"");
        const std::string name = entry["name"].get<std::string>();
        const std::string at = "pack \"" + name + "\"";
        // FindPack compares IdPackString(), which for a pack whose index is not yet parsed is the
        // name of its index asset, so the packs added earlier in this loop can be matched here.
        if (catalog->FindPack(name)) return refuse(at + " is configured twice");
        if (!entry.contains("id") || !entry["id"].is_number_integer())
            return refuse(at + ": \"id\" is missing or not an integer");
        // Read as 64 bits first so that a value such as 3000000000 is refused instead of being
        // narrowed to a different int.
        const auto id64 = entry["id"].get<std::int64_t>();
        if (id64 < std::numeric_limits<int>::min() || id64 > std::numeric_limits<int>::max())
            return refuse(at + ": \"id\" is out of range");
        const int id = static_cast<int>(id64);
        // insert reports whether the id was new, which makes the check and the bookkeeping one
        // step. Unique ids let FindPackById have at most one match.
        if (!ids.insert(id).second) return refuse(at + ": id " + std::to_string(id) + " is used twice");

        // Defaults by name: pack "starter" uses packs/starter.txt for its index and
        // packs/starter.json for its levels. The "index" and "levels" keys override them
        // separately, so the order of paths and keys must match.
        std::string paths[2] = {"packs/" + name + ".txt", "packs/" + name + ".json"};
        const char* keys[2] = {"index", "levels"};
        for (int k = 0; k < 2; ++k) {
            if (!entry.contains(keys[k])) continue;
            if (!entry[keys[k]].is_string() || !ValidAssetPath(entry[keys[k]].get<std::string>()))
                return refuse(at + ": \"" + keys[k] + "\" must be a path inside the asset folder");
            paths[k] = entry[keys[k]].get<std::string>();
        }
        std::optional<Packs::TextLocalizeData> packName;
        if (entry.contains("packName")) {
            Packs::TextLocalizeData text;
            if (!reader.ReadText(entry["packName"], at + ": \"packName\"", text)) return fail();
            packName = std::move(text);
        }
        // Held by unique_ptr because LevelDataObject cannot be moved; this also keeps its address
        // fixed while packs_ grows, which the pointers in groups and lists depend on.
        catalog->packs_.push_back(std::make_unique<LevelDataObject>(
            id, GameComponents::TextAsset::FromFile(name, root_ + "/" + paths[0]), root_ + "/" + paths[1],
            dispatcher, loader, std::move(packName)));
    }

    // Free-play groups.
    if (root.contains("groups")) {
        if (!root["groups"].is_array()) return refuse("\"groups\" is not a list");
        for (std::size_t i = 0; i < root["groups"].size(); ++i) {
            const Json& entry = root["groups"][i];
            const std::string where = "group " + std::to_string(i);
            if (!entry.is_object()) return refuse(where + " is not an object");
            // The group is added first and filled in place, so keys missing from the entry keep
            // their default values.
            PackGroup& group = catalog->freePlay_.groups.emplace_back();
            if (entry.contains("groupName") &&
                !reader.ReadText(entry["groupName"], where + ": \"groupName\"", group.groupName))
                return fail();
            if (entry.contains("packGroupColor")) {
                const Json& color = entry["packGroupColor"];
                // A colour that is not a string takes the same refusal as one that cannot be
                // parsed.
                auto parsed = color.is_string() ? Packs::MyColorUtil::FromRGBHex(color.get<std::string>())
                                                : std::nullopt;
                if (!parsed)
                    return refuse(where + ": \"packGroupColor\" is not \"#RRGGBB\" or \"#RRGGBBAA\"");
                group.packGroupColor = *parsed;
            }
            if (entry.contains("packs") &&
                !reader.ReadPackRefs(entry["packs"], where + ": \"packs\"", *catalog, group.packs))
                return fail();
        }
    }

    // Further named lists.
    if (root.contains("lists")) {
        if (!root["lists"].is_object()) return refuse("\"lists\" is not an object of pack lists");
        for (const auto& [name, refs] : root["lists"].items()) {
            std::vector<LevelDataObject*> list;
            // A single unknown pack name refuses the entire configuration, so a stored list holds
            // no null pointers.
            if (!reader.ReadPackRefs(refs, "list \"" + name + "\"", *catalog, list)) return fail();
            catalog->lists_[name] = std::move(list);
        }
    }

    // Difficulty words.
    if (root.contains("difficulty")) {
        if (!root["difficulty"].is_array()) return refuse("\"difficulty\" is not a list");
        for (std::size_t i = 0; i < root["difficulty"].size(); ++i) {
            const Json& entry = root["difficulty"][i];
            const std::string where = "difficulty " + std::to_string(i);
            if (!entry.is_object() || !entry.contains("difficult") || !entry["difficult"].is_string())
                return refuse(where + " needs \"difficult\": \"Easy\", \"Medium\" or \"Hard\"");
            const std::string word = entry["difficult"].get<std::string>();
            DifficultLocalizeData data;
            // The words are matched exactly, including case, so "easy" is refused.
            if (word == "Easy")
                data.difficult = Difficult::Easy;
            else if (word == "Medium")
                data.difficult = Difficult::Medium;
            else if (word == "Hard")
                data.difficult = Difficult::Hard;
            else
                return refuse(where + ": unknown difficulty \"" + word + "\"");
            if (entry.contains("text") && !reader.ReadText(entry["text"], where + ": \"text\"", data.text))
                return fail();
            catalog->difficultHelper_.listDifficultLocalizeData.push_back(std::move(data));
        }
    }
    return catalog;
}

// Searches packs_ in order and returns null when nothing matches. The pack stays owned by the
// catalogue.
LevelDataObject* PackCatalog::FindPack(std::string_view name) const {
    for (const auto& pack : packs_)
        if (pack->IdPackString() == name) return pack.get();
    return nullptr;
}

LevelDataObject* PackCatalog::FindPackById(int id) const {
    for (const auto& pack : packs_)
        if (pack->IdPack() == id) return pack.get();
    return nullptr;
}

const std::vector<LevelDataObject*>& PackCatalog::List(std::string_view name) const {
    // An unknown name yields this shared empty list, so callers can loop over the result without a
    // check but cannot tell it from a list configured as empty. It is static because the function
    // returns a reference.
    static const std::vector<LevelDataObject*> kEmpty;
    auto it = lists_.find(name);
    return it == lists_.end() ? kEmpty : it->second;
}

}  // namespace GameComponents
