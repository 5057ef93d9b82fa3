#pragma once
// IWinEffectView: the effect shown over the board when a level is won.

#include "core/vector2.h"

namespace GameComponents {

class IWinEffectView {
  public:
    virtual ~IWinEffectView() = default;
    virtual void Setup(Packs::Vector3 position, bool isHexaLevelPlaying, float orthographicSize) = 0;
    virtual void ShowEffectPerfect() = 0;
    virtual void ShowEffectWinNormal() = 0;
    // Hides the effect (a new level opens).
    virtual void Deactivate() = 0;
};

}  // namespace GameComponents
