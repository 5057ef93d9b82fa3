/*
 * Lets the player edit name and country and sends them to the score service, with one request at a
 * time guarded by isUpdateInfoNow. On enable the screen loads the cached answer into the saved
 * values and from there into its widgets, and it repeats this when the cache changes.
 * TriggerClickUpdate checks the input, locks the button and starts the request; the answer's
 * callback or the timeout in Update unlocks it. Messages reach the label through the events that
 * Awake subscribes to, so outside listeners hear the same events.
 */
#include "leaderboard/popup_update_my_info.h"

#include "core/text_keys.h"
#include "engine/node.h"

namespace GameComponents {
namespace {

// Strips blanks at both ends and keeps those inside: " Ann \n" has its first other character at 1
// and its last at 3, so 3 - 1 + 1 = 3 characters remain. A text of blanks alone must return early,
// as substr throws when it starts at npos.
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const std::size_t begin = s.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(blanks) - begin + 1);
}

// The first `count` characters (code points) of a UTF-8 text.
std::string FirstCharacters(const std::string& s, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The cut falls on
        // the first byte of the next character, so none is split: with count 1, a two-byte letter
        // followed by "a" returns both bytes of the letter.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}

}  // namespace

void PopupUpdateMyInfo::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.6f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {940, 1100});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -80}, {860, 110},
                            deps_.texts.Text(Packs::TextKeys::ProfileTitle), 72, style.text);
    Packs::UiBuilder::Label(panel, "NameLabel", top, {0, -200}, {820, 70},
                            deps_.texts.Text(Packs::TextKeys::ProfileNameLabel), 44, style.text,
                            Packs::TextAlign::MiddleLeft);
    Packs::Node& field = Packs::UiBuilder::Rect(panel, "NameField", top, {0, -300}, {820, 110});
    Packs::UiBuilder::Panel(field, Packs::Color::FromHex(0x0E1118), 20);
    auto& label = Packs::UiBuilder::Label(field, "Text", {0.5f, 0.5f}, {0, 0}, {780, 100}, "", 54, style.text,
                                          Packs::TextAlign::MiddleLeft);
    inputFieldName_ =
        &field.AddComponent<Packs::TextField>(Packs::TextField::Deps{label, deps_.maxNameLength});
    Packs::UiBuilder::Label(panel, "CountryLabel", top, {0, -420}, {820, 70},
                            deps_.texts.Text(Packs::TextKeys::ProfileCountryLabel), 44, style.text,
                            Packs::TextAlign::MiddleLeft);
    auto& country =
        Packs::UiBuilder::MakeButton(panel, "Country", top, {0, -530}, {820, 120}, "", style, [this]() {
            if (deps_.openCountryPicker) deps_.openCountryPicker();
        });
    countryName_ = Packs::UiBuilder::ButtonLabel(country);
    Packs::Node& flag = Packs::UiBuilder::Rect(country.GetNode(), "Flag", {0, 0.5f}, {40, 0}, {80, 56});
    countryFlag_ = &flag.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color::White());
    // The flag lies on top of the country button; as a raycast target it would take the clicks
    // meant for the button.
    countryFlag_->SetRaycastTarget(false);
    messageText_ = &Packs::UiBuilder::Label(panel, "Message", top, {0, -680}, {820, 120}, "", 42,
                                            Packs::Color::FromHex(0xFF8A7A));
    messageText_->SetWrap(true);
    updateButton_ = &Packs::UiBuilder::MakeButton(panel, "Update", top, {-210, -900}, {380, 130},
                                                  deps_.texts.Text(Packs::TextKeys::ButtonUpdate), style,
                                                  [this]() { TriggerClickUpdate(); });
    Packs::UiBuilder::MakeButton(panel, "Close", top, {210, -900}, {380, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonClose), style,
                                 [this]() { Close(); });
    Packs::Node& loading = Packs::UiBuilder::Rect(panel, "Loading", {0.5f, 0.5f}, {0, 0}, {600, 160});
    Packs::UiBuilder::Panel(loading, Packs::Color::FromHex(0x000000, 0.8f), 30);
    Packs::UiBuilder::Label(loading, "Text", {0.5f, 0.5f}, {0, 0}, {560, 140},
                            deps_.texts.Text(Packs::TextKeys::LeaderboardLoading), 56, style.text);
    loadingView_ = &loading;
    // Hidden until a request starts; it is created last in the panel, after the widgets it covers.
    loading.SetActive(false);

    AskEnterNameEvent.Subscribe([this]() { ShowMessage(deps_.texts.Text(Packs::TextKeys::AskEnterName)); });
    AskInternetConnect.Subscribe(
        [this]() { ShowMessage(deps_.texts.Text(Packs::TextKeys::AskInternetConnect)); });
    updateInfoErrorEvent.Subscribe([this](const std::string& m) { ShowMessage(m); });
}

// Brings the screen back to idle at each opening: button enabled, no loading view, no message, no
// request being timed. The country subscription comes after ApplyCache, so a country written there
// does not also trigger this screen's own handler.
void PopupUpdateMyInfo::OnEnable() {
    Popup::OnEnable();
    cacheSub_ = deps_.dataRankCached.OnDataChanged.Scoped([this](const std::string&) { ApplyCache(); });
    ApplyCache();
    AllowUpdate(true);
    ShowLoading(false);
    ShowMessage("");
    isUpdateInfoNow = false;
    countrySub_ = deps_.countryCode.OnDataChanged.Scoped([this](const std::string&) { ShowCountry(); });
    ShowCountry();
}

