#pragma once
// Finger: one touch (or the mouse while its button is held). Screen positions are window
// pixels with the origin at the bottom-left.

#include "core/vector2.h"

namespace Packs {

class Camera;

struct Finger {
    int id = 0;
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition;  // at the previous frame's update
    float age = 0;               // seconds since it went down
    bool down = false;           // went down this frame
    bool up = false;             // lifts this frame (raised with OnFingerUp)
    bool isOverGui = false;      // over a UI raycast target now

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    // The world point under the finger, `distance` in front of the camera.
    Vector3 GetWorldPosition(float distance, const Camera& camera) const;
};

}  // namespace Packs
