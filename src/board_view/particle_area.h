#pragma once
// ParticleArea: the area the win particles play in; registers itself in its shared slot while
// enabled, and PlayEffect raises actionPlay.

#include "board_view/particle_area_instance.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class ParticleArea : public Packs::Component {
  public:
    Packs::Event<> actionPlay;
    ParticleAreaInstance* instanceObject = nullptr;

    void PlayEffect() { actionPlay.Raise(); }

  protected:
    void OnEnable() override {
        if (instanceObject) instanceObject->Instance = this;
    }
};

}  // namespace GameComponents
