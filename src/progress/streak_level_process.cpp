/*
 * Chooses a fixed list of levels for each day or week and turns wins on that list into streak
 * counts. CalPackLevelsInfoDict gathers the packs' entries, which JoinedList lays end to end; a
 * pick is stored as positions in that joined list, so the packs' order and contents must stay
 * stable for old picks to keep their meaning. TriggerWinLevel records wins per period under a
 * second key and updates the counters when the list is complete. The remaining methods fetch the
 * full level data for chosen entries.
 */
#include "progress/streak_level_process.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "core/log.h"
#include "progress/level_score_store.h"

namespace GameComponents {

namespace {

// Keeps the first appearance of each id. Wins are held as a set of ids, so a level listed twice
// has to count once when the two are compared.
std::vector<std::string> DistinctIds(const std::vector<LevelDataInfo>& entries) {
    std::vector<std::string> ids;
    std::unordered_set<std::string> seen;
    for (const auto& e : entries)
        if (seen.insert(e.id).second) ids.push_back(e.id);
    return ids;
}

}  // namespace

// Collects the names of all absent dependencies into one log message. If there are any, wired_
// stays false and the public methods return early with empty or zero results.
StreakLevelProcess::StreakLevelProcess(Deps deps) : deps_(std::move(deps)) {
    std::string missing;
    auto need = [&](bool ok, const char* name) {
        if (ok) return;
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
    need(deps_.levelScoreStore != nullptr, "levelScoreStore");
    need(deps_.dataStore != nullptr, "dataStore");
    need(!deps_.dataKey.empty(), "dataKey");
    need(deps_.indexStore != nullptr, "indexStore");
    need(deps_.streakCompleted != nullptr, "streakCompleted");
    need(deps_.streakCurrent != nullptr, "streakCurrent");
    need(deps_.streakLongest != nullptr, "streakLongest");
    for (const auto* pack : deps_.packs) need(pack != nullptr, "a pack");
    wired_ = missing.empty();
    if (!wired_) Packs::Log::Error("Streak Level Process Is Missing: {0}", missing);
}

void StreakLevelProcess::CalPackLevelsInfoDict() {
    if (!wired_) return;
    for (auto* pack : deps_.packs) packLevelsInfo_[pack->IdPack()] = pack->AllLevelInfoData();
}

// A position is the index in this list: with packs of 30 and 20 entries, position 35 is entry 5 of
// the second pack, counted from 0.
std::vector<LevelDataInfo> StreakLevelProcess::JoinedList() const {
    std::vector<LevelDataInfo> joined;
    for (const auto& [id, entries] : packLevelsInfo_)
        joined.insert(joined.end(), entries.begin(), entries.end());
    return joined;
}

// Positions out of range are dropped, so the result may be shorter than the pick.
std::vector<LevelDataInfo> StreakLevelProcess::EntriesOf(const std::vector<int>& positions,
                                                         const std::vector<LevelDataInfo>& joined) const {
    std::vector<LevelDataInfo> entries;
    entries.reserve(positions.size());
    for (int position : positions) {
        if (position < 0 || static_cast<std::size_t>(position) >= joined.size()) {
            // The packs changed since the pick was stored: the position names no level any more.
            Packs::Log::Warning("Streak Level Position Out Of Range: {0}", position);
            continue;
        }
        entries.push_back(joined[static_cast<std::size_t>(position)]);
    }
    return entries;
}

int StreakLevelProcess::CurrentIndex() {
    return wired_ ? deps_.indexStore->GetIndex() : 0;
}

std::vector<LevelDataInfo> StreakLevelProcess::GetCurrentLevelsInfo() {
    if (!wired_) return {};
    return GetLevelsInfo(CurrentIndex());
}

std::vector<LevelDataInfo> StreakLevelProcess::GetLevelsInfo(int timeIndex) {
    if (!wired_) return {};
    // Runs before JoinedList because a new pick may first have to gather the entries that
    // JoinedList reads. A pick already stored is returned without gathering, so in that case
    // CalPackLevelsInfoDict must have run earlier.
    std::vector<int> positions = GetLevelIndexes(timeIndex);
    return EntriesOf(positions, JoinedList());
}

// Returns the stored pick if the period has one, so the list stays the same while its levels are
// being won. Otherwise it makes a pick from levels without a win, spread over packs and boards,
// and stores it.
std::vector<int> StreakLevelProcess::GetLevelIndexes(int targetIndex) {
    if (!wired_) return {};
    auto picks = deps_.dataStore->GetCollection<Packs::IntIntListMap>(deps_.dataKey);
    if (auto it = picks->find(targetIndex); it != picks->end()) return it->second;

    // A pick made before the packs' entries are known would be empty and would stay so for the
    // whole period: gather them first, and store nothing while there are none.
    if (packLevelsInfo_.empty()) CalPackLevelsInfoDict();
    std::size_t total = 0;
    for (const auto& [id, entries] : packLevelsInfo_) total += entries.size();
    if (total == 0) {
        Packs::Log::Warning("Streak Has No Levels To Pick: {0}", deps_.dataKey);
        return {};
    }

    // Per pack, its boards in order of first appearance, each with its unwon positions in order.
    struct Board {
        std::vector<int> unwon;
        std::size_t cursor = 0;
    };
    std::vector<std::vector<Board>> packsBoards;
    // Number of entries in the packs already visited. It turns an index within one pack into a
    // position in the joined list, so this loop must visit the packs in the same order as
    // JoinedList.
    int offset = 0;
    for (const auto& [id, entries] : packLevelsInfo_) {
        std::vector<Board> boards;
        std::vector<int> pages;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto found = std::find(pages.begin(), pages.end(), entries[i].idPage);
            std::size_t b = static_cast<std::size_t>(found - pages.begin());
            // A board is added even if all its levels are won, which keeps pages and boards
            // parallel, so that b is valid for both.
            if (found == pages.end()) {
                pages.push_back(entries[i].idPage);
                boards.emplace_back();
            }
            if (deps_.levelScoreStore->GetLevelScore(entries[i].id) == PassedEnum::None)
                boards[b].unwon.push_back(offset + static_cast<int>(i));
        }
        packsBoards.push_back(std::move(boards));
        offset += static_cast<int>(entries.size());
    }

    const std::size_t want = deps_.levelCount > 0 ? static_cast<std::size_t>(deps_.levelCount) : 0;
    std::vector<int> pick;
    // Positions are unique across boards, and a board's cursor only moves forward, so a position is
    // never taken twice.
    for (int pass = 0; pass < deps_.levelCount && pick.size() < want; ++pass) {
        // Each pass takes at most one level from every board. With five wanted, boards holding 0,
        // 1, 2 and 3 in one pack and 4, 5 in the next give 0, 3, 4 in the first pass and 1, 5 in
        // the second.
        for (auto& boards : packsBoards) {
            for (auto& board : boards) {
                if (pick.size() >= want) break;
                if (board.cursor < board.unwon.size()) pick.push_back(board.unwon[board.cursor++]);
            }
            if (pick.size() >= want) break;
        }
    }
    (*picks)[targetIndex] = pick;
    // The pick may hold fewer levels than wanted when few are left without a win, and it is stored
    // as it is.
    deps_.dataStore->SetCollection(deps_.dataKey, picks);
    return pick;
}

std::vector<std::string> StreakLevelProcess::WonLevelIds(int timeIndex) {
    if (!wired_) return {};
    auto won = deps_.dataStore->GetCollection<Packs::IntStringSetMap>(deps_.dataKey + kWonSuffix);
    auto it = won->find(timeIndex);
    if (it == won->end()) return {};
    return std::vector<std::string>(it->second.begin(), it->second.end());
}

// Reads the stored pick directly instead of calling GetLevelsInfo, which would create a pick for a
// period that has none. A period without a pick or with no resolvable levels counts as not won.
bool StreakLevelProcess::IsListWon(int timeIndex, const Packs::StringSet& won,
                                   const std::vector<LevelDataInfo>& joined) {
    auto picks = deps_.dataStore->GetCollection<Packs::IntIntListMap>(deps_.dataKey);
    auto it = picks->find(timeIndex);
    if (it == picks->end()) return false;
    std::vector<std::string> ids = DistinctIds(EntriesOf(it->second, joined));
    if (ids.empty()) return false;
    for (const auto& id : ids)
        if (won.find(id) == won.end()) return false;
    return true;
}

void StreakLevelProcess::TriggerWinLevel(const LevelData& levelData) {
    if (!wired_) return;
    const int index = CurrentIndex();
    std::vector<LevelDataInfo> entries = GetLevelsInfo(index);
    std::vector<std::string> ids = DistinctIds(entries);
    // Levels outside the current period's list leave the streak untouched.
    if (std::find(ids.begin(), ids.end(), levelData.id) == ids.end()) return;

    const std::string wonKey = deps_.dataKey + kWonSuffix;
    auto wonMap = deps_.dataStore->GetCollection<Packs::IntStringSetMap>(wonKey);
    auto& won = (*wonMap)[index];
    const bool added = won.insert(levelData.id).second;
    deps_.dataStore->SetCollection(wonKey, wonMap);
    // A repeated win ends here, so it can neither count the list as completed again nor raise the
    // event.
    if (!added) return;

    // Only ids from the list enter the set, so comparing sizes is enough while the list is
    // unchanged: with three distinct levels, the third new win completes it.
    if (won.size() >= ids.size()) {
        deps_.streakCompleted->AddInt(1);

        // The latest other period whose list was completed while it was current.
        const std::vector<LevelDataInfo> joined = JoinedList();
        bool laterCompleted = false;
        for (const auto& [otherIndex, otherWon] : *wonMap) {
            // Covers a current index that has moved back. If period 12 is fully won and period 10
            // is completed now, the completed count still grows, but the current and longest
            // streaks stay.
            if (otherIndex > index && IsListWon(otherIndex, otherWon, joined)) {
                laterCompleted = true;
                break;
            }
        }
        if (laterCompleted) {
            Packs::Log::Warning("Streak Kept: Period {0} Is Before The Latest Completed One", index);
        } else {
            std::vector<std::string> previousIds = DistinctIds(GetLevelsInfo(index - 1));
            // Judges the previous period by the stored level results, not by its recorded wins.
            // With a current and longest streak of 4, a won previous list makes both 5; otherwise
            // the current streak restarts at 1, for the list just completed.
            if (deps_.levelScoreStore->PassedStatusOfListLevelIds(previousIds) != PassedEnum::None) {
                deps_.streakCurrent->AddInt(1);
                if (deps_.streakLongest->Value() < deps_.streakCurrent->Value())
                    deps_.streakLongest->SetValue(deps_.streakCurrent->Value());
            } else {
                deps_.streakCurrent->SetValue(1);
                if (deps_.streakLongest->Value() < 1) deps_.streakLongest->SetValue(1);
            }
        }
    }
    // Raised after the counters are updated, so listeners read the new values. It follows each
    // newly recorded win, not just the one that completes the list.
    OnWinRecorded.Raise();
}

// Asks the packs for their levels and calls back once as many levels are found as were requested.
// The result follows the order in which packs answer, and within a pack the order of levelInfos.
void StreakLevelProcess::GetLevelsByLevelsInfo(const std::vector<LevelDataInfo>& levelInfos,
                                               LevelsCallback callback) {
    if (!wired_ || !callback) return;
    if (levelInfos.empty()) {
        callback({});
        return;
    }
    struct State {
        std::vector<LevelDataInfo> infos;
        std::vector<LevelData> result;
        LevelsCallback callback;
        bool done = false;
    };
    // Shared by the pack callbacks, which may run after this method has returned; the last one to
    // let go frees it.
    auto state = std::make_shared<State>();
    state->infos = levelInfos;
    state->callback = std::move(callback);
    for (auto* pack : deps_.packs) {
        if (state->done) break;
        pack->GetAllLevelData([state](const std::vector<LevelData>& levels) {
            // Packs that answer after the result was delivered are ignored, which keeps the
            // callback to a single call.
            if (state->done) return;
            for (const auto& info : state->infos) {
                auto it = std::find_if(levels.begin(), levels.end(),
                                       [&](const LevelData& l) { return l.id == info.id; });
                if (it == levels.end()) continue;
                state->result.push_back(*it);
                if (state->result.size() >= state->infos.size()) {
                    state->done = true;
                    state->callback(state->result);
                    return;
                }
            }
        });
    }
}

void StreakLevelProcess::GetLevelByLevelInfo(const LevelDataInfo& levelInfo, LevelCallback callback) {
    if (!wired_ || !callback) return;
    RequestFrom(0, levelInfo.id, std::move(callback));
}

// Searches one pack at a time and asks the next only after the current one has answered without
// the level. The callback receives the whole level list of the pack that holds it, along with the
// level; if no pack does, a warning is logged and the callback is not called.
void StreakLevelProcess::RequestFrom(std::size_t packIndex, std::string levelId, LevelCallback callback) {
    if (packIndex >= deps_.packs.size()) {
        Packs::Log::Warning("Streak Level Not Found In Packs: {0}", levelId);
        return;
    }
    deps_.packs[packIndex]->GetAllLevelData(
        [this, packIndex, levelId, callback](const std::vector<LevelData>& levels) {
            for (const auto& level : levels) {
                if (level.id == levelId) {
                    callback(levels, level);
                    return;
                }
            }
            RequestFrom(packIndex + 1, levelId, callback);
        });
}

// The three counters read as 0 when wiring failed, because their pointers may then be null.
int StreakLevelProcess::StreakCompleted() {
    return wired_ ? deps_.streakCompleted->Value() : 0;
}
int StreakLevelProcess::StreakCurrent() {
    return wired_ ? deps_.streakCurrent->Value() : 0;
}
int StreakLevelProcess::StreakLongest() {
    return wired_ ? deps_.streakLongest->Value() : 0;
}

}  // namespace GameComponents
