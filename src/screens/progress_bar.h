#pragma once
// ProgressBar: a fraction 0 … 1 shown by a fill rect whose right edge follows it (optional) and
// raised as percentEvent for other views.

#include "core/event.h"
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace Packs {

class ProgressBar : public Component {
  public:
    // The fill, whose right anchor is set to the fraction: optional.
    explicit ProgressBar(RectTransform* fill = nullptr) : fill_(fill) {}

    Event<float> percentEvent;

    // Clamps p to 0 … 1, stores it, moves the fill and raises percentEvent with it.
    void SetPercent(float p);
    float Percent() const { return percent_; }

  private:
    RectTransform* fill_;
    float percent_ = 0;
};

}  // namespace Packs
