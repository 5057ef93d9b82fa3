#pragma once
// CloudScoreManager: the client of the score service. It identifies the device with a random id,
// sends the player's rank point total while asking for the top lists and the neighbours (at most
// once a calendar day unless asked to fetch again), keeps the answer in memory and in the persisted
// JSON cache `dataCached`, merges later local gains into that answer, builds the short list of rows
// around the player for the win screen, and sends the player's name and country.
//
// Requests run on the DownloadManagerHelper; their completions arrive on the main thread.

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/i_calendar_clock.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/i_device.h"
#include "game_view/i_cloud_score_manager.h"
#include "leaderboard/download_manager_helper.h"
#include "leaderboard/score_data.h"

namespace GameComponents {

class CloudScoreManager : public ICloudScoreManager {
  public:
    static constexpr const char* DeviceIdGenConst =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@.";
    static constexpr std::size_t kDeviceIdLength = 32;
    static constexpr std::size_t kMinKeptDeviceIdLength = 6;
    static constexpr int minWinCountToShowLeaderboard = 4;
    static constexpr const char* kInventedName = "PlayerDrifter";
    static constexpr const char* kUpdateFailedText = "Some thing wrong. Please try again later!";

    struct Deps {
        DownloadManagerHelper& downloads;
        const Packs::IDevice& device;        // network reachability
        const Packs::ICalendarClock& clock;  // local date of the day key
        Packs::SavedDataIntObject& winCount;
        Packs::SavedDataStringObject& dataCached;
        Packs::SavedDataStringObject& lastTimeLoadData;
        Packs::SavedDataIntObject& postedScore;
        Packs::SavedDataBoolObject& IsLoadingData;
        Packs::SavedDataStringObject& UniqueIdPlayerRank;
    };
    struct Settings {
        std::string urlGetTop;  // holds "{0}" (device id) and "{1}" (score)
        std::string urlUpdateInfo;
        double timeoutSeconds = 15;
    };

    using RowsCallback = std::function<void(std::vector<ScoreData> rows, int myPosition)>;
    using DoneCallback = std::function<void(bool ok, const std::string& message)>;

    CloudScoreManager(Deps deps, Settings settings, unsigned randomSeed = std::random_device{}());

    // The device id, made (32 characters of DeviceIdGenConst) and stored when the stored one is
    // shorter than 6 characters.
    std::string DeviceId();
    void LoadTopScoreToday(bool isForceFetchNewFromServer);
    const std::optional<TopScoreData>& CurrentTopScoreData() const { return currTopScoreData_; }
    void ForceGetNewDataLaterIfMeIsNo1();
    // Needs a current answer with a user row; otherwise it logs and does not call back.
    void GetListGreaterMeAndLess(const RowsCallback& callback);
    void UpdateInfo(const std::string& newName, const std::string& countryCode, DoneCallback doneCallback);
    void StopUpdateInfoCoroutine();
    bool IsUpdatingInfo() const;

    std::size_t CachedTopCount() const override {
        return currTopScoreData_ ? currTopScoreData_->tops.size() : 0;
    }

    // "dd.MM.yyyy" of the clock's local date.
    std::string KeySaveCachedToday() const;
    static std::string DayKey(const Packs::DateTime& date);

    const Settings& GetSettings() const { return settings_; }

  private:
    using AnswerCallback = std::function<void(TopScoreData*)>;

    void GetTopScore(AnswerCallback done);
    void UpdateMyRank(TopScoreData* topScoreData, bool isGetDataFromCloud);
    void UpdateMeInListTops(std::vector<ScoreData>& list, ScoreData& me);
    static void CalculateUserGreaterAndLessRanks(TopScoreData& data);
    void CacheDataToLocal(const TopScoreData& data);
    void UpdateNewName(const std::string& newName);
    void AddGreaterScoreThanMeFromTopList(std::vector<ScoreData>& rows, std::size_t size,
                                          const ScoreData& me);
    void AddLessScoreThanMeFromTopList(std::vector<ScoreData>& rows, std::size_t size, const ScoreData& me);
    std::string TopUrl();

    Deps deps_;
    Settings settings_;
    std::mt19937 random_;
    std::optional<TopScoreData> currTopScoreData_;
    DownloadManagerHelper::TaskId updateInfoTask_ = DownloadManagerHelper::kNoTask;
};

}  // namespace GameComponents
