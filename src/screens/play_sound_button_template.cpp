/*
 * The callback runs on the press itself, and a button that is not interactable stays silent.
 */
#include "screens/play_sound_button_template.h"

#include "screens/button_template_helper.h"

namespace Packs {

void PlaySoundButtonTemplate::OnPointerDown(ButtonTemplateHelper& helper) {
    if (helper.Interactable()) playSoundEvent.Invoke();
}

}  // namespace Packs
