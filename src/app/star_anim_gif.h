#pragma once
// StarAnimGif: one pooled star of the new-app prompt.

#include "core/vector2.h"
#include "engine/rect_transform.h"
#include "ui_kit/obj_pooler.h"

namespace Packs {

class StarAnimGif : public Cloneable<StarAnimGif, ObjPooler> {
  public:
    StarAnimGif() = default;
    StarAnimGif(const StarAnimGif&) = default;

    RectTransform* rectTF = nullptr;  // optional: the star's rectangle (its own node's when unset)

    // Logs "StarAnimGif: {0} | {1}" (position, size), moves the star to `pos` (world), sizes its
    // rectangle and shows it.
    void Setup(Vector3 pos, Vector2 sizeData);

    void OnCloned(const CloneMap& map) override { rectTF = map.Map(rectTF); }
};

}  // namespace Packs
