/*
 * Fetches the day's top scores, works the player's posted score into them and builds the short
 * list of rows around the player. LoadTopScoreToday asks GetTopScore for an answer, from the cache
 * or the server, and hands it to UpdateMyRank, which re-ranks and saves it. The methods share
 * currTopScoreData_, whose JSON copy lies in dataCached, while lastTimeLoadData holds the day of
 * the last good download; emptying that stamp sends the next load to the server.
 * GetListGreaterMeAndLess needs an answer with a user row before it can give any rows.
 */
#include "leaderboard/cloud_score_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace GameComponents {
namespace {

bool HasName(const std::vector<ScoreData>& rows, const std::string& name) {
    return std::any_of(rows.begin(), rows.end(), [&](const ScoreData& r) { return r.name == name; });
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

CloudScoreManager::CloudScoreManager(Deps deps, Settings settings, unsigned randomSeed)
    : deps_(deps), settings_(std::move(settings)), random_(randomSeed) {
    // A run that ended during a request must not leave the loading flag up for the next one.
    if (deps_.IsLoadingData.Value()) deps_.IsLoadingData.SetValue(false);
}

// Day and month are padded to two digits, so day 7 of month 3 starts with "07.03.". The text is
// only compared for equality; it does not sort by time.
std::string CloudScoreManager::DayKey(const Packs::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.Day(), date.Month(), date.Year());
    return text;
}

std::string CloudScoreManager::KeySaveCachedToday() const {
    return DayKey(deps_.clock.Now());
}

// A stored id that is long enough is kept; a shorter or empty one is replaced and saved at once,
// so later calls return the same id.
std::string CloudScoreManager::DeviceId() {
    std::string id = deps_.UniqueIdPlayerRank.Value();
    if (id.size() < kMinKeptDeviceIdLength) {
        const std::size_t alphabet = std::strlen(DeviceIdGenConst);
        // Both bounds of the distribution are inclusive, hence the minus one.
        std::uniform_int_distribution<std::size_t> pick(0, alphabet - 1);
        id.clear();
        for (std::size_t i = 0; i < kDeviceIdLength; ++i) id += DeviceIdGenConst[pick(random_)];
        deps_.UniqueIdPlayerRank.SetValue(id);
    }
    return id;
}

std::string CloudScoreManager::TopUrl() {
    std::string url = settings_.urlGetTop;
    ReplaceAll(url, "{0}", DeviceId());
    ReplaceAll(url, "{1}", std::to_string(deps_.postedScore.Value()));
    return url;
}

// Does nothing until the player has a positive posted score and enough wins. Forcing empties the
// day stamp, which can never equal today's key, so GetTopScore skips the cache. If that request
// fails the stamp stays empty and the next load tries the server again.
void CloudScoreManager::LoadTopScoreToday(bool isForceFetchNewFromServer) {
    if (deps_.postedScore.Value() <= 0 || deps_.winCount.Value() < minWinCountToShowLeaderboard) return;
    if (isForceFetchNewFromServer) deps_.lastTimeLoadData.SetValue("");
    GetTopScore([this, isForceFetchNewFromServer](TopScoreData* answer) {
        UpdateMyRank(answer, isForceFetchNewFromServer);
    });
}

// On a cache hit the callback runs before this returns, with nullptr when neither memory nor the
// saved text yields data. When the network is unreachable or the request fails, it does not run at
// all.
void CloudScoreManager::GetTopScore(AnswerCallback done) {
    if (deps_.lastTimeLoadData.Value() == KeySaveCachedToday()) {
        // The saved text is parsed only when memory holds no top rows; if parsing fails, whatever
        // memory held is kept.
        if (!currTopScoreData_ || currTopScoreData_->tops.empty()) {
            if (auto cached = TopScoreData::Parse(deps_.dataCached.Value()))
                currTopScoreData_ = std::move(*cached);
        }
        done(currTopScoreData_ ? &*currTopScoreData_ : nullptr);
        return;
    }
    // Leaves before the loading flag is raised, as no reply would come to lower it.
    if (deps_.device.InternetReachability() == Packs::NetworkReachability::NotReachable) return;
    deps_.IsLoadingData.SetValue(true);
    deps_.downloads.Get(
        TopUrl(), settings_.timeoutSeconds, [this, done](const Packs::HttpResponse& response) {
            std::optional<TopScoreData> answer;
            if (response.Ok()) answer = TopScoreData::ParseReply(response.body);
            if (!answer) {
                if (response.Ok()) {
                    Packs::Log::Warning("Top scores reply is unreadable ({0} bytes), ignored",
                                        response.body.size());
                } else {
                    Packs::Log::Warning("Top scores request failed: {0}",
                                        response.connectionError ? response.error
                                                                 : "HTTP " + std::to_string(response.status));
                }
                deps_.IsLoadingData.SetValue(false);
                return;
            }
            // Stored before the callback runs, because the callback gets a pointer to this copy
            // and edits it in place.
            currTopScoreData_ = std::move(*answer);
            // Stamped only after a readable reply, so a failed request does not block further
            // tries on the same day.
            deps_.lastTimeLoadData.SetValue(KeySaveCachedToday());
            done(&*currTopScoreData_);
            deps_.IsLoadingData.SetValue(false);
            // Saved after the callback so that its changes are included; CacheDataToLocal skips
            // the write if UpdateMyRank has already saved the same text.
            if (currTopScoreData_) CacheDataToLocal(*currTopScoreData_);
        });
}

// The flag carries the force choice of LoadTopScoreToday, so an unforced download arrives here as
// false. The lists are sorted first because UpdateMeInListTops relies on their order.
void CloudScoreManager::UpdateMyRank(TopScoreData* data, bool isGetDataFromCloud) {
    if (!data || !data->user) return;
    SortByScore(data->tops);
    SortByScore(data->tops_country);
    SortByScore(data->users_less);
    SortByScore(data->users_greater);
    const int posted = deps_.postedScore.Value();
    // Without force the higher score wins. With 50 posted and 80 in the answer, 80 becomes the
    // posted score and the ranks stay as delivered; with 90 posted, the code goes on and ranks the
    // player anew. With force the posted score replaces the answer's, even if it is lower.
    if (!isGetDataFromCloud && data->user->score >= posted) {
        if (posted < data->user->score) deps_.postedScore.SetValue(data->user->score);
        return;
    }
    data->user->score = posted;
    UpdateMeInListTops(data->tops, *data->user);
    if (data->user_country) {
        data->user_country->score = posted;
        UpdateMeInListTops(data->tops_country, *data->user_country);
    }
    CalculateUserGreaterAndLessRanks(*data);
    CacheDataToLocal(*data);
    // The pointer usually is the address of currTopScoreData_ itself; comparing addresses avoids
    // copying the object onto itself.
    if (!currTopScoreData_ || &*currTopScoreData_ != data) currTopScoreData_ = *data;
}

// Expects the list from highest to lowest, so the last row is the score to beat; a tie with it
// changes nothing. Scores 90, 70, 50 and a player at 60 become 90, 70, 60: the new row goes in,
// the 50 drops out and the player gets rank 3. The list keeps its length.
void CloudScoreManager::UpdateMeInListTops(std::vector<ScoreData>& list, ScoreData& me) {
    if (list.empty() || list.back().score >= me.score) return;
    const int posted = deps_.postedScore.Value();
    // Rows are matched to the player by name; a row already there is updated instead of added
    // twice.
    auto mine = std::find_if(list.begin(), list.end(), [&](const ScoreData& r) { return r.name == me.name; });
    if (mine != list.end()) {
        mine->score = posted;
        SortByScore(list);
    } else {
        list.push_back(ScoreData{me.name, me.country, me.score, 0});
        SortByScore(list);
        list.pop_back();
    }
    // Ranks are rewritten from the position, so equal scores get different ranks. The player's own
    // row receives the new rank too.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].rank = static_cast<std::int32_t>(i + 1);
        if (list[i].name == me.name) me.rank = list[i].rank;
    }
}

