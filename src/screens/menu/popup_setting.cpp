/*
 * Builds the settings popup: three switch rows bound to stored flags, buttons for themes, reset
 * and close, and a confirmation layer that stays hidden until reset is pressed. Showing the dialog
 * locks the panel's buttons. Closing it shrinks the dialog first, then hides the layer, unlocks
 * the panel and runs the follow-up, which after a confirmed reset clears the level scores and
 * reloads the scene. OnOpen restores the state without a dialog and raises an event for each flag
 * that is on.
 */
#include "screens/menu/popup_setting.h"

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/tweens.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

constexpr float kPanelWidth = 900;
constexpr float kRowHeight = 120;
// Fits the shortest canvas (1080 units high in landscape windows) with a margin.
constexpr float kPanelHeight = 1020;

}  // namespace

// Builds one row and binds its switch to the given value. The node name is also the key by which
// RowButton finds the row.
Packs::SwitchView& PopupSetting::SwitchRow(Packs::Node& panel, const char* name, float y,
                                           Packs::TextKey label, Packs::SavedDataBoolObject& value) {
    const Packs::UiStyle& s = deps_.style;
    Packs::Node& row = Packs::UiBuilder::Rect(panel, name, {0.5f, 1.0f}, {0, y},
                                              {kPanelWidth - 2 * s.spacing * 2, kRowHeight});
    Packs::UiBuilder::Panel(row, s.panelRaised, s.cornerRadius);
    Packs::UiBuilder::Label(row, "Label", {0.0f, 0.5f}, {s.spacing, 0}, {480, kRowHeight},
                            deps_.texts.Text(label), s.bodySize, s.text, Packs::TextAlign::MiddleLeft);
    // The switch: a track and a knob; it only shows the value (the row's button flips it).
    Packs::Node& track = Packs::UiBuilder::Rect(row, "Switch", {1.0f, 0.5f}, {-s.spacing, 0}, {150, 76});
    auto& trackImage = Packs::UiBuilder::Panel(track, s.switchOff.WithAlpha(0.5f), 38);
    // Neither the track nor the knob is a raycast target, so a press on the switch reaches the
    // row's button behind it.
    trackImage.SetRaycastTarget(false);
    // At 37 from the centre the knob's edge is at 37 + 32 = 69 of the track's 75, leaving a rim of
    // 6 units. The start position equals PosLeft, the off side.
    Packs::Node& knob = Packs::UiBuilder::Rect(track, "Knob", {0.5f, 0.5f}, {-37, 0}, {64, 64});
    auto& knobImage = knob.AddComponent<Packs::Image>(Packs::Shape::Circle(), s.switchOff);
    knobImage.SetRaycastTarget(false);
    // Configured before it first shows the value.
    track.SetActive(false);
    auto& view = track.AddComponent<Packs::SwitchView>(Packs::SwitchView::Deps{value, knobImage});
    view.PosLeft = {-37, 0};
    view.PosRight = {37, 0};
    view.bgColorOff = s.switchOff;
    view.bgColorOn = s.switchOn;
    track.SetActive(true);
    auto& button = row.AddComponent<Packs::Button>();
    // The captured reference relies on the view living as long as the button; the view sits on the
    // track, a child of the button's own row.
    button.onClick.Subscribe([&view]() { view.TriggerSwitch(); });
    return view;
}

