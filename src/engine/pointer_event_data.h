#pragma once
// PointerEventData: one finger's press as the UI sees it. Positions are window pixels with the
// origin at the bottom-left.

#include "core/vector2.h"

namespace Packs {

class Node;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;              // since the previous event of this finger
    Vector2 scrollDelta;        // a wheel event: notches, x right, y away from the player
    Node* pressNode = nullptr;  // the node hit when the finger went down
    bool dragging = false;
    bool eligibleForClick = true;
};

}  // namespace Packs
