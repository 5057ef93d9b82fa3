/*
 * Turns a choice on the time-trial screen into a started run. Open looks the option up in a fixed
 * table, finds its pack and hands both to OpenTimerPack, which requests the pack's levels and
 * decides in the callback. There the scores tell whether a board of that size is still unwon, and
 * only then does the trigger get its settings and start. The choosing_ flag spans the request, so
 * one choice is handled at a time.
 */
#include "progress/time_trial_options.h"

#include "core/log.h"
#include "progress/level_score_store.h"
#include "progress/timer_mode_trigger.h"

namespace GameComponents {

TimeTrialOptions::TimeTrialOptions(Deps deps) : deps_(deps) {
    wired_ = deps_.shortPack && deps_.mediumPack && deps_.longPack && deps_.levelScoreStore &&
             deps_.timerModeBoardSize && deps_.timerModeTrigger;
    if (!wired_)
        Packs::Log::Error(
            "Time Trial Options Are Missing A Pack, The Score Store, The Board Size Or The Trigger");
}

const std::array<TimeTrialOption, 15>& TimeTrialOptions::All() {
    // Built on the first call and kept. Entry l * 5 + n holds length l and the size n above its
    // smallest: index 7 is medium, 6 + 2 = 8, 60 seconds.
    static const std::array<TimeTrialOption, 15> options = [] {
        std::array<TimeTrialOption, 15> out{};
        const int firstSize[] = {5, 6, 7};
        const int seconds[] = {30, 60, 120};
        for (int l = 0; l < 3; ++l)
            for (int n = 0; n < 5; ++n)
                out[static_cast<std::size_t>(l * 5 + n)] = {static_cast<TimeTrialLength>(l), firstSize[l] + n,
                                                            seconds[l]};
        return out;
    }();
    return options;
}

bool TimeTrialOptions::Find(TimeTrialLength length, int optionNumber, TimeTrialOption& out) {
    const int l = static_cast<int>(length);
    // Option numbers count from 1, so long option 5 reads index 2 * 5 + 5 - 1 = 14, the last
    // entry. On false, out is left untouched.
    if (l < 0 || l > 2 || optionNumber < 1 || optionNumber > 5) return false;
    out = All()[static_cast<std::size_t>(l * 5 + optionNumber - 1)];
    return true;
}

ILevelDataObject* TimeTrialOptions::PackOf(TimeTrialLength length) const {
    switch (length) {
        case TimeTrialLength::Short:
            return deps_.shortPack;
        case TimeTrialLength::Medium:
            return deps_.mediumPack;
        case TimeTrialLength::Long:
            return deps_.longPack;
    }
    return nullptr;
}

void TimeTrialOptions::Open(TimeTrialLength length, int optionNumber) {
    TimeTrialOption option;
    if (!Find(length, optionNumber, option)) {
        Packs::Log::Warning("No Time Trial Option: {0}", optionNumber);
        return;
    }
    OpenTimerPack(PackOf(length), option.boardSize, option.seconds);
}

void TimeTrialOptions::OpenTimerPack(ILevelDataObject* pack, int boardSize, int seconds) {
    if (!wired_ || !pack) return;
    if (choosing_) {
        Packs::Log::Warning("Time Trial Choice Ignored While A Pack Loads");
        return;
    }
    // Set before the request because the callback clears it: if the levels arrive within the call,
    // setting it afterwards would block every later choice.
    choosing_ = true;
    const bool loaded = DictLoadDataComplete.count(pack) != 0;
    if (!loaded && deps_.IsLoadingDataPack) deps_.IsLoadingDataPack->SetValue(true);
    // The callback holds only a weak reference to alive_, so when it runs after this object is
    // gone it returns before touching a member.
    std::weak_ptr<int> alive = alive_;
    pack->GetAllLevelData([this, alive, pack, boardSize, seconds](const std::vector<LevelData>& levels) {
        if (alive.expired()) return;
        choosing_ = false;
        DictLoadDataComplete.insert(pack);
        if (deps_.IsLoadingDataPack) deps_.IsLoadingDataPack->SetValue(false);
        bool unwon = false;
        for (const auto& level : levels) {
            // Both sides must match, so a 5 by 6 level does not count for size 5.
            if (level.col == boardSize && level.row == boardSize &&
                deps_.levelScoreStore->GetLevelScore(level.id) == PassedEnum::None) {
                unwon = true;
                break;
            }
        }
        if (!unwon) {
            completeThisBoardEvent.Raise();
            return;
        }
        // Size, pack and seconds go in before StartGame, which picks the first board from them.
        deps_.timerModeBoardSize->SetValue(boardSize);
        deps_.timerModeTrigger->SetTimerPack(pack);
        deps_.timerModeTrigger->SetMaxTime(seconds);
        deps_.timerModeTrigger->StartGame();
        OnClose.Raise();
    });
}

}  // namespace GameComponents
