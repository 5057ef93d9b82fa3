/*
 * Hides the star template, then runs a task that takes a star from the pool for each mark, sets
 * its position and size, and waits before the next.
 */
#include "app/gen_star_anim_view.h"

#include "core/log.h"
#include "engine/rect_transform.h"

namespace Packs {

void GenStarAnimView::HideTemplate() {
    starAnimGifClone_->Inactive();
}

void GenStarAnimView::OnEnable() {
    HideTemplate();
}

void GenStarAnimView::Start() {
    HideTemplate();
    StartTask(GenStars());
}

Task GenStarAnimView::GenStars() {
    if (sizeStars_.size() < genPosRF_.size()) Log::Warning("GenStarAnimView: Fewer Star Sizes Than Marks");
    for (std::size_t i = 0; i < genPosRF_.size(); ++i) {
        StarAnimGif* star = pooler_.GetObj(starAnimGifClone_, *containerTF);
        if (star != nullptr && genPosRF_[i] != nullptr) {
            // A mark without a size keeps the template's size.
            Vector2 size = starAnimGifClone_->GetNode().GetComponent<RectTransform>() != nullptr
                               ? starAnimGifClone_->GetNode().GetComponent<RectTransform>()->SizeDelta()
                               : Vector2{100, 100};
            // Sizes are square: with sizes {80, 60} and three marks, the third star keeps the size
            // read above.
            if (i < sizeStars_.size()) size = {sizeStars_[i], sizeStars_[i]};
            star->Setup(genPosRF_[i]->WorldPosition(), size);
        }
        // The wait also follows a skipped mark, so later stars keep their timing: at 0.75, mark 2
        // comes about 1.5 seconds after mark 0.
        co_await Seconds(delayTimeEachStar);
    }
    co_await NextFrame();
}

}  // namespace Packs