void PopupUpdateMyInfo::OnDisable() {
    // Assigning an empty subscription drops the old one, so cache and country changes do not touch
    // the widgets while the screen is closed.
    cacheSub_ = {};
    countrySub_ = {};
    Popup::OnDisable();
}

// The service's answer wins over the saved name and country. Values are written only when they
// differ, which spares the listeners needless change events. Without an answer or a user in it,
// the saved values are shown unchanged. The text field is refilled in either case, so a cache
// change replaces text that was typed but not yet submitted.
void PopupUpdateMyInfo::ApplyCache() {
    const auto& answer = deps_.cloudScoreManager.CurrentTopScoreData();
    if (answer && answer->user) {
        if (deps_.nickNameGame.Value() != answer->user->name) deps_.nickNameGame.SetValue(answer->user->name);
        // The country is taken through the config store, so the saved code has the store's
        // spelling; an empty result leaves the saved country alone.
        const std::string code = deps_.configStore.GetCountryData(answer->user->country).code;
        if (!code.empty() && deps_.countryCode.Value() != code) deps_.countryCode.SetValue(code);
    }
    ShowCountry();
    if (inputFieldName_) inputFieldName_->SetText(deps_.nickNameGame.Value());
}

void PopupUpdateMyInfo::ShowCountry() {
    const CountryData country = deps_.configStore.GetCountryData(deps_.countryCode.Value());
    countryNameEvent.Raise(country.name);
    if (countryName_) countryName_->SetText(country.name);
    if (countryFlag_) {
        // A country without a flag picture gets a plain coloured rectangle. With a picture the
        // tint goes back to white, otherwise the colour of an earlier country without a flag would
        // remain.
        countryFlag_->SetShape(country.flag.empty() ? Packs::Shape::Rect()
                                                    : Packs::Shape::Picture(country.flag));
        countryFlag_->SetColor(country.flag.empty() ? Packs::Color::FromHex(0x59607A)
                                                    : Packs::Color::White());
    }
}

// Keeps the flag, the event and the button's look in step. It does not block TriggerClickUpdate
// itself; isUpdateInfoNow does that.
void PopupUpdateMyInfo::AllowUpdate(bool allow) {
    updateAllowed_ = allow;
    allowClickUpdateEvent.Raise(allow);
    if (updateButton_) Packs::UiBuilder::SetButtonEnabled(*updateButton_, allow, deps_.style);
}

void PopupUpdateMyInfo::ShowLoading(bool show) {
    if (loadingView_) loadingView_->SetActive(show);
}

bool PopupUpdateMyInfo::LoadingShown() const {
    return loadingView_ && loadingView_->ActiveSelf();
}

void PopupUpdateMyInfo::ShowMessage(const std::string& text) {
    message_ = text;
    if (messageText_) messageText_->SetText(text);
}

void PopupUpdateMyInfo::TriggerClickUpdate() {
    if (isUpdateInfoNow) return;
    std::string name = Trim(inputFieldName_->GetText());
    // Saved before the checks below, so the typed name is kept even when the device turns out to
    // be offline.
    deps_.nickNameGame.SetValue(name);
    if (name.empty()) {
        AskEnterNameEvent.Raise();
        return;
    }
    // The limit and the cut differ by one: a length of 32 is sent whole, while 33 is cut to 31
    // characters. The shortened name is saved again so that the saved and the sent name agree.
    if (Packs::TextField::Length(name) > kMaxSentName) {
        name = FirstCharacters(name, kCutName);
        deps_.nickNameGame.SetValue(name);
    }
    const auto& answer = deps_.cloudScoreManager.CurrentTopScoreData();
    const std::string country = deps_.countryCode.Value();
    // Compares with the service's answer and not with the saved name, which was overwritten a few
    // lines above. It comes before the network check, so an unchanged profile closes offline too.
    if (answer && answer->user && name == answer->user->name && country == answer->user->country) {
        Close();
        return;
    }
    if (deps_.device.InternetReachability() == Packs::NetworkReachability::NotReachable) {
        AskInternetConnect.Raise();
        return;
    }
    // The whole waiting state is set before the call. If the callback ran inside UpdateInfo,
    // setting it afterwards would leave the screen locked with no request running.
    AllowUpdate(false);
    ShowLoading(true);
    ShowMessage("");
    timeCallUpdateWait = 0;
    isUpdateInfoNow = true;
    deps_.cloudScoreManager.UpdateInfo(name, country, [this](bool ok, const std::string& message) {
        isUpdateInfoNow = false;
        ShowLoading(false);
        AllowUpdate(true);
        if (ok) {
            Close();
        } else {
            // A failure without a text of its own gets the general one; the screen stays open so
            // the player can try again.
            updateInfoErrorEvent.Raise(message.empty() ? deps_.texts.Text(Packs::TextKeys::UpdateInfoFailed)
                                                       : message);
        }
    });
}

void PopupUpdateMyInfo::Update(float deltaTime) {
    if (!isUpdateInfoNow) return;
    timeCallUpdateWait += deltaTime;
    // The wait has to exceed the limit: with the default of 10 and steps of 0.5 seconds it ends at
    // 10.5. The request is stopped first, then the same three resets as in the callback make the
    // button usable again.
    if (timeCallUpdateWait > timeOutCallApi_) {
        deps_.cloudScoreManager.StopUpdateInfoCoroutine();
        isUpdateInfoNow = false;
        ShowLoading(false);
        AllowUpdate(true);
    }
}

}  // namespace GameComponents
