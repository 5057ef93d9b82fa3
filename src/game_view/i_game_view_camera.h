#pragma once
// IGameViewCamera: the board camera as the board controller uses it.

#include "core/vector2.h"

namespace GameComponents {

class IGameViewCamera {
  public:
    virtual ~IGameViewCamera() = default;
    // Fits the camera to a board of the given centre and size.
    virtual void Setup(Packs::Vector2 center, Packs::Vector2 boardSize, bool isHexaMap) = 0;
    // Half the visible height in board units.
    virtual float orthographicCam() const = 0;
    // A screen point (window pixels, y down) as a point of the board plane.
    virtual Packs::Vector2 ScreenToBoard(Packs::Vector2 screenPoint) const = 0;
    // A point of the board plane as a screen point (window pixels, y down).
    virtual Packs::Vector2 BoardToScreen(Packs::Vector2 boardPoint) const = 0;
};

}  // namespace GameComponents
