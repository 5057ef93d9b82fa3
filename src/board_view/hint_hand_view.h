#pragma once
// HintHandView: a hand that walks a list of points: Hint(points) puts it on the first and moves it
// at handMoveSpeed through the others, fading in when it appears and out after the last point.

#include <deque>
#include <vector>

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/drawable.h"
#include "engine/task.h"

namespace GameComponents {

enum class FadeDirection { In = 0, Out = 1 };

class HintHandView : public Packs::Component {
  public:
    HintHandView(Packs::Node& hand, Packs::Drawable& handSpr) : hand_(hand), handSpr_(handSpr) {}

    float handMoveSpeed = 3.0f;
    float fadeSpeed = 0.25f;  // seconds per whole fade
    Packs::Vector2 lastPos{};

    void Hint(const std::vector<Packs::Vector2>* positions);
    void ShowHandHintView();
    void HideHandHintView();
    void FadeHandViewShow(FadeDirection fadeDirection);

    std::size_t PointsLeft() const { return positionsHint_.size(); }

  protected:
    void Update(float deltaTime) override;

  private:
    Packs::Task FadeIn();
    Packs::Task FadeOut();
    float FrameTime() const;

    Packs::Node& hand_;
    Packs::Drawable& handSpr_;
    std::deque<Packs::Vector2> positionsHint_;
    Packs::TaskHandle fading_;
};

}  // namespace GameComponents
