/*
 * Turns a pack's index text and level text into cached lists and answers requests from them. The
 * index is parsed on the calling thread when its cache is empty. Levels go through
 * CalculateAllLevelData, then the loader unless a text is already held, then StartParse on a
 * worker thread, and finally OnParsed, which stores the list and runs the queued waiters. The
 * caches, the waiter queue and the running flag have no lock, so requests, loader callbacks and
 * dispatcher hand-backs must share one thread.
 */
#include "level_data/level_data_object.h"

#include <algorithm>

#include "core/log.h"
#include "level_data/pack_text_parser.h"
#include "level_data/text_file.h"

namespace GameComponents {

using Packs::Log;

LevelDataObject::LevelDataObject(int id, GameComponents::TextAsset infoTextAsset,
                                 std::string addressableTextAsset, Packs::MainThreadDispatcher& dispatcher,
                                 GameComponents::ITextAssetLoader& loader,
                                 std::optional<Packs::TextLocalizeData> packName)
    : id_(id),
      infoTextAsset_(std::move(infoTextAsset)),
      addressableTextAsset_(std::move(addressableTextAsset)),
      packName_(std::move(packName)),
      dispatcher_(dispatcher),
      loader_(loader) {}

LevelDataObject::~LevelDataObject() {
    // Destroying a std::thread that is still joinable ends the program, so the join has to happen
    // before the members are destroyed.
    if (parseThread_.joinable()) parseThread_.join();
}

std::string LevelDataObject::NamePack() const {
    return packName_ ? packName_->GetText() : IdPackString();
}

std::string LevelDataObject::GetPackName() const {
    return packName_ ? packName_->GetText() : std::string();
}

std::string LevelDataObject::IdPackString() const {
    // Until the index is parsed idPackString_ is empty and the asset's name answers, so a pack can
    // be found by name without parsing its index.
    return idPackString_.empty() ? infoTextAsset_.name() : idPackString_;
}

std::string LevelDataObject::GetLevelName(const LevelData&) const {
    return std::string();
}

const std::string& LevelDataObject::dataLevelText() const {
    static const std::string kEmpty;
    return dataLevelText_ ? *dataLevelText_ : kEmpty;
}

const std::vector<LevelDataInfo>& LevelDataObject::AllLevelInfoData() {
    // An index that yields no entries leaves the cache empty, so the next call parses it again.
    if (cachedAllLevelInfo_.empty()) {
        idPackString_ = infoTextAsset_.name();
        auto index = PackTextParser::ParseIndex(infoTextAsset_.text());
        for (const auto& problem : index.problems)
            Log::Warning("Pack {0}: {1}", IdPackString(), problem.reason);
        cachedAllLevelInfo_ = std::move(index.entries);
        cachedGroupLevelInfoData_.clear();
    }
    return cachedAllLevelInfo_;
}

const LevelInfoGroups& LevelDataObject::CachedGroupLevelInfo() {
    if (cachedGroupLevelInfoData_.empty()) {
        // AllLevelInfoData() may clear the group cache, but the range-for evaluates it once,
        // before the first group is added.
        for (const auto& info : AllLevelInfoData()) {
            LevelInfoGroup* group = FindGroup(cachedGroupLevelInfoData_, info.idPage);
            // The group is looked up afresh for each entry because emplace_back may move the
            // groups. Pages 2, 1, 2 give group 2 with two entries, then group 1 with one.
            if (!group) group = &cachedGroupLevelInfoData_.emplace_back(LevelInfoGroup{info.idPage, {}});
            group->infos.push_back(info);
        }
    }
    return cachedGroupLevelInfoData_;
}

const LevelData* LevelDataObject::ClampedLevel(int levelIndex) const {
    if (cachedAllLevelData_.empty()) {
        Log::Warning("Pack {0} has no levels to answer level {1}", IdPackString(), levelIndex);
        return nullptr;
    }
    const int last = static_cast<int>(cachedAllLevelData_.size()) - 1;
    // With 10 levels, index 12 gives the level at 9 and index -3 the level at 0. The pointer leads
    // into the cached list, so it must not be kept past the next parse.
    return &cachedAllLevelData_[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

const LevelGroups& LevelDataObject::GroupLevels() {
    if (cachedGroupLevelData_.empty()) {
        for (const auto& level : cachedAllLevelData_) {
            LevelGroup* group = FindGroup(cachedGroupLevelData_, level.idPage);
            if (!group) group = &cachedGroupLevelData_.emplace_back(LevelGroup{level.idPage, {}});
            // The group holds an address inside cachedAllLevelData_, which is why OnParsed clears
            // the groups whenever it replaces that list.
            group->levels.push_back(&level);
        }
    }
    return cachedGroupLevelData_;
}

void LevelDataObject::GetLevelData(int levelIndex, LevelCallback callback) {
    if (IsDataAvailable()) {
        if (callback) callback(ClampedLevel(levelIndex));
        return;
    }
    CalculateAllLevelData([this, levelIndex, callback = std::move(callback)]() {
        // After a failed load or parse the list is still empty here, and the callback receives
        // nullptr.
        if (callback) callback(ClampedLevel(levelIndex));
    });
}

void LevelDataObject::GetAllLevelData(AllLevelsCallback callback) {
    if (IsDataAvailable()) {
        if (callback) callback(cachedAllLevelData_);
        return;
    }
    CalculateAllLevelData([this, callback = std::move(callback)]() {
        if (callback) callback(cachedAllLevelData_);
    });
}

void LevelDataObject::IndexOfLevelData(const LevelData& level, IndexCallback callback) {
    // The id is copied because the caller's level may no longer exist when a queued answer runs.
    auto answer = [this, id = level.id, callback = std::move(callback)]() {
        if (!callback) return;
        for (std::size_t i = 0; i < cachedAllLevelData_.size(); ++i) {
            if (cachedAllLevelData_[i].id == id) {
                callback(static_cast<int>(i));
                return;
            }
        }
        callback(-1);
    };
    if (IsDataAvailable()) {
        answer();
        return;
    }
    CalculateAllLevelData(std::move(answer));
}

void LevelDataObject::GetGroupLevelData(GroupsCallback callback) {
    if (IsDataAvailable()) {
        if (callback) callback(GroupLevels());
        return;
    }
    CalculateAllLevelData([this, callback = std::move(callback)]() {
        if (callback) callback(GroupLevels());
    });
}

void LevelDataObject::WaitGetLevelsCompleted(std::function<void()> callback) {
    if (IsDataAvailable()) {
        if (callback) callback();
        return;
    }
    CalculateAllLevelData([callback = std::move(callback)]() {
        if (callback) callback();
    });
}

void LevelDataObject::ForceGetCalculateAllLevelInfo() {
    CalculateAllLevelData(nullptr);
}

void LevelDataObject::CalculateAllLevelData(Waiter waiter) {
    // The waiter is queued before the running check, so a request made during a load joins that
    // load instead of starting a second one.
    if (waiter) waiters_.push_back(std::move(waiter));
    if (isCalculatingDataLevels_) return;
    isCalculatingDataLevels_ = true;
    if (!dataLevelText().empty()) {
        StartParse();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    loader_.LoadAsync(addressableTextAsset_, [this, alive](GameComponents::TextLoadResult result) {
        if (alive.expired()) return;
        OnLevelTextLoaded(std::move(result));
    });
}

void LevelDataObject::OnLevelTextLoaded(GameComponents::TextLoadResult result) {
    if (!result.ok) {
        Log::Error("Cannot load level text {0}: {1}", addressableTextAsset_, result.error);
        // Handing over an empty list resets the running flag and releases the waiters; without it
        // later requests would queue forever.
        OnParsed({});
        return;
    }
    dataLevelText_ =
        std::make_shared<const std::string>(GameComponents::TrimWhiteSpace(std::move(result.text)));
    StartParse();
}

void LevelDataObject::StartParse() {
    if (parseThread_.joinable()) parseThread_.join();  // the previous parse has already handed back
    std::weak_ptr<int> alive = alive_;
    parseThread_ =
        std::thread([this, alive, text = dataLevelText_, packId = id_, path = addressableTextAsset_,
                     dispatcher = &dispatcher_, job = dispatcher_.StartBackgroundJob()]() mutable {
            auto parsed =
                std::make_shared<PackTextParser::LevelsResult>(PackTextParser::ParseLevels(*text, packId));
            if (!parsed->ok) Log::Error("Cannot parse level text {0}: {1}", path, parsed->error);
            dispatcher->Enqueue([this, alive, parsed]() {
                if (alive.expired()) return;
                OnParsed(std::move(parsed->levels));
            });
            job.Finish();
        });
}

void LevelDataObject::OnParsed(std::vector<LevelData> levels) {
    cachedAllLevelData_ = std::move(levels);
    cachedGroupLevelData_.clear();
    isCalculatingDataLevels_ = false;
    std::vector<Waiter> waiters;
    // The queue is emptied and the flag reset before any waiter runs, since a waiter may make a
    // new request. That request can then start its own load and queue itself without disturbing
    // this loop.
    waiters.swap(waiters_);
    for (auto& waiter : waiters) waiter();
}

}  // namespace GameComponents
