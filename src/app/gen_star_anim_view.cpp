#include "app/gen_star_anim_view.h"

#include "core/log.h"
#include "engine/rect_transform.h"

namespace Packs {

void GenStarAnimView::HideTemplate() {
    _starAnimGifClone->Inactive();
}

void GenStarAnimView::OnEnable() {
    HideTemplate();
}

void GenStarAnimView::Start() {
    HideTemplate();
    StartTask(GenStars());
}

Task GenStarAnimView::GenStars() {
    if (_sizeStars.size() < _genPosRF.size()) Log::Warning("GenStarAnimView: Fewer Star Sizes Than Marks");
    for (std::size_t i = 0; i < _genPosRF.size(); ++i) {
        StarAnimGif* star = _pooler.GetObj(_starAnimGifClone, *containerTF);
        if (star != nullptr && _genPosRF[i] != nullptr) {
            // A mark without a size keeps the template's size.
            Vector2 size = _starAnimGifClone->GetNode().GetComponent<RectTransform>() != nullptr
                               ? _starAnimGifClone->GetNode().GetComponent<RectTransform>()->SizeDelta()
                               : Vector2{100, 100};
            if (i < _sizeStars.size()) size = {_sizeStars[i], _sizeStars[i]};
            star->Setup(_genPosRF[i]->WorldPosition(), size);
        }
        co_await Seconds(delayTimeEachStar);
    }
    co_await NextFrame();
}

}  // namespace Packs
