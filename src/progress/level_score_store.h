#pragma once
// LevelScoreStore: the player's results, kept in one storage under fixed keys:
//   "ScoreDictionary"                level id → latest result (a PassedEnum as int), in first-win order
//   "CompletePackDictionary"         pack id → pack complete
//   "BoardLevelDictionaryKey"        GameConst::BoardKeySaveScore(pack, board) → board complete
//   "LevelIdPlayingOfPackDictKey"    pack id → id of the level last opened in that pack
//   "ArchivePackReachDictionaryKey"  achievement id → reached
// Each map is read with an empty map as default and changed in place. Results, boards and packs
// earn rank points through the PostScoreRankStore before the new state is stored.
// Unknown ids read as None, false and the empty text.

#include <memory>
#include <string>
#include <vector>

#include "core/i_collection_storage.h"
#include "core/ordered_collections.h"
#include "level_data/level_data.h"
#include "line_engine/passed_enum.h"

namespace GameComponents {

class PostScoreRankStore;

class LevelScoreStore {
  public:
    static constexpr const char* kScoreDictionaryKey = "ScoreDictionary";
    static constexpr const char* kCompletePackDictionaryKey = "CompletePackDictionary";
    static constexpr const char* kBoardLevelDictionaryKey = "BoardLevelDictionaryKey";
    static constexpr const char* kLevelIdPlayingOfPackDictKey = "LevelIdPlayingOfPackDictKey";
    static constexpr const char* kAchievementPackReachDictionaryKey = "ArchivePackReachDictionaryKey";

    // Links the rank point store back to this one (the rank points read the previous results).
    LevelScoreStore(Packs::ICollectionStorage& dataStore_, PostScoreRankStore& postScoreRankStore);
    // The rank point store refers back to this object.
    LevelScoreStore(const LevelScoreStore&) = delete;
    LevelScoreStore& operator=(const LevelScoreStore&) = delete;

    // Earns the level's rank points (which reads the previous result), then stores the result,
    // replacing the previous one whatever it was.
    void SetLevelScore(const LevelData& levelData, PassedEnum passedType);
    PassedEnum GetLevelScore(const std::string& levelId);
    // None if any level is None; else Passed if any is Passed; else PassedPerfect (also for none).
    PassedEnum PassedStatusOfListLevelIds(const std::vector<std::string>& levelIds);

    void setBoardLevelComplete(int packId, int idPage, bool isCompleted);
    bool isBoardLevelComplete(int packId, int idPage);

    void SetIsCompletedPack(int packId, bool isCompleted);
    bool isCompletedPack(int packId);
    // Number of packs whose flag is true.
    int CountCompletedPack();

    void SetIsReachAchievementPack(int achievementPackId, bool isCompleted);
    bool IsReachAchievementPack(int achievementPackId);

    void SetIdLevelPlayingOfPack(int packId, const std::string& levelId);
    std::string IdLevelPlayingOfPack(int packId);

    std::shared_ptr<Packs::StringIntMap> ScoreDictionaryWin();
    std::shared_ptr<Packs::IntBoolMap> CompletePackDictionaryWin();
    std::shared_ptr<Packs::StringBoolMap> BoardLevelDictionaryWin();

    // Forgets results, board and pack flags and the last opened levels. Reached achievements and
    // the rank point total stay, so levels won again earn points again.
    void ClearData();

  private:
    Packs::ICollectionStorage& dataStore;
    PostScoreRankStore& postScoreRankStore_;

    template <typename M>
    std::shared_ptr<M> Map(const char* key);
    // Marks the storage changed after an in-place change of the map under the key.
    template <typename M>
    void Touch(const char* key, const std::shared_ptr<M>& map);
};

}  // namespace GameComponents
