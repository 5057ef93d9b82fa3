/*
 * Sets up the online leaderboard from its config file and builds the popups that show it. The
 * constructor makes the long-lived parts in order of need: reachability and downloads first, then
 * the score client that uses them, then the flag, country and rank stores. BuildScreens later
 * hands these to five popups, whose callbacks open one another through the pointers kept here. The
 * Open methods do nothing until their popup exists, while OnWin and State can work with the client
 * alone.
 */
#include "features/leaderboard/leaderboard_wiring.h"

#include <fstream>
#include <sstream>

#include "config/scene_data.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "engine/rect_transform.h"
#include "leaderboard/popup_info_score_rank_earn.h"
#include "leaderboard/popup_leader_board.h"
#include "leaderboard/popup_select_country.h"
#include "leaderboard/popup_update_my_info.h"
#include "leaderboard/popup_win_game_full.h"

namespace GameComponents {
namespace {

// A missing file and an empty one both give an empty string, so the caller cannot tell them apart.
// Binary mode keeps the bytes as they are on disk.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsLoopbackService(const std::string& url) {
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]", "https://127.0.0.1",
                             "https://localhost", "https://[::1]"}) {
        const std::string prefix = host;
        // The prefix must be the whole text or be followed by a port or a path. So localhost with
        // :8080 after it matches, while a longer host name that merely starts with localhost does
        // not. The comparison is case-sensitive.
        if (url.rfind(prefix, 0) == 0 &&
            (url.size() == prefix.size() || url[prefix.size()] == ':' || url[prefix.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

// The device's reachability, except that a service on this machine is always within reach (the
// device check looks for a network interface other than loopback).
class LeaderboardWiring::ServiceReachability : public Packs::IDevice {
  public:
    ServiceReachability(Packs::IDevice& device, bool loopback) : device_(device), loopback_(loopback) {}
    std::string PersistentDataPath() const override { return device_.PersistentDataPath(); }
    Packs::NetworkReachability InternetReachability() const override {
        // For a loopback service the answer is fixed and the real device is not asked; the other
        // calls in this class go straight through to it.
        return loopback_ ? Packs::NetworkReachability::ReachableViaLocalAreaNetwork
                         : device_.InternetReachability();
    }
    bool OpenUrl(const std::string& url) override { return device_.OpenUrl(url); }
    void SetClipboardText(const std::string& text) override { device_.SetClipboardText(text); }
    std::string GetClipboardText() const override { return device_.GetClipboardText(); }
    Packs::RuntimePlatform Platform() const override { return device_.Platform(); }

  private:
    Packs::IDevice& device_;
    bool loopback_;
};

LeaderboardWiring::LeaderboardWiring(Deps deps) : deps_(std::move(deps)) {
    const SceneData config = SceneData::Load(deps_.rootFolder + "/assets/config/leaderboard.json");
    // An override wins whenever it is present, even if it is empty. Trailing slashes are then
    // stripped, because the default paths below start with one: a service ending in two slashes
    // still joins to /scores/update-info with a single slash.
    std::string service = deps_.serviceOverride ? *deps_.serviceOverride : config.String("service", "");
    while (!service.empty() && service.back() == '/') service.pop_back();
    CloudScoreManager::Settings settings;
    // The placeholders {0} and {1} stay in the setting; nothing is filled in here.
    settings.urlGetTop = service + config.String("urlGetTop", "/scores/top?device_id={0}&score={1}");
    settings.urlUpdateInfo = service + config.String("urlUpdateInfo", "/scores/update-info");
    settings.timeoutSeconds = config.Float("timeoutSeconds", 15);
    updateTimeoutSeconds_ = config.Float("updateTimeoutSeconds", 10);
    // The clamp must come before the cast: a configured -5 becomes 1, whereas casting it directly
    // to an unsigned size would give a huge limit.
    maxNameLength_ = static_cast<std::size_t>(std::max(1, config.Int("maxNameLength", 20)));

    Packs::Platform& platform = deps_.engine.GetPlatform();
    // The loopback test uses the final service text, after the override and the slash trimming.
    // This object and the download helper must exist before the client, which is built from both.
    reachability_ = std::make_unique<ServiceReachability>(platform.Device(), IsLoopbackService(service));
    downloads_ = std::make_unique<DownloadManagerHelper>(platform.Http());
    const LeaderboardValues& lb = deps_.leaderboardValues;
    client_ = std::make_unique<CloudScoreManager>(
        CloudScoreManager::Deps{*downloads_, *reachability_, clock_, deps_.values.winCount, lb.dataCached,
                                lb.lastTimeLoadData, deps_.values.postScoreRank, lb.isLoadingData,
                                lb.uniqueIdPlayerRank},
        settings);

    const std::string assets = deps_.rootFolder + "/assets/";
    flags_ = std::make_unique<CountryFlagStore>(assets + config.String("flags", "flags"), "");
    const std::string countriesPath = assets + config.String("countries", "config/countries.json");
    const std::string countryText = ReadText(countriesPath);
    // An empty list is not fatal: the store is still built from the empty text, and the warning is
    // the one trace of it.
    if (countryText.empty()) Packs::Log::Warning("No Country List: {0}", countriesPath);
    countries_ = std::make_unique<CountryConfigStore>(*flags_, countryText);
    rankUi_ = std::make_unique<UserRankUiStore>(*flags_);
}

LeaderboardWiring::~LeaderboardWiring() = default;

// Creates the five popups under the given node, each switched off before its component is added.
// The pointers are filled in as it goes, so a callback may name a popup created further down: it
// reads the member when it runs, not when it is made.
void LeaderboardWiring::BuildScreens(Packs::Node& screens, const Packs::UiStyle& style,
                                     std::function<void()> nextLevel) {
    Packs::Node& boardNode = screens.CreateChild("PopupLeaderBoard");
    boardNode.AddComponent<Packs::RectTransform>().Stretch();
    boardNode.SetActive(false);
    const LeaderboardValues& lb = deps_.leaderboardValues;
    leaderboard_ = &boardNode.AddComponent<PopupLeaderBoard>(
        PopupLeaderBoard::Deps{*client_, lb.dataCached, lb.isLoadingData, *rankUi_, deps_.texts, style});
    leaderboard_->EditMyInfoEvent.Subscribe([this]() { OpenProfile(); });

    Packs::Node& profileNode = screens.CreateChild("PopupUpdateMyInfo");
    profileNode.AddComponent<Packs::RectTransform>().Stretch();
    profileNode.SetActive(false);
    profile_ = &profileNode.AddComponent<PopupUpdateMyInfo>(PopupUpdateMyInfo::Deps{
        *client_, lb.nickNameGame, lb.countryCode, lb.dataCached, *countries_, *reachability_, deps_.texts,
        style, maxNameLength_, [this]() { OpenCountryPicker(); }});
    // The time limit is not part of the popup's Deps, so it is set on the component after
    // creation, from the value the constructor read.
    profile_->timeOutCallApi_ = static_cast<float>(updateTimeoutSeconds_);

    Packs::Node& pickerNode = screens.CreateChild("PopupSelectCountry");
    pickerNode.AddComponent<Packs::RectTransform>().Stretch();
    pickerNode.SetActive(false);
    picker_ = &pickerNode.AddComponent<PopupSelectCountry>(
        PopupSelectCountry::Deps{*client_, *countries_, lb.countryCode, deps_.texts, style});

    Packs::Node& winNode = screens.CreateChild("PopupWinGameFull");
    winNode.AddComponent<Packs::RectTransform>().Stretch();
    winNode.SetActive(false);
    winFull_ = &winNode.AddComponent<PopupWinGameFull>(PopupWinGameFull::Deps{
        *client_, lb.dataCached, deps_.values.stepEarnPostScore, *rankUi_, deps_.texts, style, [this]() {
            // The score info popup is created last, after this callback is made, hence the check
            // at call time.
            if (scoreInfo_) deps_.popups.ShowPopup(&scoreInfo_->GetNode());
        }});
    // The handler keeps its own copy of nextLevel, because the parameter is gone by the time the
    // button is used. An empty function is allowed and does nothing.
    winFull_->nextLevelEvent.Subscribe([nextLevel]() {
        if (nextLevel) nextLevel();
    });

    Packs::Node& infoNode = screens.CreateChild("PopupInfoScoreRankEarn");
    infoNode.AddComponent<Packs::RectTransform>().Stretch();
    infoNode.SetActive(false);
    scoreInfo_ = &infoNode.AddComponent<PopupInfoScoreRankEarn>(deps_.texts, style);
}

void LeaderboardWiring::OpenWinFull() {
    if (winFull_) deps_.popups.ShowPopup(&winFull_->GetNode());
}

void LeaderboardWiring::OpenLeaderboard() {
    if (!leaderboard_) return;
    // Without an answer the board can only fill from the service: say so when it cannot be reached.
    const bool offline = reachability_->InternetReachability() == Packs::NetworkReachability::NotReachable;
    // The connection message needs both conditions: no answer held and no network. With an earlier
    // answer in hand, being offline still gives the ordinary empty text.
    leaderboard_->SetEmptyText(deps_.texts.Text(!client_->CurrentTopScoreData() && offline
                                                    ? Packs::TextKeys::AskInternetConnect
                                                    : Packs::TextKeys::LeaderboardEmpty));
    // The load is requested even when the check above found no network, and the popup opens
    // without waiting for its result.
    client_->LoadTopScoreToday(true);
    deps_.popups.ShowPopup(&leaderboard_->GetNode());
}

void LeaderboardWiring::OpenProfile() {
    if (profile_) deps_.popups.ShowPopup(&profile_->GetNode());
}

void LeaderboardWiring::OpenCountryPicker() {
    if (picker_) deps_.popups.ShowPopup(&picker_->GetNode());
}

void LeaderboardWiring::OnWin() {
    client_->LoadTopScoreToday(false);
}

nlohmann::json LeaderboardWiring::State() const {
    nlohmann::json state = nlohmann::json::object();
    // Stays null unless the board exists, is showing and has a row for the player, so the state
    // can be read before the screens are built.
    const MyRankView* mine = leaderboard_ && leaderboard_->Showing() ? leaderboard_->ShownMyRank() : nullptr;
    const auto& answer = client_->CurrentTopScoreData();
    int rank = 0;
    if (mine) {
        // The row on screen takes priority over the client's answer: if the row says 12 and the
        // answer 15, the state reports 12.
        rank = mine->Row().rank;
    } else if (answer && answer->user) {
        // With no row shown, the rank comes from the client's current answer. If that has no user
        // either, rank stays 0, which here means unknown.
        rank = answer->user->rank;
    }
    state["rank"] = rank;
    state["shown"] = mine != nullptr;
    // The name comes from the answer even when the rank came from the row. Without a user it is a
    // JSON null, not an empty string, so the key is present either way.
    state["name"] = answer && answer->user ? nlohmann::json(answer->user->name) : nlohmann::json();
    return state;
}

}  // namespace GameComponents
