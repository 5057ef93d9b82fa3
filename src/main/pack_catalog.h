#pragma once
// PackCatalog: the level packs the game ships, from the pack list of the scene data:
//   { "packsFolder": "assets/packs",
//     "freePlay": [ { "groupName": "Classic", "color": "#3FA9F5",
//                     "packs": [ { "id": 1, "name": "classic_5x5" } ] } ] }
// Each pack reads NAME.txt (index) and NAME.json (levels) from the packs folder. Pack names are
// plain words (letters, digits, '_' and '-'); anything else is refused with an error. A pack asked
// for by name (the --pack option) is looked up among the configured packs, never turned into a path.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/main_thread_dispatcher.h"
#include "level_data/i_text_asset_loader.h"
#include "level_data/level_data_object.h"
#include "level_data/pack_data_object.h"

namespace GameComponents {

class PackCatalog {
  public:
    PackCatalog(Packs::MainThreadDispatcher& dispatcher, Packs::ITextAssetLoader& loader)
        : dispatcher_(dispatcher), loader_(loader) {}
    PackCatalog(const PackCatalog&) = delete;
    PackCatalog& operator=(const PackCatalog&) = delete;

    // Builds the free-play groups; the packs folder is taken relative to rootFolder.
    void Build(const nlohmann::json& packList, const std::string& rootFolder);

    PackDataObject& FreePlay() { return freePlay_; }
    // The configured pack with that string id, or nullptr.
    LevelDataObject* FindPack(const std::string& idPackString) const;
    // The first pack of the first free-play group, or nullptr.
    LevelDataObject* FirstFreePlayPack() const;
    const std::vector<std::unique_ptr<LevelDataObject>>& AllPacks() const { return packs_; }

    static bool IsPlainName(const std::string& name);

  private:
    Packs::MainThreadDispatcher& dispatcher_;
    Packs::ITextAssetLoader& loader_;
    std::vector<std::unique_ptr<LevelDataObject>> packs_;
    PackDataObject freePlay_;
};

}  // namespace GameComponents
