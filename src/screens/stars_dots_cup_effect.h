#pragma once
// StarsDotsCupEffect: scatters twinkling stars over a panel. When created it hides every star and
// runs the set-up; Setup() runs it again: star i of the first starGenCount stars is shown and set
// up with the panel's size and sizeChild, 0.2 s after the one before.

#include <vector>

#include "engine/component.h"
#include "engine/rect_transform.h"
#include "engine/task.h"
#include "screens/star_effect.h"

namespace Packs {

class StarsDotsCupEffect : public Component {
  public:
    static constexpr float kStarInterval = 0.2f;

    StarsDotsCupEffect(RectTransform& panel, std::vector<StarEffect*> stars)
        : panel_(panel), stars(std::move(stars)) {}

    int starGenCount = 2;
    float sizeChild = 32;

    void Setup();

  protected:
    void Start() override;

  private:
    Task SetupStars();

    RectTransform& panel_;

  public:
    std::vector<StarEffect*> stars;

  private:
    TaskHandle running_;
};

}  // namespace Packs