void PopupSetting::Awake() {
    // Only logged: the popup still works, and a confirmed reset then clears the scores without a
    // reload.
    if (!deps_.reloadScene) Packs::Log::Error("Settings Lack The Scene Reload");
    Packs::Node& root = GetNode();
    const Packs::UiStyle& s = deps_.style;
    const Packs::ITextSource& t = deps_.texts;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, s.dim, 0);
    panel_ = &Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
    Packs::UiBuilder::Panel(*panel_, s.panel.WithAlpha(1.0f), s.panelCornerRadius);
    bgPopup = panel_;
    Packs::Node& panel = *panel_;
    const Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -s.spacing}, {kPanelWidth - 120, 100},
                            t.Text(Packs::TextKeys::SettingsTitle), s.titleSize - 8, s.text);
    const float first = -150;
    // Top edges below the panel's top come out at -150, -290 and -430 for the rows, -580 for
    // Themes and -720 for Reset. Of the height of 1020 that leaves 300 units for Reset, Close and
    // their margins, so another row needs new numbers.
    const float step = kRowHeight + 20;
    SwitchRow(panel, "Sound", first, Packs::TextKeys::SettingSound, deps_.soundOn);
    SwitchRow(panel, "Music", first - step, Packs::TextKeys::SettingMusic, deps_.musicOn);
    SwitchRow(panel, "Vibration", first - 2 * step, Packs::TextKeys::SettingVibration, deps_.vibrateOn);
    const Vector2 wide{kPanelWidth - 2 * s.spacing * 2, s.buttonHeight - 10};
    Packs::UiBuilder::MakeButton(panel, "Themes", top, {0, first - 3 * step - 10}, wide,
                                 t.Text(Packs::TextKeys::MenuThemes), s, [this]() {
                                     if (deps_.openThemes) deps_.openThemes();
                                 });
    Packs::Button& reset = Packs::UiBuilder::MakeButton(panel, "Reset", top, {0, first - 4 * step - 10}, wide,
                                                        t.Text(Packs::TextKeys::ButtonResetProgress), s,
                                                        [this]() { askConfirmResetProgressData(); });
    if (auto* image = reset.GetNode().GetComponent<Packs::Image>())
        image->SetColor(s.danger.WithAlpha(0.85f));
    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, s.spacing}, {360, s.buttonHeight - 20},
                                 t.Text(Packs::TextKeys::ButtonClose), s, [this]() { Close(); });

    // The confirmation: its own dimmed layer over the settings, and the dialog panel.
    confirmResetDataView_ = &Packs::UiBuilder::Fill(root, "ConfirmReset");
    Packs::UiBuilder::Panel(*confirmResetDataView_, s.dim, 0);
    confirmResetDataPopup_ =
        &Packs::UiBuilder::Rect(*confirmResetDataView_, "Dialog", {0.5f, 0.5f}, {0, 0}, {820, 600});
    Packs::Node& dialog = *confirmResetDataPopup_;
    Packs::UiBuilder::Panel(dialog, s.panel.WithAlpha(1.0f), s.panelCornerRadius);
    Packs::UiBuilder::Label(dialog, "Title", top, {0, -s.spacing * 1.5f}, {740, 100},
                            t.Text(Packs::TextKeys::ResetConfirmTitle), s.headingSize + 4, s.text);
    Packs::UiBuilder::Label(dialog, "Message", top, {0, -160}, {720, 200},
                            t.Text(Packs::TextKeys::ResetConfirmMessage), s.bodySize - 4, s.textMuted);
    Packs::UiBuilder::MakeButton(dialog, "Cancel", {0.5f, 0.0f}, {-190, s.spacing * 1.5f},
                                 {340, s.buttonHeight - 10}, t.Text(Packs::TextKeys::ButtonCancel), s,
                                 [this]() { noClickResetProgressData(); });
    Packs::Button& yes = Packs::UiBuilder::MakeButton(
        dialog, "ConfirmReset", {0.5f, 0.0f}, {190, s.spacing * 1.5f}, {340, s.buttonHeight - 10},
        t.Text(Packs::TextKeys::ButtonReset), s, [this]() { yesClickResetProgressData(); });
    if (auto* image = yes.GetNode().GetComponent<Packs::Image>()) image->SetColor(s.danger);
    confirmResetDataView_->SetActive(false);
}

void PopupSetting::SetPanelInteractable(bool on) {
    // While the dialog shows, only its buttons take presses and the keyboard focus.
    for (Packs::Button* button : panel_->GetComponentsInChildren<Packs::Button>(true))
        button->SetInteractable(on);
}

