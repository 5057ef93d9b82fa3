#pragma once
// EndlessWiring: endless play in the game scene. It owns the run (EndlessRun: the workers, the seeds
// and the rules of the run) and connects it to the screens: the endless bar shows the level's code
// with its copy button and a progress ring while the player waits for a level; the endless screen
// (PopupEndless) chooses the kind and size, the level code screen (PopupLevelCode) takes a code
// typed or pasted; `--endless KIND SIZE` and `--level-code CODE` start it from the command line.

#include <functional>
#include <string>
#include <vector>

#include "config/endless_values.h"
#include "core/event.h"
#include "core/i_text_source.h"
#include "features/endless/endless_run.h"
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

    // The run's rules: starts, wins, the wait for levels.
    EndlessRun& Rules() { return run_; }
    const EndlessRun& Rules() const { return run_; }

    // Starts what the command line asks for; false (after `fail`) when it is malformed.
    bool StartRequested(const EndlessRequest& request) { return run_.StartRequested(request); }

    // Builds the endless screen and bar of a play scene: under `screens` (the popups' node) and `ui`.
    // `areas` (optional) are the bands the bars cover, to put the waiting card over the board.
    void BuildScene(Packs::Node& ui, Packs::Node& screens, const Packs::UiStyle& style,
                    Packs::PopupEvent& popups, Packs::ScreenAreas* areas = nullptr);
    // The play scene is going: forget its objects.
    void SceneGone();

    // Opens the endless screen (the menu's entry).
    void OpenEndless();
    // Endless play of this kind and side (EndlessRun::Start).
    bool Start(GameComponents::GridKind kind, int size) { return run_.Start(kind, size); }
    // Exactly the level of this code (EndlessRun::StartCode).
    bool StartCode(const std::string& text, std::string& error) { return run_.StartCode(text, error); }
    // The level code screen's request: false with the player's message when the text is not a code;
    // when its seed gives no level, the play before it goes on (the open level, the run and the next
    // level) and the code screen shows again with the code and the message.
    bool OpenCodeFromScreen(const std::string& text, std::string& message);
    // Opens the level code screen over the endless screen.
    void OpenCodeScreen();
    // The player won the open endless level.
    void OnWin() { run_.OnWin(); }
    // Puts the open level's code on the clipboard; false when no endless level is open.
    bool CopyCode();
    // Called every frame: takes a made level and opens it when the player waits for it.
    void Poll() { run_.Poll(); }

    // The code of the open endless level; empty when none is open.
    const std::string& LevelCode() const { return run_.LevelCode(); }
    bool Waiting() const { return run_.Waiting(); }
    // The waiting ring shows over the board: the board under it takes no keys until the level opens.
    bool RingShowing() const { return run_.Active() && run_.Waiting(); }
    int Run() const { return run_.Run(); }
    // The endless screen of the play scene; nullptr outside one.
    PopupEndless* Screen() const { return screen_; }
    // The level code screen of the play scene; nullptr outside one.
    PopupLevelCode* CodeScreen() const { return codeScreen_; }

  private:
    void ShowState();
    // Sets the endless screen's kind and size to the board being played.
    void ShowChoice();
    void PlayChosen();
    void ShowRefused(const std::string& text);

    Deps deps_;
    EndlessRun run_;
    std::vector<Packs::Subscription> subscriptions_;
    PopupEndless* screen_ = nullptr;
    PopupLevelCode* codeScreen_ = nullptr;
    EndlessBar* bar_ = nullptr;
    Packs::PopupEvent* popups_ = nullptr;
};

}  // namespace GameComponents
