/*
 * Keeps the player's results, completion flags, reached achievements and last opened levels as
 * maps in one collection storage. The setters share one path: Map fetches the map under its fixed
 * key, one entry is changed in place, and Touch hands the same map back so that the storage counts
 * it as changed. Setting a level result, a board or a pack calls the rank point store first,
 * because the points depend on the state before the change. The lookups use find, so asking about
 * an unknown id adds no entry to the stored map.
 */
#include "progress/level_score_store.h"

#include "core/log.h"
#include "progress/game_const.h"
#include "progress/post_score_rank_store.h"

namespace GameComponents {

// Hands this object to the rank point store during construction, which closes the circle between
// the two stores. The link is a plain pointer, so the rank point store must not be asked for
// points once this object is gone.
LevelScoreStore::LevelScoreStore(Packs::ICollectionStorage& dataStore_,
                                 PostScoreRankStore& postScoreRankStore)
    : dataStore(dataStore_), postScoreRankStore_(postScoreRankStore) {
    postScoreRankStore_.LinkLevelScoreStore(*this);
}

template <typename M>
std::shared_ptr<M> LevelScoreStore::Map(const char* key) {
    return dataStore.GetCollection<M>(key);
}

template <typename M>
void LevelScoreStore::Touch(const char* key, const std::shared_ptr<M>& map) {
    dataStore.SetCollection(key, map);
}

void LevelScoreStore::SetLevelScore(const LevelData& levelData, PassedEnum passedType) {
    postScoreRankStore_.UpdatePostScoreRank(levelData, passedType);
    auto scores = Map<Packs::StringIntMap>(kScoreDictionaryKey);
    (*scores)[levelData.id] = static_cast<int>(passedType);
    Touch(kScoreDictionaryKey, scores);
}

PassedEnum LevelScoreStore::GetLevelScore(const std::string& levelId) {
    auto scores = Map<Packs::StringIntMap>(kScoreDictionaryKey);
    auto it = scores->find(levelId);
    if (it == scores->end()) return PassedEnum::None;
    // The stored number is matched against the two winning values instead of being cast, so any
    // other number reads as None and never becomes an enum value without a name.
    switch (it->second) {
        case static_cast<int>(PassedEnum::Passed):
            return PassedEnum::Passed;
        case static_cast<int>(PassedEnum::PassedPerfect):
            return PassedEnum::PassedPerfect;
        default:
            return PassedEnum::None;
    }
}

// Stops at the first level without a win, since no later level can change that answer. Passed with
// PassedPerfect gives Passed; PassedPerfect followed by a level never won gives None.
PassedEnum LevelScoreStore::PassedStatusOfListLevelIds(const std::vector<std::string>& levelIds) {
    bool anyPassed = false;
    for (const auto& id : levelIds) {
        PassedEnum result = GetLevelScore(id);
        if (result == PassedEnum::None) return PassedEnum::None;
        if (result == PassedEnum::Passed) anyPassed = true;
    }
    return anyPassed ? PassedEnum::Passed : PassedEnum::PassedPerfect;
}

void LevelScoreStore::setBoardLevelComplete(int packId, int idPage, bool isCompleted) {
    postScoreRankStore_.UpdatePostScoreRankByBoardComplete(packId, idPage, isCompleted);
    auto boards = Map<Packs::StringBoolMap>(kBoardLevelDictionaryKey);
    (*boards)[GameConst::BoardKeySaveScore(packId, idPage)] = isCompleted;
    Touch(kBoardLevelDictionaryKey, boards);
}

bool LevelScoreStore::isBoardLevelComplete(int packId, int idPage) {
    auto boards = Map<Packs::StringBoolMap>(kBoardLevelDictionaryKey);
    auto it = boards->find(GameConst::BoardKeySaveScore(packId, idPage));
    // An entry may exist and hold false, because the setter stores the flag it is given. Presence
    // alone therefore proves nothing and the value is tested too.
    return it != boards->end() && it->second;
}

void LevelScoreStore::SetIsCompletedPack(int packId, bool isCompleted) {
    // Must stay ahead of the write below: once the flag is stored, a first completion can no
    // longer be told from a repeated one.
    postScoreRankStore_.UpdatePostScoreRankByPackComplete(packId, isCompleted);
    auto packs = Map<Packs::IntBoolMap>(kCompletePackDictionaryKey);
    (*packs)[packId] = isCompleted;
    Touch(kCompletePackDictionaryKey, packs);
}

bool LevelScoreStore::isCompletedPack(int packId) {
    auto packs = Map<Packs::IntBoolMap>(kCompletePackDictionaryKey);
    auto it = packs->find(packId);
    return it != packs->end() && it->second;
}

int LevelScoreStore::CountCompletedPack() {
    int count = 0;
    for (const auto& [id, complete] : *Map<Packs::IntBoolMap>(kCompletePackDictionaryKey))
        count += complete ? 1 : 0;
    return count;
}

void LevelScoreStore::SetIsReachAchievementPack(int achievementPackId, bool isCompleted) {
    auto reached = Map<Packs::IntBoolMap>(kAchievementPackReachDictionaryKey);
    (*reached)[achievementPackId] = isCompleted;
    Touch(kAchievementPackReachDictionaryKey, reached);
}

bool LevelScoreStore::IsReachAchievementPack(int achievementPackId) {
    auto reached = Map<Packs::IntBoolMap>(kAchievementPackReachDictionaryKey);
    auto it = reached->find(achievementPackId);
    return it != reached->end() && it->second;
}

void LevelScoreStore::SetIdLevelPlayingOfPack(int packId, const std::string& levelId) {
    auto playing = Map<Packs::IntStringMap>(kLevelIdPlayingOfPackDictKey);
    (*playing)[packId] = levelId;
    Touch(kLevelIdPlayingOfPackDictKey, playing);
}

std::string LevelScoreStore::IdLevelPlayingOfPack(int packId) {
    auto playing = Map<Packs::IntStringMap>(kLevelIdPlayingOfPackDictKey);
    auto it = playing->find(packId);
    return it == playing->end() ? std::string() : it->second;
}

// Returns the pointer from Map with no copy made here, so an edit by the caller would bypass both
// Touch and the rank points. The same holds for the two accessors that follow.
std::shared_ptr<Packs::StringIntMap> LevelScoreStore::ScoreDictionaryWin() {
    return Map<Packs::StringIntMap>(kScoreDictionaryKey);
}
std::shared_ptr<Packs::IntBoolMap> LevelScoreStore::CompletePackDictionaryWin() {
    return Map<Packs::IntBoolMap>(kCompletePackDictionaryKey);
}
std::shared_ptr<Packs::StringBoolMap> LevelScoreStore::BoardLevelDictionaryWin() {
    return Map<Packs::StringBoolMap>(kBoardLevelDictionaryKey);
}

void LevelScoreStore::ClearData() {
    // Only the keys named here are forgotten. A new map of level progress has to join this list,
    // or it outlives the clear.
    for (const char* key : {kScoreDictionaryKey, kCompletePackDictionaryKey, kBoardLevelDictionaryKey,
                            kLevelIdPlayingOfPackDictKey}) {
        dataStore.DeleteData(key);
    }
    // The removals must reach the file at the next save even if nothing else changes.
    dataStore.SetCollection(kScoreDictionaryKey, std::make_shared<Packs::StringIntMap>());
}

}  // namespace GameComponents
