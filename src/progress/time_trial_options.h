#pragma once
// TimeTrialOptions: the choices of the time-trial screen: a pack length and a square board size,
// each with its seconds per board. Choosing loads the pack (the shared loading flag is raised the
// first time a pack is asked for), then starts a run when the pack has a never-won level of that
// size, else raises completeThisBoardEvent and starts nothing.
//
//   short   sizes 5 6 7 8 9     30 s
//   medium  sizes 6 7 8 9 10    60 s
//   long    sizes 7 8 9 10 11  120 s

#include <array>
#include <memory>
#include <set>

#include "core/event.h"
#include "core/i_persisted_value.h"
#include "level_data/i_level_data_object.h"

namespace GameComponents {

class LevelScoreStore;
class TimerModeTrigger;

enum class TimeTrialLength { Short = 0, Medium = 1, Long = 2 };

struct TimeTrialOption {
    TimeTrialLength length = TimeTrialLength::Short;
    int boardSize = 0;
    int seconds = 0;
};

class TimeTrialOptions {
  public:
    struct Deps {
        // Required.
        ILevelDataObject* shortPack = nullptr;
        ILevelDataObject* mediumPack = nullptr;
        ILevelDataObject* longPack = nullptr;
        LevelScoreStore* levelScoreStore = nullptr;
        Packs::IPersistedInt* timerModeBoardSize = nullptr;
        TimerModeTrigger* timerModeTrigger = nullptr;
        // Optional: the shared "a pack is loading" flag that shows the loading indicator.
        Packs::IPersistedBool* IsLoadingDataPack = nullptr;
    };

    explicit TimeTrialOptions(Deps deps);
    bool IsWired() const { return wired_; }

    // The fifteen options, short 1-5, medium 1-5, long 1-5.
    static const std::array<TimeTrialOption, 15>& All();
    // Option number 1 to 5 of a length; false for another number.
    static bool Find(TimeTrialLength length, int optionNumber, TimeTrialOption& out);
    ILevelDataObject* PackOf(TimeTrialLength length) const;

    // Opens option number 1 to 5 of a length (the buttons of the screen).
    void Open(TimeTrialLength length, int optionNumber);
    void OpenTimerPack(ILevelDataObject* pack, int boardSize, int seconds);
    // True while a choice waits for its pack's levels; further choices are ignored meanwhile.
    bool IsChoosing() const { return choosing_; }

    Packs::Event<> completeThisBoardEvent;
    // A run was started: the screen closes.
    Packs::Event<> OnClose;

  private:
    Deps deps_;
    bool wired_ = false;
    bool choosing_ = false;
    std::set<const ILevelDataObject*> DictLoadDataComplete;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GameComponents