// Splits the neighbours again after the player's score has changed. With the player at 60, greater
// scores 80, 55 and less scores 50, 40 become greater 80 and less 55, 50, 40. The user row must be
// present, and ranks are not touched.
void CloudScoreManager::CalculateUserGreaterAndLessRanks(TopScoreData& data) {
    std::vector<ScoreData> all = data.users_greater;
    // The player goes between the two lists, so with the stable sort an equal score stays on the
    // side it came from.
    const std::size_t userAt = all.size();
    all.push_back(*data.user);
    all.insert(all.end(), data.users_less.begin(), data.users_less.end());
    // Sort indexes so that the user's row can be found again among rows of the same name.
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return all[a].score > all[b].score; });
    data.users_greater.clear();
    data.users_less.clear();
    bool afterUser = false;
    for (std::size_t i : order) {
        if (i == userAt) {
            afterUser = true;
            continue;
        }
        (afterUser ? data.users_less : data.users_greater).push_back(all[i]);
    }
}

void CloudScoreManager::CacheDataToLocal(const TopScoreData& data) {
    const std::string text = data.ToJson();
    if (deps_.dataCached.Value() != text) deps_.dataCached.SetValue(text);
}

// Names are what ties list rows to the player, so both player rows change together and the saved
// copy follows at once.
void CloudScoreManager::UpdateNewName(const std::string& newName) {
    if (!currTopScoreData_) return;
    if (currTopScoreData_->user) currTopScoreData_->user->name = newName;
    if (currTopScoreData_->user_country) currTopScoreData_->user_country->name = newName;
    CacheDataToLocal(*currTopScoreData_);
}

