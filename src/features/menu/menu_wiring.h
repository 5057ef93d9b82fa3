#pragma once
// MenuWiring: builds the menus and prompts of the game scene and wires their entries: the main menu,
// settings, themes, the alert, the rating and watch-for-a-hint prompts. GameApp owns one for the
// run and calls Build() for every game scene it makes (before the popup manager starts). The menu's
// entries call through Targets() when pressed, so later work only swaps a callback there; an entry
// with no screen yet opens the localised "coming soon" alert.

#include <functional>
#include <vector>

#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "config/game_values.h"
#include "config/menu_values.h"
#include "core/color.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "engine/engine.h"
#include "game_view/game_view.h"
#include "progress/level_score_store.h"
#include "screens/menu/menu_targets.h"
#include "screens/services/alert_message_store.h"
#include "ui_kit/popup.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class KeyboardFocus;
}  // namespace Packs

namespace GameComponents {

class PopupAlertMessage;
class PopupAskUserRateGame;
class PopupMenu;
class PopupSetting;
class PopupThemes;

class MenuWiring {
  public:
    struct Deps {
        Packs::Engine& engine;
        const Packs::ITextSource& texts;
        const Packs::UiStyle& style;
        GameValues& values;
        MenuValues& menuValues;
        BoardViewStores& boardStores;
        BoardViewValues& boardValues;
        LevelScoreStore& levelScoreStore;
        Packs::PopupEvent& popupEvent;
        GameView& gameView;
        std::function<void()> openPackList;     // required
        std::function<void()> reloadGameScene;  // required
    };

    explicit MenuWiring(Deps deps);
    MenuWiring(const MenuWiring&) = delete;
    MenuWiring& operator=(const MenuWiring&) = delete;

    // What each menu entry opens; read when the entry is pressed.
    MenuTargets& Targets() { return targets_; }

    // Adds the screens under the scene's popup node.
    void Build(Packs::Node& popups);
    // The scene that held the screens is going away.
    void Forget();
    // The scene's keyboard focus: once the menu's intro ends the focus goes to its first entry.
    void AttachFocus(Packs::KeyboardFocus& focus);

    void OpenMenu();
    void OpenSettings();
    void OpenThemes();
    void ShowAlert(Packs::TextKey title, Packs::TextKey message);
    void ShowComingSoon();

    PopupMenu* Menu() const { return menu_; }
    PopupSetting* Settings() const { return settings_; }
    PopupThemes* Themes() const { return themes_; }
    PopupAlertMessage* Alert() const { return alert_; }
    PopupAskUserRateGame* RatePrompt() const { return rate_; }
    AlertMessageStore& AlertStore() { return alertStore_; }

  private:
    void Show(Packs::Popup* popup);

    Deps deps_;
    MenuTargets targets_;
    AlertMessageStore alertStore_;
    Packs::Subscription levelOpened_;
    // Set when free play leaves the menu for the pack list: the next level opened closes the menu.
    bool closeMenuOnLevel_ = false;

    PopupMenu* menu_ = nullptr;
    PopupSetting* settings_ = nullptr;
    PopupThemes* themes_ = nullptr;
    PopupAlertMessage* alert_ = nullptr;
    PopupAskUserRateGame* rate_ = nullptr;
};

}  // namespace GameComponents