void PopupSetting::OnOpen() {
    // The popup may have been closed with the dialog showing; without these two steps it would
    // reopen with the layer visible and the panel locked.
    if (confirmResetDataView_) confirmResetDataView_->SetActive(false);
    if (panel_) SetPanelInteractable(true);
    CheckSoundOn();
    CheckMusicOn();
    CheckVibrateOn();
}

// The layer's active flag is the only record of the dialog. It stays set while the dialog shrinks,
// until CloseDialog's finish step clears it.
bool PopupSetting::ConfirmShowing() const {
    return confirmResetDataView_ && confirmResetDataView_->ActiveSelf();
}

// Finds any named button of the panel, such as "Sound" or "Reset". Gives null before Awake, for an
// unknown name and for a node without a button, such as "Title".
Packs::Button* PopupSetting::RowButton(const char* name) const {
    Packs::Node* node = panel_ ? panel_->Find(name) : nullptr;
    return node ? node->GetComponent<Packs::Button>() : nullptr;
}

void PopupSetting::askConfirmResetProgressData() {
    if (!confirmResetDataView_) return;
    confirmResetDataView_->SetActive(true);
    confirmResetDataView_->SetAsLastSibling();
    SetPanelInteractable(false);
    Packs::Node& dialog = *confirmResetDataPopup_;
    dialog.SetLocalScale(0.0f);
    if (Packs::Engine* engine = GetEngine()) {
        // A closing tween may still be shrinking the dialog and would write the same scale as the
        // one started next.
        engine->GetTweens().Cancel(&dialog);
        engine->GetTweens().Scale(dialog, {1, 1, 1}, kDialogSeconds).SetEase(Packs::Ease::OutBack);
    } else {
        // With no engine there is no tween, and the dialog would stay at scale 0.
        dialog.SetLocalScale(1.0f);
    }
}

// Does nothing unless the dialog is showing. `then` may be empty, as it is for Cancel.
void PopupSetting::CloseDialog(std::function<void()> then) {
    if (!ConfirmShowing()) return;
    Packs::Node& dialog = *confirmResetDataPopup_;
    // The follow-up is moved into the closure because the tween completes after this method has
    // returned. It runs last since it may reload the scene, and nothing of this popup is touched
    // after it.
    auto finish = [this, then = std::move(then)]() {
        confirmResetDataView_->SetActive(false);
        SetPanelInteractable(true);
        if (then) then();
    };
    Packs::Engine* engine = GetEngine();
    // Without an engine the same steps run at once, so the panel does not stay locked.
    if (!engine) {
        finish();
        return;
    }
    engine->GetTweens().Cancel(&dialog);
    engine->GetTweens()
        .Scale(dialog, {0, 0, 0}, kDialogSeconds)
        .SetEase(Packs::Ease::InBack)
        .OnComplete(std::move(finish));
}

void PopupSetting::noClickResetProgressData() {
    CloseDialog(nullptr);
}

void PopupSetting::yesClickResetProgressData() {
    CloseDialog([this]() {
        // The scores are cleared before the reload, so the new scene does not start from the old
        // ones. The sound, music and vibration flags are not touched here.
        deps_.levelScoreStore.ClearData();
        Packs::Log::Info("Progress Reset");
        if (deps_.reloadScene) deps_.reloadScene();
    });
}

void PopupSetting::CheckSoundOn() {
    // Only an on value is announced; for an off value listeners hear nothing from this check, and
    // the same holds for music and vibration.
    if (deps_.soundOn.Value()) soundOnEvent.Raise();
}

void PopupSetting::CheckMusicOn() {
    if (deps_.musicOn.Value()) musicOnEvent.Raise();
}

void PopupSetting::CheckVibrateOn() {
    if (deps_.vibrateOn.Value()) vibrateOnEvent.Raise();
}

}  // namespace GameComponents
