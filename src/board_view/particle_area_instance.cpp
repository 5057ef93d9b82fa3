/*
 * Forwards a play request to the registered area and does nothing while the slot is null.
 */
#include "board_view/particle_area_instance.h"

#include "board_view/particle_area.h"

namespace GameComponents {

void ParticleAreaInstance::PlayEffect() {
    if (Instance) Instance->PlayEffect();
}

}  // namespace GameComponents
