#pragma once
// ScreenAreaReserver: put on a bar's node (a RectTransform under a Canvas). While enabled it
// reserves, in its ScreenAreas, the band from its edge of the window to the far side of the
// node's rectangle on screen, measured again after every layout of the frame, so a resize or a
// bar that grows moves the band at once. Disabled (the bar hidden), it frees the band.

#include "engine/component.h"
#include "engine/screen_areas.h"

namespace Packs {

class ScreenAreaReserver : public Cloneable<ScreenAreaReserver> {
  public:
    ScreenAreaReserver() = default;
    ScreenAreaReserver(ScreenAreas& areas, ScreenEdge edge) : areas_(&areas), edge_(edge) {}
    // A copy reserves nothing until it is enabled itself.
    ScreenAreaReserver(const ScreenAreaReserver& other)
        : Cloneable<ScreenAreaReserver>(other), areas_(other.areas_), edge_(other.edge_) {}

    void SetAreas(ScreenAreas* areas, ScreenEdge edge);
    ScreenEdge Edge() const { return edge_; }
    // The band this bar holds now, in pixels (0 while disabled).
    float ReservedPixels() const { return reserved_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Measure();

    ScreenAreas* areas_ = nullptr;
    ScreenEdge edge_ = ScreenEdge::Top;
    ScreenAreas::Reservation reservation_;
    Subscription laidOut_;
    float reserved_ = 0;
};

}  // namespace Packs
