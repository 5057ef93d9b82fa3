#pragma once
// PackCatalog: the game's configured level packs, built from scene data (assets/config/packs.json).
// It owns every LevelDataObject; the free-play PackDataObject, the named pack lists and the
// difficulty words refer to them.
//
// The configuration is one JSON object:
//
//   {
//     "packs": [
//       {"name": "starter", "id": 1, "packName": "Starter"},
//       {"name": "hexa", "id": 2, "index": "packs/hexa.txt", "levels": "packs/hexa.json",
//        "packName": {"English": "Hexagons", "Japanese": "...", "defaultLanguage": "English"}}
//     ],
//     "groups": [
//       {"groupName": "Classic", "packGroupColor": "#3FA9F5", "packs": ["starter", "hexa"]}
//     ],
//     "lists": {"daily": ["starter"], "weekly": [], "timeTrial": ["hexa"]},
//     "difficulty": [{"difficult": "Easy", "text": "Easy"}, {"difficult": "Medium", "text": "Medium"},
//                    {"difficult": "Hard", "text": "Hard"}]
//   }
//
// - "name" is the pack's string id (letters, digits, "_" and "-"); "id" its numeric id. Both are unique.
// - "index" and "levels" are the index text and the level text, relative to the asset folder; they
//   default to "packs/NAME.txt" and "packs/NAME.json". Paths may not leave the asset folder.
// - A localised text is a plain string (English) or an object of language names to texts, in
//   fallback order, with an optional "defaultLanguage" (English when left out). "packName" is optional.
// - "groups" become the free-play PackDataObject, in order; "lists" are further pack lists by name
//   (the daily, weekly and time-trial modes read theirs). Every key but "packs" may be left out.
// A configuration that breaks any of these rules is refused as a whole, with a reason.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_data/difficult_helper.h"
#include "level_data/level_data_object.h"
#include "level_data/pack_data_object.h"

namespace GameComponents {

class PackCatalog {
  public:
    // Reads the configuration file; nullptr (and the reason in `error`, also logged) when it cannot be
    // read or is not valid. The packs load their texts through `dispatcher` and `loader`.
    static std::unique_ptr<PackCatalog> LoadFile(const std::string& configPath, const std::string& assetRoot,
                                                 Packs::MainThreadDispatcher& dispatcher,
                                                 GameComponents::ITextAssetLoader& loader,
                                                 std::string& error);
    static std::unique_ptr<PackCatalog> LoadText(std::string_view configText, const std::string& assetRoot,
                                                 Packs::MainThreadDispatcher& dispatcher,
                                                 GameComponents::ITextAssetLoader& loader,
                                                 std::string& error);

    const std::vector<std::unique_ptr<LevelDataObject>>& packs() const { return packs_; }
    // By string id or numeric id; nullptr when not configured.
    LevelDataObject* FindPack(std::string_view name) const;
    LevelDataObject* FindPackById(int id) const;

    PackDataObject& freePlay() { return freePlay_; }
    const PackDataObject& freePlay() const { return freePlay_; }
    // A named pack list ("daily", "weekly", "timeTrial", ...); empty when not configured.
    const std::vector<LevelDataObject*>& List(std::string_view name) const;
    const DifficultHelper& difficultHelper() const { return difficultHelper_; }

  private:
    PackCatalog() = default;

    std::vector<std::unique_ptr<LevelDataObject>> packs_;
    PackDataObject freePlay_;
    std::map<std::string, std::vector<LevelDataObject*>, std::less<>> lists_;
    DifficultHelper difficultHelper_;
};

}  // namespace GameComponents
