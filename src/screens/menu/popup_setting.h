#pragma once
// PopupSetting: the settings screen: sound, music and vibration switches (persisted), the themes
// screen, and the progress reset behind a confirmation. The reset dialog scales in over a dimmed
// layer (0.25 s, back out); "Cancel" scales it out (0.25 s, back in) and changes nothing; "Reset"
// scales it out the same way, then clears every level result and reloads the scene.
//
// Each switch row is one button (mouse or keyboard) that flips its value; the switch on it shows
// the value. CheckSoundOn / CheckMusicOn / CheckVibrateOn raise their event only while the value is
// on; they run when the screen opens.

#include <functional>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/button.h"
#include "progress/level_score_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/switch_view.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupSetting : public Packs::Popup {
  public:
    static constexpr float kDialogSeconds = 0.25f;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        LevelScoreStore& levelScoreStore;
        Packs::SavedDataBoolObject& soundOn;
        Packs::SavedDataBoolObject& musicOn;
        Packs::SavedDataBoolObject& vibrateOn;
        std::function<void()> reloadScene;  // required: the reset ends with it
        std::function<void()> openThemes;   // optional
    };

    explicit PopupSetting(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<> soundOnEvent;
    Packs::Event<> musicOnEvent;
    Packs::Event<> vibrateOnEvent;

    void askConfirmResetProgressData();
    void noClickResetProgressData();
    void yesClickResetProgressData();
    void CheckSoundOn();
    void CheckMusicOn();
    void CheckVibrateOn();

    bool ConfirmShowing() const;
    Packs::Node* ConfirmDialog() const { return confirmResetDataPopup_; }
    Packs::Button* RowButton(const char* name) const;

  protected:
    void Awake() override;
    void OnOpen() override;

  private:
    Packs::SwitchView& SwitchRow(Packs::Node& panel, const char* name, float y, Packs::TextKey label,
                                 Packs::SavedDataBoolObject& value);
    void CloseDialog(std::function<void()> then);
    void SetPanelInteractable(bool on);

    Deps deps_;
    Packs::Node* confirmResetDataView_ = nullptr;
    Packs::Node* confirmResetDataPopup_ = nullptr;
    Packs::Node* panel_ = nullptr;
};

}  // namespace GameComponents
