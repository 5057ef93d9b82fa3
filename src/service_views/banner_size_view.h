#pragma once
// BannerSizeView: marks, in the world, the top edge of the banner: a placeholder node placed at
// (camera x, camera y - orthographic size + banner height in world units). Setup(cam) keeps the
// camera and re-measures every second until the banner reports a height above 1 pixel.

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/node.h"
#include "services/i_ads_manager.h"

namespace GameComponents {

class BannerSizeView : public Packs::Component {
  public:
    struct Deps {
        Packs::IAdsManager& adsManager;
        Packs::Node& bannerPlaceHolder;
    };

    explicit BannerSizeView(Deps deps) : deps_(deps) {}

    void Setup(Packs::Camera* cam);
    void RefreshView();

  protected:
    void Update(float deltaTime) override;

  private:
    void UpdateView(Packs::Camera& cam);

    Deps deps_;
    Packs::Camera* cam_ = nullptr;
    float rememberedHeight_ = 0;
    float untilCheck_ = 0;
    bool watching_ = false;
};

}  // namespace GameComponents