// A rank of 0 or less counts as first place here as well. Only the stamp is emptied; the fetch
// waits for the next load.
void CloudScoreManager::ForceGetNewDataLaterIfMeIsNo1() {
    if (currTopScoreData_ && currTopScoreData_->user && currTopScoreData_->user->rank <= 1)
        deps_.lastTimeLoadData.SetValue("");
}

// Adds up to the given number of rows with a score strictly above the player's. It reads
// currTopScoreData_ unchecked, so the caller must have made sure that it is set.
void CloudScoreManager::AddGreaterScoreThanMeFromTopList(std::vector<ScoreData>& rows, std::size_t size,
                                                         const ScoreData& me) {
    const TopScoreData& data = *currTopScoreData_;
    std::vector<ScoreData> candidates;
    auto named = [&](const std::string& name) { return HasName(rows, name) || HasName(candidates, name); };
    // Walking from the back meets the lowest of the greater scores first, which are the player's
    // nearest rivals.
    for (auto it = data.users_greater.rbegin(); it != data.users_greater.rend() && candidates.size() < size;
         ++it) {
        if (it->score > me.score && !named(it->name)) candidates.push_back(*it);
    }
    for (auto it = data.tops.rbegin(); it != data.tops.rend() && candidates.size() < size; ++it) {
        if (it->score <= me.score) continue;
        auto existing =
            std::find_if(rows.begin(), rows.end(), [&](const ScoreData& r) { return r.name == it->name; });
        // A row already chosen is not added again but takes over the rank from the top list.
        if (existing != rows.end()) {
            existing->rank = it->rank;
        } else if (!HasName(candidates, it->name)) {
            candidates.push_back(*it);
        }
    }
    // A lone neighbour is used only if it is less than 10 points ahead. For a player at 100 with
    // rank 20, a rival at 109 is shown; one at 110 is replaced by a made-up row with score 102 and
    // rank 19, and the emptied stamp makes the next load ask the server. With no candidate nothing
    // is added.
    if (size == 1 && candidates.size() == 1) {
        if (candidates.front().score < me.score + 10) {
            rows.push_back(candidates.front());
        } else {
            rows.push_back(ScoreData{kInventedName, "US", me.score + 2, me.rank - 1});
            deps_.lastTimeLoadData.SetValue("");
        }
    } else {
        rows.insert(rows.end(), candidates.begin(), candidates.end());
    }
    SortByScore(rows);
}

void CloudScoreManager::AddLessScoreThanMeFromTopList(std::vector<ScoreData>& rows, std::size_t size,
                                                      const ScoreData& me) {
    const TopScoreData& data = *currTopScoreData_;
    // The target is a total row count. The top list is used first, then the lower neighbours;
    // equal scores and names already present are skipped.
    const std::size_t target = rows.size() + size;
    for (const auto* list : {&data.tops, &data.users_less}) {
        for (const ScoreData& row : *list) {
            if (rows.size() >= target) break;
            if (row.score < me.score && !HasName(rows, row.name)) rows.push_back(row);
        }
    }
    SortByScore(rows);
}

// Builds up to seven rows and passes them on with the player's index. The rows are copies, so the
// rank repairs below do not reach the cached answer. Without a user row the callback does not run.
void CloudScoreManager::GetListGreaterMeAndLess(const RowsCallback& callback) {
    if (!currTopScoreData_ || !currTopScoreData_->user) {
        Packs::Log::Warning("Rows around the player need a leaderboard answer");
        return;
    }
    const TopScoreData& data = *currTopScoreData_;
    const ScoreData me = *data.user;
    std::vector<ScoreData> rows;
    // Up to rank 7 the first seven top rows are enough. From rank 8 on it is four top rows, one
    // rival above and the player, which leaves one row for below; a shorter top list leaves more.
    if (me.rank < 8) {
        rows.assign(data.tops.begin(), data.tops.begin() + std::min<std::size_t>(7, data.tops.size()));
    } else {
        rows.assign(data.tops.begin(), data.tops.begin() + std::min<std::size_t>(4, data.tops.size()));
        AddGreaterScoreThanMeFromTopList(rows, 1, me);
        rows.push_back(me);
        if (rows.size() < 7) AddLessScoreThanMeFromTopList(rows, 7 - rows.size(), me);
    }
    SortByScore(rows);
    // The index stays 0 when no row bears the player's name or there are no rows.
    int p = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == me.name) {
            p = static_cast<int>(i);
            break;
        }
    }
    // Rows above the player must have a smaller positive rank. With the player at rank 20, the row
    // directly above with rank 0 or 25 becomes 19, while a valid rank 3 stays. The distance grows
    // over kept rows too.
    int k = 1;
    for (int i = p - 1; i >= 0; --i, ++k) {
        if (rows[i].rank <= 0 || rows[i].rank >= me.rank) rows[i].rank = me.rank - k;
    }
    // The mirror case: below a player at rank 20, a first row with rank 18 becomes 21.
    k = 1;
    for (std::size_t i = static_cast<std::size_t>(p) + 1; i < rows.size(); ++i, ++k) {
        if (rows[i].rank <= 0 || rows[i].rank <= me.rank) rows[i].rank = me.rank + k;
    }
    callback(std::move(rows), p);
}

