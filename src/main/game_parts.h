#pragma once
// GameParts: what tests and tools reach of a running GameApp: the session, the board, the stores,
// the features' objects (each through its own interface) and the screens of the loaded scene. The
// scene's screens are null outside a play scene, the rest is null only when the scene data was
// incomplete (GameApp::Ready() is false).

#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "config/game_values.h"
#include "core/i_calendar_clock.h"
#include "core/i_text_source.h"
#include "features/effects/effects_wiring.h"
#include "features/endless/endless_wiring.h"
#include "features/leaderboard/leaderboard_wiring.h"
#include "features/menu/menu_wiring.h"
#include "features/modes/modes_wiring.h"
#include "features/services/services_wiring.h"
#include "game_view/game_view.h"
#include "game_view/game_view_instance.h"
#include "game_view/keyboard_drawing.h"
#include "level_data/pack_catalog.h"
#include "line_engine/best_move_store.h"
#include "main/game_app.h"
#include "main/game_options.h"
#include "progress/level_score_store.h"
#include "screens/play/popup_in_game.h"
#include "screens/play/popup_pause.h"
#include "screens/selection/popup_select_level.h"
#include "screens/selection/popup_select_package.h"
#include "ui_kit/keyboard_focus.h"
#include "ui_kit/popup_event.h"

namespace GameComponents {

struct GameParts {
    GameViewInstance& session;
    Packs::PopupEvent& popups;
    const Packs::ITextSource& texts;
    const GameValues* values;
    GameView* board;
    LevelScoreStore* scores;
    BestMoveStore* bestMoves;
    PackCatalog* catalog;
    BoardViewValues* boardValues;
    BoardViewStores* boardStores;
    const Packs::ICalendarClock* clock;
    // The features.
    ModesWiring* modes;
    MenuWiring* menus;
    LeaderboardWiring* leaderboard;
    ServicesWiring* services;  // null before Start
    EffectsWiring* effects;
    EndlessWiring* endless;
    // The loaded play scene's screens and keys.
    PopupInGame* inGame;
    PopupSelectPackage* packList;
    PopupSelectLevel* levelList;
    PopupPause* pause;
    Packs::KeyboardFocus* focus;
    KeyboardDrawing* keyDrawing;
};

}  // namespace GameComponents
