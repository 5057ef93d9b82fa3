/*
 * Creates five popups under the scene's popup node, keeps plain pointers to them and routes entry
 * presses, alerts and level openings to them. A press on a menu entry passes through a small
 * forwarding callback to targets_, which the constructor fills with defaults. Opening a screen
 * ends in Show, which hands the popup's node to the popup event. The pointers are null before
 * Build and again after Forget, and the open methods then do nothing. AttachFocus needs the menu,
 * so it has to follow Build.
 */
#include "features/menu/menu_wiring.h"

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/rect_transform.h"
#include "screens/menu/background_image_ui.h"
#include "screens/menu/popup_menu.h"
#include "screens/menu/popup_setting.h"
#include "screens/menu/popup_themes.h"
#include "screens/services/popup_alert_message.h"
#include "screens/services/popup_ask_user_rate_game.h"
#include "ui_kit/keyboard_focus.h"

namespace GameComponents {

// A missing callback is only logged here; the lambdas that use it test it again before calling, so
// the wiring still works without it.
MenuWiring::MenuWiring(Deps deps) : deps_(std::move(deps)) {
    if (!deps_.openPackList) Packs::Log::Error("Menu Lacks The Pack List");
    if (!deps_.reloadGameScene) Packs::Log::Error("Menu Lacks The Scene Reload");
    alertStore_.titleDefault = deps_.texts.Text(Packs::TextKeys::AlertTitleDefault);
    targets_.freePlay = [this]() {
        // Set before the pack list opens, so that a level opened while openPackList is still
        // running closes the menu too.
        closeMenuOnLevel_ = true;
        if (deps_.openPackList) deps_.openPackList();
    };
    targets_.daily = [this]() { ShowComingSoon(); };
    targets_.weekly = [this]() { ShowComingSoon(); };
    targets_.timeTrial = [this]() { ShowComingSoon(); };
    targets_.leaderboard = [this]() { ShowComingSoon(); };
    targets_.achievements = [this]() { ShowComingSoon(); };
    targets_.themes = [this]() { OpenThemes(); };
    targets_.settings = [this]() { OpenSettings(); };
    targets_.endless = [this]() { ShowComingSoon(); };
    // This subscription outlives single scenes, so the handler reads menu_ at each event instead
    // of capturing a popup. A level generated without a preceding free play press leaves the menu
    // as it is.
    levelOpened_ = deps_.gameView.onGeneratedLevel.Scoped([this](const LevelData&) {
        if (!closeMenuOnLevel_) return;
        // Cleared even when the menu is not showing, so one free play press affects one level at
        // most.
        closeMenuOnLevel_ = false;
        if (menu_ && menu_->Showing()) menu_->Close();
    });
}

void MenuWiring::Build(Packs::Node& popups) {
    const Packs::UiStyle& style = deps_.style;
    const Packs::ITextSource& texts = deps_.texts;
    // A free play press left over from an earlier scene must not close the menu built here.
    closeMenuOnLevel_ = false;
    // Each entry reads its target when pressed.
    const auto through = [this](std::function<void()> MenuTargets::*target) {
        // Captures which member to read, not the function stored in it, so a callback replaced
        // through Targets() reaches a menu that is already built. An empty target makes the press
        // do nothing.
        return [this, target]() {
            if (targets_.*target) (targets_.*target)();
        };
    };
    MenuTargets calls{through(&MenuTargets::freePlay),    through(&MenuTargets::daily),
                      through(&MenuTargets::weekly),      through(&MenuTargets::timeTrial),
                      through(&MenuTargets::leaderboard), through(&MenuTargets::achievements),
                      through(&MenuTargets::themes),      through(&MenuTargets::settings),
                      through(&MenuTargets::endless)};
    std::vector<Packs::Color> logoColors;
    // The logo takes the first three colours of the current dots theme; if no theme is found the
    // list stays empty.
    if (const DotTheme* theme = deps_.boardStores.dotSelectThemeStore.ThemeOrDefault(
            deps_.boardValues.CurrentDotsThemeStore.Value())) {
        for (int i = 0; i < 3; ++i) logoColors.push_back(theme->color(i));
    }

    Packs::Node& menuNode = popups.CreateChild("PopupMenu");
    menuNode.AddComponent<Packs::RectTransform>().Stretch();
    menu_ = &menuNode.AddComponent<PopupMenu>(
        PopupMenu::Deps{texts, style, calls, deps_.values.winCount, deps_.values.postScoreRank, nullptr,
                        &deps_.engine.GetPlatform().Device(), nullptr, logoColors});
    // The intro is the menu's opening.
    menu_->hasAnimOpenPopup = false;
    // The menu's backdrop shows the chosen background.
    if (Packs::Node* backdrop = menu_->GetNode().Find("Backdrop")) {
        backdrop->AddComponent<BackgroundImageUI>(deps_.boardValues.currentBackgroundThemeIndex,
                                                  deps_.boardStores.backgroundThemeStore);
    }
    menu_->AskInterNetConnectEvent.Subscribe(
        [this]() { ShowAlert(Packs::TextKeys::NoConnectionTitle, Packs::TextKeys::NoConnectionMessage); });

    Packs::Node& settingsNode = popups.CreateChild("PopupSetting");
    settingsNode.AddComponent<Packs::RectTransform>().Stretch();
    settings_ = &settingsNode.AddComponent<PopupSetting>(
        PopupSetting::Deps{texts, style, deps_.levelScoreStore, deps_.menuValues.soundOn,
                           deps_.menuValues.musicOn, deps_.menuValues.vibrateOn,
                           [this]() {
                               if (deps_.reloadGameScene) deps_.reloadGameScene();
                           },
                           [this]() { OpenThemes(); }});

    Packs::Node& themesNode = popups.CreateChild("PopupThemes");
    themesNode.AddComponent<Packs::RectTransform>().Stretch();
    themes_ = &themesNode.AddComponent<PopupThemes>(PopupThemes::Deps{
        texts, style, deps_.boardStores, deps_.boardValues, deps_.menuValues.idPagerActive});

    Packs::Node& rateNode = popups.CreateChild("PopupAskUserRateGame");
    rateNode.AddComponent<Packs::RectTransform>().Stretch();
    rate_ = &rateNode.AddComponent<PopupAskUserRateGame>(
        PopupAskUserRateGame::Deps{texts, style, nullptr, nullptr});

    // The alert last: it opens over any of the others.
    Packs::Node& alertNode = popups.CreateChild("PopupAlertMessage");
    alertNode.AddComponent<Packs::RectTransform>().Stretch();
    alert_ = &alertNode.AddComponent<PopupAlertMessage>(PopupAlertMessage::Deps{texts, alertStore_, style});
}

void MenuWiring::AttachFocus(Packs::KeyboardFocus& focus) {
    if (!menu_ || !menu_->Intro()) return;
    // The callback keeps a reference to focus, so focus must live for as long as the intro can
    // raise animationDone.
    menu_->Intro()->animationDone.Subscribe([this, &focus]() {
        // Moves the focus only while the menu is the top popup and nothing is focused, so a popup
        // opened over it or a choice the player has already made is not disturbed.
        if (menu_ && focus.Top() == menu_ && !focus.Focused()) focus.Move(1);
    });
}

// Only drops the pointers and deletes nothing, since the components were added to the scene's
// nodes. The targets and the level subscription stay for the next Build.
void MenuWiring::Forget() {
    menu_ = nullptr;
    settings_ = nullptr;
    themes_ = nullptr;
    alert_ = nullptr;
    rate_ = nullptr;
    closeMenuOnLevel_ = false;
}

void MenuWiring::Show(Packs::Popup* popup) {
    if (popup) deps_.popupEvent.ShowPopup(&popup->GetNode());
}

void MenuWiring::OpenMenu() {
    Show(menu_);
}

void MenuWiring::OpenSettings() {
    Show(settings_);
}

void MenuWiring::OpenThemes() {
    Show(themes_);
}

void MenuWiring::ShowAlert(Packs::TextKey title, Packs::TextKey message) {
    // The store is filled before the popup is shown, and both texts are replaced, so nothing of an
    // earlier alert remains.
    alertStore_.setTitle(deps_.texts, title);
    alertStore_.setMessage(deps_.texts, message);
    Show(alert_);
}

void MenuWiring::ShowComingSoon() {
    ShowAlert(Packs::TextKeys::ComingSoonTitle, Packs::TextKeys::ComingSoonMessage);
}

}  // namespace GameComponents
