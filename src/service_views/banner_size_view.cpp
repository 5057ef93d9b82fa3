/*
 * Turns the banner's pixel height into a world position for the placeholder, once in Setup() and
 * again when the once-a-second check sees the height change.
 */
#include "service_views/banner_size_view.h"

#include <cmath>

#include "core/log.h"

namespace GameComponents {

void BannerSizeView::Setup(Packs::Camera* cam) {
    cam_ = cam;
    RefreshView();
    rememberedHeight_ = deps_.adsManager.GetBannerHeightInPixels();
    untilCheck_ = 1;
    watching_ = true;
}

void BannerSizeView::Update(float deltaTime) {
    if (!watching_) return;
    untilCheck_ -= deltaTime;
    if (untilCheck_ > 0) return;
    untilCheck_ = 1;
    const float height = deps_.adsManager.GetBannerHeightInPixels();
    if (std::fabs(height - rememberedHeight_) > 1) {
        rememberedHeight_ = height;
        RefreshView();
        // A height already present at Setup() does not end the checks; a change to one above 1
        // pixel does.
        if (height > 1) watching_ = false;
    }
}

void BannerSizeView::RefreshView() {
    if (!cam_) {
        Packs::Log::Warning("Cannot Find Camera To Update View");
        return;
    }
    UpdateView(*cam_);
}

void BannerSizeView::UpdateView(Packs::Camera& cam) {
    const float pixels = deps_.adsManager.GetBannerHeightInPixels();
    // Subtracting two converted points cancels the camera's position: at orthographic size 5 on a
    // 1000-pixel screen, 100 pixels give 1 unit.
    const float worldHeight = cam.ScreenToWorldPoint({0, pixels, 0}).y - cam.ScreenToWorldPoint({0, 0, 0}).y;
    const Packs::Vector3 at = cam.GetNode().WorldPosition();
    deps_.bannerPlaceHolder.SetWorldPosition({at.x, at.y - cam.OrthographicSize() + worldHeight, 0});
}

}  // namespace GameComponents
