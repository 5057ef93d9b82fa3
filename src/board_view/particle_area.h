#pragma once
// ParticleArea: the area the win particles play in; registers itself in its shared slot while
// enabled, and PlayEffect raises actionPlay.

#include "board_view/particle_area_instance.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class ParticleArea : public Packs::Component {
  public:
    explicit ParticleArea(ParticleAreaInstance& instanceObject_) : instanceObject(&instanceObject_) {}

    Packs::Event<> actionPlay;

    void PlayEffect() { actionPlay.Raise(); }

  protected:
    void OnEnable() override { instanceObject->Instance = this; }

  private:
    // Set by the constructor; never null.
    ParticleAreaInstance* instanceObject;
};

}  // namespace GameComponents
