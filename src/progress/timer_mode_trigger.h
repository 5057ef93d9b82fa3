#pragma once
// TimerModeTrigger: picks and opens the boards of a time-trial run: the square levels of the
// chosen size of the run's pack, in pack order, first the never-won ones. StartGame starts the run,
// NextGame (wired to the session's next-time-trial-game event) the next board at full time.

#include <memory>
#include <vector>

#include "core/event.h"
#include "core/i_persisted_value.h"
#include "level_data/i_level_data_object.h"
#include "progress/i_time_trial_session.h"
#include "progress/i_timer_object.h"

namespace GameComponents {

class LevelScoreStore;

class TimerModeTrigger {
  public:
    struct Deps {
        // All required.
        ITimerObject* timerObject = nullptr;
        Packs::IPersistedInt* gridSizeTimerMode = nullptr;
        LevelScoreStore* levelScoreStore = nullptr;
        ITimeTrialSession* gameViewInstance = nullptr;
    };

    explicit TimerModeTrigger(Deps deps);
    bool IsWired() const { return wired_; }

    void SetBoardSize(int gridSize);
    void SetMaxTime(int maxTime);
    void SetTimerPack(ILevelDataObject* pack) { timerPack = pack; }
    void StartGame();
    void NextGame();

    // The levels of a pack with row = col = gridSize, in pack order.
    static std::vector<LevelData> GroupOfSize(const std::vector<LevelData>& levels, int gridSize);
    // The first never-won level of the group, or nullptr.
    const LevelData* FirstUnwon(const std::vector<LevelData>& group) const;

    int currMaxTime = 0;

    // Every board of the chosen size is won: the run has no next board (the countdown goes on).
    Packs::Event<> completeCurrentBoardEvent;
    // Raised by StartGame with the seconds per board, before the first board opens.
    Packs::Event<int> OnGameStarted;

  private:
    ILevelDataObject* timerPack = nullptr;  // set at run time by SetTimerPack; null: no run
    void RequestBoard(bool firstOfRun);

    Deps deps_;
    bool wired_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameComponents
