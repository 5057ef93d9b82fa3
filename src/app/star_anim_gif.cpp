/*
 * Places, sizes and then shows a star; showing comes last so that it appears with its new position
 * and size already set.
 */
#include "app/star_anim_gif.h"

#include "core/log.h"

namespace Packs {

void StarAnimGif::Setup(Vector3 pos, Vector2 sizeData) {
    Log::Info("StarAnimGif: {0} | {1}", pos, sizeData);
    GetNode().SetWorldPosition(pos);
    RectTransform* rect = rectTF;
    if (rect == nullptr) rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) rect = &GetNode().AddComponent<RectTransform>();
    rect->SetSizeDelta(sizeData);
    Active();
}

}  // namespace Packs
