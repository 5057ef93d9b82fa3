/*
 * At start, a prompt is shown from the answer an earlier run stored, and only then is the server
 * perhaps asked again. The request runs as a task across frames and its result goes only to the
 * preferences, so a fresh answer has no visible effect until a later Start. FetchNewDataFromApi
 * holds the gates of wins, network and date; GetApi checks none of them. A failed connection or an
 * unparsable reply stores nothing, not even the date, so the next start may ask again.
 */
#include "app/move_to_new_version.h"

#include <cstdio>

#include "core/log.h"

namespace Packs {

MoveToNewVersion::MoveToNewVersion(Deps deps) : deps_(std::move(deps)) {
    // A caller can pass an empty function in place of the member default, and calling that would
    // throw std::bad_function_call.
    if (!deps_.now) deps_.now = [] { return DateTime::Now(); };
}

std::string MoveToNewVersion::URL() const {
    const bool android = deps_.device.Platform() == RuntimePlatform::Android;
    return baseUrl + appIdName + "&os=" + (android ? "android" : "iOS");
}

void MoveToNewVersion::Start() {
    const std::optional<MoveNewVersion> cached = DataCached();
    if (cached && cached->is_force_update) {
        std::unique_ptr<Node> copy = deps_.popupPrefab.Clone();
        Node& node = deps_.parentTF.AddChild(std::move(copy));
        prompt_ = node.GetComponent<PopupAskToNewVersion>();
        if (prompt_ != nullptr) {
            prompt_->Setup(*cached);
            // Setup has already run here, so the prompt has its version and close-button state
            // before it becomes visible.
            if (!prompt_->Showing()) node.SetActive(true);
        } else {
            Log::Error("Cannot Find Popup{0}", "PopupAskToNewVersion");
        }
    }
    FetchNewDataFromApi();
}

void MoveToNewVersion::FetchNewDataFromApi() {
    // Without a counter the gate is open; with one, 19 wins stop here and 20 pass.
    if (deps_.winCount != nullptr && deps_.winCount->Value() < kMinWinCount) return;
    if (deps_.device.InternetReachability() == NetworkReachability::NotReachable) return;
    const std::optional<DateTime> last = LastDateGet();
    // A missing or unreadable date starts the waiting period today instead of fetching at once.
    if (!last) {
        SaveDateDataGetApi(deps_.now());
        return;
    }
    // The stored day reads back as midnight while now keeps its time: a date saved on 03/10 at any
    // hour lets the fetch through from 03/13 00:00.
    if (*last <= deps_.now().AddDays(-kDaysBetweenFetches)) GetApi();
}

void MoveToNewVersion::GetApi() {
    StartTask(ProcessRequest(URL()));
}

// The coroutine's frame owns its copy of uri; a reference to the temporary from URL() would dangle
// once GetApi's call expression ends.
Task MoveToNewVersion::ProcessRequest(std::string uri) {
    std::shared_ptr<HttpRequest> request = HttpRequest::Get(deps_.http, uri, requestTimeoutSeconds);
    // A loop rather than Until(lambda holding the request): GCC 12 destroys such an awaiter twice,
    // which drops the request's last reference while the task still uses it.
    while (!request->isDone) co_await NextFrame();
    if (request->response.connectionError) {
        Log::Warning("{0}", request->response.error);
        co_return;
    }
    // Any reply reaches the parser; what does not parse is dropped.
    if (std::optional<MoveNewVersionData> reply = MoveNewVersionData::Parse(request->response.body))
        SaveData(reply->data);
}

void MoveToNewVersion::SaveData(const std::optional<MoveNewVersion>& version) {
    // One address of at least 5 characters is enough to name an app. Otherwise an empty text
    // replaces the former answer, which ends a forced prompt stored earlier, and the date still
    // advances.
    const bool named = version && (version->android_url.size() >= 5 || version->ios_url.size() >= 5);
    deps_.prefs.SetString(keyPlayPrefSave, named ? version->ToJson() : std::string());
    SaveDateDataGetApi(deps_.now());
}

void MoveToNewVersion::SaveDateDataGetApi(const DateTime& dateTime) {
    deps_.prefs.SetString(keyPlayPrefSaveDate, FormatDate(dateTime));
}

std::optional<DateTime> MoveToNewVersion::LastDateGet() const {
    const std::string text = deps_.prefs.GetString(keyPlayPrefSaveDate, "");
    if (text.find('/') == std::string::npos) return std::nullopt;
    return ParseDate(text);
}

std::optional<MoveNewVersion> MoveToNewVersion::DataCached() const {
    const std::string text = deps_.prefs.GetString(keyPlayPrefSave, "");
    if (text.find("url") == std::string::npos) return std::nullopt;
    return MoveNewVersion::Parse(text);
}

std::string MoveToNewVersion::FormatDate(const DateTime& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.Month(), date.Day(), date.Year());
    return buffer;
}

std::optional<DateTime> MoveToNewVersion::ParseDate(const std::string& text) {
    std::size_t i = 0;
    // Reads at most maxDigits from i onwards and moves i past them. The cap keeps out from
    // overflowing and leaves surplus digits to fail the next check: of "123/" it takes 12, and
    // slash then meets the 3.
    auto number = [&](std::size_t minDigits, std::size_t maxDigits, int& out) {
        std::size_t digits = 0;
        out = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < maxDigits) {
            out = out * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        return digits >= minDigits;
    };
    auto slash = [&] {
        if (i < text.size() && text[i] == '/') {
            ++i;
            return true;
        }
        return false;
    };
    int month = 0, day = 0, year = 0;
    // Short-circuit evaluation keeps the reading order, each piece starting where the last left i.
    // "3/7/2024 10:15" gives 3, 7 and 2024 and stops at the space.
    if (!number(1, 2, month) || !slash() || !number(1, 2, day) || !slash() || !number(4, 4, year))
        return std::nullopt;
    if (i < text.size() && text[i] != ' ') return std::nullopt;  // only a time may follow
    // The day gets only a lower bound, because its upper limit depends on the month and the leap
    // year; comparing the built date with the input settles that.
    if (month < 1 || month > 12 || day < 1 || year < 1) return std::nullopt;
    const DateTime date = DateTime::From(year, month, day);
    if (date.Month() != month || date.Day() != day) return std::nullopt;  // 02/30 rolls over: refused
    return date;
}

}  // namespace Packs
