#pragma once
// RectMask: clips everything drawn under its node to its RectTransform's rect (the scroll
// view's viewport uses one). Pointer hits outside the mask are ignored too.

#include "engine/component.h"

namespace Packs {

class RectMask : public Cloneable<RectMask> {};

}  // namespace Packs
