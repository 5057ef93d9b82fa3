#pragma once
// ITimeTrialSession: what the time-trial logic asks of the game session. TimeTrialSessionOver
// adapts the session object itself (anything with SetTimeTrialMode, ChooseModeBoard and OpenLevel).

#include <vector>

#include "core/play_mode.h"
#include "level_data/level_data.h"

namespace GameComponents {

class ITimeTrialSession {
  public:
    virtual ~ITimeTrialSession() = default;
    virtual void SetTimeTrialMode() = 0;
    // The board being played; the pack's board map becomes empty.
    virtual void SetGroupLevels(std::vector<LevelData> group) = 0;
    virtual void OpenLevel(const LevelData& level) = 0;
};

template <typename S>
class TimeTrialSessionOver : public ITimeTrialSession {
  public:
    explicit TimeTrialSessionOver(S& session) : session_(session) {}
    void SetTimeTrialMode() override { session_.SetTimeTrialMode(); }
    void SetGroupLevels(std::vector<LevelData> group) override {
        session_.ChooseModeBoard(Packs::PlayMode::TimeTrial, std::move(group));
    }
    void OpenLevel(const LevelData& level) override { session_.OpenLevel(level); }

  private:
    S& session_;
};

}  // namespace GameComponents
