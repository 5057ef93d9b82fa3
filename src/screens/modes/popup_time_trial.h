#pragma once
// PopupTimeTrial: the time-trial choices: three pack lengths (short 30 s, medium 60 s, long 120 s a
// board), five square board sizes each. A choice loads its pack (the loading indicator shows the
// first time) and starts a run, closing the screen; when every board of that size is already won a
// notice says so and nothing starts.

#include <string>
#include <vector>

#include "core/color.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/button.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "progress/time_trial_options.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupTimeTrial : public Packs::Popup {
  public:
    struct Deps {
        TimeTrialOptions& options;
        GameViewInstance& gameViewInstance;
        const Packs::ITextSource& texts;
        Packs::SavedDataBoolObject& IsLoadingDataPack;
        Packs::UiStyle style;
        Packs::Color packColor;
    };
    explicit PopupTimeTrial(Deps deps) : deps_(std::move(deps)) {}

    void Open() override;
    // Option 1 to 5 of a length, as its button does.
    void Choose(TimeTrialLength length, int optionNumber);
    bool LoadingShown() const;
    bool CompleteNoticeShown() const;
    const std::vector<Packs::Button*>& OptionButtons() const { return buttons_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    Deps deps_;
    Packs::Node* loadingView_ = nullptr;
    Packs::Node* completeNotice_ = nullptr;
    void Layout(bool wide);
    std::vector<Packs::Button*> buttons_;
    std::vector<Packs::Node*> labels_;
    bool wide_ = false;
    Packs::Subscription loading_;
    Packs::Subscription complete_;
    Packs::Subscription close_;
};

}  // namespace GameComponents
