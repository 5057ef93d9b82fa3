#pragma once
// EndlessWiring: endless play in the game scene. It owns the workers that make the levels (one ahead
// of play), opens each level in the session in the endless mode, shows the level's code with its
// copy button and a progress ring while the player waits for a level, and keeps the endless wins
// and the best run (wins in a row) in its persisted values. The endless screen (PopupEndless)
// chooses the kind and size, the level code screen (PopupLevelCode) takes a code typed or pasted;
// `--endless KIND SIZE` and `--level-code CODE` start it from the command line.

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "config/endless_values.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "level_gen/endless_level_queue.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class IDevice;
class Node;
class PopupEvent;
class ScreenAreas;
}  // namespace Packs

namespace GameComponents {

class EndlessBar;
class GameViewInstance;
class PopupEndless;
class PopupLevelCode;

// What the command line asks of endless play: a level code, or a board kind ("square" or "hex")
// and side.
struct EndlessRequest {
    std::optional<std::string> levelCode;
    std::optional<std::string> kind;
    int size = 0;

    bool Asked() const { return levelCode.has_value() || kind.has_value(); }
};

class EndlessWiring {
  public:
    struct Deps {
        GameViewInstance& session;
        EndlessValues& values;
        const Packs::ITextSource& texts;
        Packs::IDevice& device;
        // A bad request from the command line (logged, ends a self-play run).
        std::function<void(const std::string&)> fail;
        // A short line on the in-game screen; optional.
        std::function<void(const std::string&)> notice;
        // Self-play runs: the frame waits for a level the player waits for, so that such a run goes
        // the same way frame by frame however fast the machine makes levels; the levels are made on
        // one worker (play races for them on several).
        bool waitForLevels = false;
        // The player started play on the endless or level code screen; optional (the scene closes
        // the menus over the board, so that the level, or the ring while it is made, shows).
        std::function<void()> onPlayChosen;
        // What makes the levels; optional (empty: the shipped generator).
        GameComponents::EndlessLevelQueue::Maker makeLevels;
    };

    explicit EndlessWiring(Deps deps);
    ~EndlessWiring();
    EndlessWiring(const EndlessWiring&) = delete;
    EndlessWiring& operator=(const EndlessWiring&) = delete;

    // Starts what the command line asks for; false (after `fail`) when it is malformed.
    bool StartRequested(const EndlessRequest& request);

    // Builds the endless screen and bar of a play scene: under `screens` (the popups' node) and `ui`.
    // `areas` (optional) are the bands the bars cover, to put the waiting card over the board.
    void BuildScene(Packs::Node& ui, Packs::Node& screens, const Packs::UiStyle& style,
                    Packs::PopupEvent& popups, Packs::ScreenAreas* areas = nullptr);
    // The play scene is going: forget its objects.
    void SceneGone();

    // Opens the endless screen (the menu's entry).
    void OpenEndless();
    // Endless play of this kind and side from a fresh seed (the level made ahead for it, if any).
    bool Start(GameComponents::GridKind kind, int size);
    // While no endless play is on, makes a fresh level of this kind and side ahead (the endless
    // screen's choice), for a Start of the same board to open at once.
    void Prepare(GameComponents::GridKind kind, int size);
    // Exactly the level of this code, then more of its kind and size; false (with the reason in
    // `error`) when the text is not a code or its seed gives no level.
    bool StartCode(const std::string& text, std::string& error);
    // The level code screen's request: like StartCode, but false with the player's message when the
    // text is not a code; when its seed gives no level, the play before it goes on (the open level,
    // the run and the next level) and the code screen shows again with the code and the message.
    bool OpenCodeFromScreen(const std::string& text, std::string& message);
    // Opens the level code screen over the endless screen.
    void OpenCodeScreen();
    // The player won the open endless level.
    void OnWin();
    // Puts the open level's code on the clipboard; false when no endless level is open.
    bool CopyCode();
    // Called every frame: takes a made level and opens it when the player waits for it.
    void Poll();

    // The code of the open endless level; empty when none is open.
    const std::string& LevelCode() const { return code_; }
    bool Waiting() const { return waiting_; }
    // The waiting ring shows over the board: the board under it takes no keys until the level opens.
    bool RingShowing() const { return active_ && waiting_; }
    int Run() const { return run_; }
    // The endless screen of the play scene; nullptr outside one.
    PopupEndless* Screen() const { return screen_; }
    // The level code screen of the play scene; nullptr outside one.
    PopupLevelCode* CodeScreen() const { return codeScreen_; }

  private:
    void Begin(const GameComponents::EndlessLevelCode& from);
    void OpenNext();
    void Open(GameComponents::EndlessLevel level);
    GameComponents::EndlessLevelCode Following(const GameComponents::EndlessLevelCode& code);
    void ShowState();
    // Sets the endless screen's kind and size to the board being played.
    void ShowChoice();
    void PlayChosen();
    void RefuseScreenCode();

    // What endless play was before a code from the code screen, given back when the code's seed
    // gives no level.
    struct Before {
        std::string text;  // the code as the player gave it
        bool active = false;
        std::optional<GameComponents::EndlessLevelCode> current;
        std::string code;
        bool wonCurrent = false;
        int run = 0;
    };

    Deps deps_;
    GameComponents::EndlessLevelQueue queue_;
    std::optional<GameComponents::EndlessLevel> next_;
    std::optional<GameComponents::EndlessLevelCode> current_;
    std::string code_;
    bool active_ = false;      // endless levels are being played
    bool waiting_ = false;     // the player waits for the next level
    bool wonCurrent_ = false;  // the open level was won
    int run_ = 0;
    std::mt19937 seeds_;
    Packs::Subscription nextLevel_;
    std::optional<Before> before_;                              // a code from the code screen is being made
    std::optional<GameComponents::EndlessLevelCode> prepared_;  // the level made ahead, outside play
    PopupEndless* screen_ = nullptr;
    PopupLevelCode* codeScreen_ = nullptr;
    EndlessBar* bar_ = nullptr;
    Packs::PopupEvent* popups_ = nullptr;
};

}  // namespace GameComponents
