/*
 * Places the target by converting a fixed world point into its parent's space; the viewport object
 * serves only as the signal to do so again.
 */
#include "board_view/viewport_follow.h"

namespace GameComponents {

void ViewportFollow::OnEnable() {
    subscription_ = instanceObject->OnDataChanged.Scoped([this] { Follow(); });
    Follow();
}

void ViewportFollow::Follow() {
    const Packs::Vector3 world{0.0f, 0.5f, 0.0f};
    const Packs::Node* parent = targetTransform->Parent();
    const Packs::Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    // Starting from the current position leaves the axes that are not applied untouched.
    Packs::Vector3 local = targetTransform->LocalPosition();
    if (applyX) local.x = p.x + offsetLocalPosition.x;
    if (applyY) local.y = p.y + offsetLocalPosition.y;
    if (applyZ) local.z = p.z + offsetLocalPosition.z;
    targetTransform->SetLocalPosition(local);
}

}  // namespace GameComponents
