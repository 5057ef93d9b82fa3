#pragma once
// PopupUpdateMyInfo: the profile screen: the player's name in a text field and their country (which
// opens the picker). Update sends both to the score service and closes on success; an unchanged
// name and country close at once; a request without an answer within timeOutCallApi_ seconds is
// dropped and the screen stays open.

#include <functional>
#include <string>

#include "core/i_text_source.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/i_device.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/country_config_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/text_field.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupUpdateMyInfo : public Packs::Popup {
  public:
    static constexpr std::size_t kMaxSentName = 32;
    static constexpr std::size_t kCutName = 31;

    struct Deps {
        CloudScoreManager& cloudScoreManager;
        Packs::SavedDataStringObject& nickNameGame;
        Packs::SavedDataStringObject& countryCode;
        Packs::SavedDataStringObject& dataRankCached;
        const CountryConfigStore& configStore;
        const Packs::IDevice& device;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        std::size_t maxNameLength;                // what the text field takes
        std::function<void()> openCountryPicker;  // optional
    };
    explicit PopupUpdateMyInfo(Deps deps) : deps_(std::move(deps)) {}

    float timeOutCallApi_ = 10;

    Packs::Event<const std::string&> countryNameEvent;
    Packs::Event<> AskEnterNameEvent;
    Packs::Event<bool> allowClickUpdateEvent;
    Packs::Event<> AskInternetConnect;
    Packs::Event<const std::string&> updateInfoErrorEvent;

    void TriggerClickUpdate();
    Packs::TextField& InputField() { return *inputFieldName_; }
    bool IsUpdateInfoNow() const { return isUpdateInfoNow; }
    bool LoadingShown() const;
    bool UpdateAllowed() const { return updateAllowed_; }
    const std::string& MessageShown() const { return message_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    void ApplyCache();
    void ShowCountry();
    void AllowUpdate(bool allow);
    void ShowLoading(bool show);
    void ShowMessage(const std::string& text);

    Deps deps_;
    Packs::TextField* inputFieldName_ = nullptr;
    Packs::Node* loadingView_ = nullptr;
    Packs::Text* countryName_ = nullptr;
    Packs::Image* countryFlag_ = nullptr;
    Packs::Text* messageText_ = nullptr;
    Packs::Button* updateButton_ = nullptr;
    bool isUpdateInfoNow = false;
    float timeCallUpdateWait = 0;
    bool updateAllowed_ = true;
    std::string message_;
    Packs::Subscription cacheSub_;
    Packs::Subscription countrySub_;
};

}  // namespace GameComponents
