#pragma once
// TimeModeProcess: drives a time-trial run. Once per frame it steps the countdown with the frame's
// seconds, but only while the session's play mode is TimeTrial. It pauses the countdown when a
// board is won and while the app is in the background, counts the boards won in the run, and at
// times-up stores the game-over figures (boards won, seconds per board) and raises OnTimesUp.
//
// Wiring: the session's PauseTimerEvent → BoardWon(); the trigger's OnGameStarted → StartRun();
// the engine's OnApplicationPause → OnApplicationPause(); OnTimesUp → open the game-over screen.

#include <functional>

#include "core/event.h"
#include "core/i_persisted_value.h"
#include "core/play_mode.h"
#include "progress/i_timer_object.h"

namespace GameComponents {

class TimeModeProcess {
  public:
    struct Deps {
        ITimerObject* timerObject = nullptr;               // required
        std::function<Packs::PlayMode()> currentPlayMode;  // required: the session's mode
        Packs::IPersistedInt* gamePassed = nullptr;        // optional: game-over board count
        Packs::IPersistedInt* maxTime = nullptr;           // optional: game-over seconds per board
    };

    explicit TimeModeProcess(Deps deps);
    ~TimeModeProcess() = default;
    TimeModeProcess(const TimeModeProcess&) = delete;
    TimeModeProcess& operator=(const TimeModeProcess&) = delete;
    bool IsWired() const { return wired_; }

    // One frame.
    void Update(float deltaTime);
    // A new run with this many seconds per board: the board count starts at 0.
    void StartRun(int secondsPerBoard);
    // A board of the run was won: the countdown pauses and the board counts.
    void BoardWon();
    // true when the app goes to the background, false when it comes back. A countdown paused here
    // resumes on return; one paused by a win stays paused. The first frame after the return is not
    // counted, so that time spent away never reaches the countdown.
    void OnApplicationPause(bool paused);

    int BoardsWon() const { return boardsWon_; }
    int SecondsPerBoard() const { return secondsPerBoard_; }
    bool RunActive() const { return runActive_; }
    // Seconds left on the board being played, never below 0 (0 outside a run).
    float RemainingSeconds() const;

    // Boards won and seconds per board, after the figures were stored.
    Packs::Event<int, int> OnTimesUp;

  private:
    bool IsTimeTrial() const;
    void HandleTimesUp();

    Deps deps_;
    bool wired_ = false;
    int boardsWon_ = 0;
    int secondsPerBoard_ = 0;
    bool runActive_ = false;
    bool pausedByApp_ = false;
    bool skipNextFrame_ = false;
    Packs::Subscription timesUp_;
};

}  // namespace GameComponents
