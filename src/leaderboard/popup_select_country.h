#pragma once
// PopupSelectCountry: the country picker. It lists every country (the chosen one first) once the
// leaderboard has an answer; a click selects a line, OK keeps the selection as the player's country,
// closing without OK keeps the old one.

#include <vector>

#include "core/i_text_source.h"
#include "data_manager/saved_data_string_object.h"
#include "engine/scroll_rect.h"
#include "leaderboard/cloud_score_manager.h"
#include "leaderboard/country_config_store.h"
#include "leaderboard/country_item.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupSelectCountry : public Packs::Popup {
  public:
    static constexpr float kLineHeight = 110;

    struct Deps {
        const CloudScoreManager& cloudScoreManager;
        const CountryConfigStore& countryConfigStore;
        Packs::SavedDataStringObject& countryCode;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
    };
    explicit PopupSelectCountry(Deps deps) : deps_(std::move(deps)) {}

    void TriggerClickOK();
    const std::string& CountryCodeTmp() const { return countryCodeTmp_; }
    // Lines shown, in order.
    std::vector<const CountryItem*> ShownLines() const;
    // Clicks the shown line of that code (tests and keyboard); false when none.
    bool ClickCountry(const std::string& code);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    void OnSelect(const CountryData& country);

    Deps deps_;
    std::string countryCodeTmp_;
    Packs::Node* content_ = nullptr;
    Packs::ScrollRect* scrollRect_ = nullptr;
    std::vector<CountryItem*> pool_;
    std::size_t shown_ = 0;
    float scrollElapsed_ = -1;
    float scrollStart_ = 0;
};

}  // namespace GameComponents
