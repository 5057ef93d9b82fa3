#pragma once
// BannerSizeViewUI: keeps a screen rectangle as tall as the banner: the banner's pixel height over
// the window's pixel height times the canvas height. It listens to the ads manager's showing
// changes (logging "Banner Showing Changed: {0}"), raises onAdShowing / onAdHiding, and checks the
// height every frame until the banner reports one (a banner reports its height only once loaded).
// With ScreenAreas the rectangle's band is reserved at its edge, so the board is fitted above it;
// onHeightChanged tells the scene the new height in canvas units (the screens move out of its way).
// A banner that is due but still loading can be held a place (ReserveAhead): the space takes the
// expected height at once, so the layout is the same before and after the banner arrives.

#include "core/event.h"
#include "engine/component.h"
#include "engine/rect_transform.h"
#include "engine/screen_areas.h"
#include "services/i_ads_manager.h"

namespace GameComponents {

class BannerSizeViewUI : public Packs::Component {
  public:
    struct Deps {
        Packs::IAdsManager& adsManager;
        // Where the band is reserved (optional).
        Packs::ScreenAreas* screenAreas = nullptr;
        Packs::ScreenEdge edge = Packs::ScreenEdge::Bottom;
    };

    explicit BannerSizeViewUI(Deps deps) : deps_(deps) {}

    Packs::Event<> onAdShowing;
    Packs::Event<> onAdHiding;
    Packs::Event<float> onHeightChanged;

    int CurrentHeight() const { return currentHeight_; }
    float Height() const { return height_; }
    void UpdateView();
    // The banner is due: until it reports a height, the space is this many window pixels tall
    // (0: only a showing banner takes space).
    void ReserveAhead(float pixels);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

  private:
    void OnShowingChanged(bool showing);

    Deps deps_;
    Packs::Subscription showing_;
    Packs::ScreenAreas::Reservation band_;
    int currentHeight_ = 0;
    float height_ = 0;
    float aheadPixels_ = 0;
    bool waitingForHeight_ = false;
};

}  // namespace GameComponents
