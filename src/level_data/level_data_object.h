#pragma once
// LevelDataObject: one level pack. It names an index text (read on the main thread when counts or ids
// are needed; its name is the pack's string id) and a level text (loaded asynchronously on first need,
// parsed on a background thread, handed back through the main-thread dispatcher).
//
// Level requests answer at once when the levels are parsed; otherwise they wait for the load, which
// runs once however many requests arrive meanwhile, and are answered in the order they were made.
// A level text that cannot be loaded or parsed is logged with its path and gives an empty level list;
// the waiting requests still run, and the next request tries again (a text already loaded is parsed
// again without reloading it).
//
// Not copyable or movable: worker threads and the dispatcher hold on to it. The destructor waits for
// a running parse; a hand-back that arrives after the pack is gone is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "core/text_localize_data.h"
#include "level_data/i_level_data_object.h"
#include "level_data/i_text_asset_loader.h"
#include "level_data/text_asset.h"

namespace GameComponents {

class LevelDataObject : public ILevelDataObject {
  public:
    LevelDataObject(int id, GameComponents::TextAsset infoTextAsset, std::string addressableTextAsset,
                    Packs::MainThreadDispatcher& dispatcher, GameComponents::ITextAssetLoader& loader,
                    std::optional<Packs::TextLocalizeData> packName = std::nullopt);
    ~LevelDataObject() override;
    LevelDataObject(const LevelDataObject&) = delete;
    LevelDataObject& operator=(const LevelDataObject&) = delete;

    // Configuration.
    int IdPack() const { return id_; }
    const std::string& addressableTextAsset() const { return addressableTextAsset_; }
    const std::optional<Packs::TextLocalizeData>& packName() const { return packName_; }

    // The localised pack name when configured, else IdPackString().
    std::string NamePack() const;
    std::string GetPackName() const override;
    // The string id: set from the index text's name when the index is parsed, else that name.
    std::string IdPackString() const;
    std::string GetLevelName(const LevelData& level) const override;

    // Index entries in text order; the index text is parsed when the cache is empty.
    const std::vector<LevelDataInfo>& AllLevelInfoData();
    // Index entries grouped by idPage.
    const LevelInfoGroups& CachedGroupLevelInfo();

    // Both: the level list is present and not empty.
    bool IsDataAvailable() const { return !cachedAllLevelData_.empty(); }
    bool IsDataAvailableInfo() const { return IsDataAvailable(); }

    void GetLevelData(int levelIndex, LevelCallback callback) override;
    void GetAllLevelData(AllLevelsCallback callback) override;
    void IndexOfLevelData(const LevelData& level, IndexCallback callback) override;
    void GetGroupLevelData(GroupsCallback callback) override;
    // Runs the callback once the levels are parsed (at once when they already are).
    void WaitGetLevelsCompleted(std::function<void()> callback);
    // Starts a parse of the level text without a waiter (also when the levels are already parsed; the
    // new list then replaces the old one).
    void ForceGetCalculateAllLevelInfo();

    // State, for the views and tests.
    const std::vector<LevelData>& cachedAllLevelData() const { return cachedAllLevelData_; }
    const std::string& dataLevelText() const;
    bool isCalculatingDataLevels() const { return isCalculatingDataLevels_; }
    std::size_t waiterCount() const { return waiters_.size(); }

  private:
    using Waiter = std::function<void()>;
    void CalculateAllLevelData(Waiter waiter);
    void OnLevelTextLoaded(GameComponents::TextLoadResult result);
    void StartParse();
    void OnParsed(std::vector<LevelData> levels);
    const LevelData* ClampedLevel(int levelIndex) const;
    const LevelGroups& GroupLevels();

    int id_;
    GameComponents::TextAsset infoTextAsset_;
    std::string addressableTextAsset_;
    std::optional<Packs::TextLocalizeData> packName_;
    Packs::MainThreadDispatcher& dispatcher_;
    GameComponents::ITextAssetLoader& loader_;

    std::vector<LevelData> cachedAllLevelData_;
    std::vector<LevelDataInfo> cachedAllLevelInfo_;
    std::string idPackString_;
    LevelInfoGroups cachedGroupLevelInfoData_;
    LevelGroups cachedGroupLevelData_;
    std::shared_ptr<const std::string> dataLevelText_;
    bool isCalculatingDataLevels_ = false;
    std::vector<Waiter> waiters_;

    std::thread parseThread_;
    // Hand-backs hold a weak reference; they do nothing once the pack is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameComponents
