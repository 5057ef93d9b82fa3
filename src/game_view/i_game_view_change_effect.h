#pragma once
// IGameViewChangeEffect: the board transition. StartEffect2 hides the board, runs the action while it
// is hidden and shows the board again; a request while one is running is ignored.

#include <functional>

namespace GameComponents {

class IGameViewChangeEffect {
  public:
    virtual ~IGameViewChangeEffect() = default;
    virtual void StartEffect2(std::function<void()> actionWhileHidden) = 0;
};

}  // namespace GameComponents
