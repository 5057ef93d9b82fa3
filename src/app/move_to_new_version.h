#pragma once
// MoveToNewVersion: asks the configuration server, at most once every three days and only for
// players with at least 20 wins, whether the game has moved to a new app, and keeps the answer in
// the stored preferences. When a kept answer asks for a forced update, the next start shows the
// new-app prompt (PopupAskToNewVersion) under parentTF.
//
// Stored preferences: "MoveNewVersion" (the JSON of the last answer, or "" when it named no new
// app) and "MoveNewVersionDate" (the day of the last fetch, "MM/dd/yyyy"). The first eligible start
// only stores the date; later starts fetch once three calendar days have passed since that day.

#include <functional>
#include <optional>
#include <string>

#include "app/move_new_version.h"
#include "app/move_new_version_data.h"
#include "app/popup_ask_to_new_version.h"
#include "core/date_time.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "engine/i_device.h"
#include "engine/i_http.h"
#include "engine/i_prefs.h"
#include "engine/task.h"

namespace Packs {

class MoveToNewVersion : public Component {
  public:
    static constexpr const char* keyPlayPrefSave = "MoveNewVersion";
    static constexpr const char* keyPlayPrefSaveDate = "MoveNewVersionDate";
    static constexpr int kMinWinCount = 20;
    static constexpr int kDaysBetweenFetches = 3;

    struct Deps {
        IPrefs& prefs;
        IHttp& http;
        IDevice& device;
        Node& parentTF;           // where the prompt goes
        const Node& popupPrefab;  // template carrying a PopupAskToNewVersion
        std::function<DateTime()> now = [] { return DateTime::Now(); };  // local date and time
        SavedDataIntObject* winCount = nullptr;                          // optional: no win gate without
    };
    explicit MoveToNewVersion(Deps deps);

    std::string baseUrl = "http://127.0.0.1:8787/app/config?name=";
    std::string appIdName = "PIPEWORK";
    double requestTimeoutSeconds = 10;

    // baseUrl + appIdName + "&os=" + "android" on Android, else "iOS".
    std::string URL() const;

    void FetchNewDataFromApi();
    void GetApi();
    Task ProcessRequest(std::string uri);
    void SaveData(const std::optional<MoveNewVersion>& version);
    void SaveDateDataGetApi(const DateTime& dateTime);
    // The stored fetch day (midnight), or nothing when none is stored or it cannot be read.
    std::optional<DateTime> LastDateGet() const;
    // The stored answer, or nothing when the stored text has no "url" or cannot be read.
    std::optional<MoveNewVersion> DataCached() const;

    // The prompt shown at this start, or nullptr.
    PopupAskToNewVersion* Prompt() const { return prompt_; }

    // "MM/dd/yyyy" of the date; the reading accepts one or two digits for month and day and
    // ignores a time after the date.
    static std::string FormatDate(const DateTime& date);
    static std::optional<DateTime> ParseDate(const std::string& text);

  protected:
    void Start() override;

  private:
    Deps deps_;
    PopupAskToNewVersion* prompt_ = nullptr;
};

}  // namespace Packs
