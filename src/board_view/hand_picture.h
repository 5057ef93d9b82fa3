#pragma once
// HandPicture: the pointing hand of the tutorial and the hint, drawn from rounded shapes: a palm,
// a raised index finger whose tip is the origin, three folded fingers and a thumb, white on a dark
// outline. One board unit is about a cell.

#include "engine/mesh.h"

namespace GameComponents {

class HandPicture {
  public:
    static Packs::Mesh Build(float size = 1.0f);
};

}  // namespace GameComponents