bool CloudScoreManager::IsUpdatingInfo() const {
    return updateInfoTask_ != DownloadManagerHelper::kNoTask && deps_.downloads.IsRunning(updateInfoTask_);
}

void CloudScoreManager::StopUpdateInfoCoroutine() {
    if (updateInfoTask_ != DownloadManagerHelper::kNoTask) deps_.downloads.Stop(updateInfoTask_);
    updateInfoTask_ = DownloadManagerHelper::kNoTask;
}

void CloudScoreManager::UpdateInfo(const std::string& newName, const std::string& countryCode,
                                   DoneCallback doneCallback) {
    // An earlier submission is stopped first, as only one task id is remembered.
    StopUpdateInfoCoroutine();
    Packs::Log::Info("{0}", "Updated IeUpdateUpdateInfo2: " + settings_.urlUpdateInfo + "," + newName + " |" +
                                countryCode);
    const Packs::FormFields fields = {
        {"device_id", DeviceId()}, {"name", newName}, {"country_code", countryCode}};
    updateInfoTask_ = deps_.downloads.PostForm(
        settings_.urlUpdateInfo, fields, settings_.timeoutSeconds,
        [this, newName, countryCode, doneCallback](const Packs::HttpResponse& response) {
            // Cleared before anything else, so IsUpdatingInfo is already false when the done
            // callback runs.
            updateInfoTask_ = DownloadManagerHelper::kNoTask;
            const std::string error = response.connectionError ? response.error
                                      : response.Ok()          ? std::string()
                                                      : "HTTP/1.1 " + std::to_string(response.status);
            if (error.empty()) {
                Packs::Log::Info("{0}", "Name Form upload complete!");
            } else {
                Packs::Log::Info("{0}", "IeUpdateUpdateInfo_Response: " + error);
                Packs::Log::Info("{0}", "Updated InfoERR: " + newName + "," + countryCode + " -> " + error);
                if (doneCallback) doneCallback(false, kUpdateFailedText);
                return;
            }
            // Parsing without exceptions turns bad JSON into a discarded value, and an oversized
            // body becomes null. Neither is an object, so both end as a refusal with an empty
            // message.
            const nlohmann::json reply = response.body.size() <= TopScoreData::kMaxTextBytes
                                             ? nlohmann::json::parse(response.body, nullptr, false)
                                             : nlohmann::json();
            bool accepted = false;
            std::string message;
            if (reply.is_object()) {
                const auto status = reply.find("status");
                // Only a numeric 1 counts as acceptance; the string "1" and true do not.
                accepted = status != reply.end() && status->is_number() && status->get<double>() == 1.0;
                const auto text = reply.find("message");
                if (text != reply.end()) {
                    // A message of another type is shown as its JSON text; the replace handler
                    // keeps invalid UTF-8 from throwing.
                    message = text->is_string() ? text->get<std::string>()
                              : text->is_null()
                                  ? std::string()
                                  : text->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                }
            }
            if (accepted) {
                UpdateNewName(newName);
                // UpdateNewName leaves the country alone, so a changed country calls for a forced
                // fetch.
                if (currTopScoreData_ && currTopScoreData_->user &&
                    currTopScoreData_->user->country != countryCode)
                    LoadTopScoreToday(true);
                Packs::Log::Info("{0}", "Updated urlUpdateInfo: " + newName + "," + countryCode);
                if (doneCallback) doneCallback(true, "");
            } else {
                Packs::Log::Info("Updated urlUpdateInfo: {0},{1} -> {2}", newName, countryCode, message);
                if (doneCallback) doneCallback(false, message);
            }
        });
}

}  // namespace GameComponents
