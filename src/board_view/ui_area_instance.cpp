/*
 * Both getters read through the registered area on each call and give null while none is
 * registered.
 */
#include "board_view/ui_area_instance.h"

#include "board_view/ui_area.h"

namespace GameComponents {

Packs::Camera* UIAreaInstance::UICamera() const {
    return Instance ? Instance->camera_ : nullptr;
}
Packs::RectTransform* UIAreaInstance::CanvasRectTF() const {
    return Instance ? Instance->canvasRectTF : nullptr;
}

}  // namespace GameComponents
