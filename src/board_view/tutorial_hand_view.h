#pragma once
// TutorialHandView: the hand that shows the player how to join each colour. StartTutorial walks
// the colours 0, 1, ... of the open level; a colour not yet joined is traced from one dot to the
// other along its solution line, over and over (fading out at the end and in at the start), until
// the player joins it; then the next colour. After the last colour the hand hides.

#include <functional>
#include <vector>

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/drawable.h"
#include "engine/task.h"

namespace GameComponents {

class TutorialHandView : public Packs::Component {
  public:
    struct Deps {
        Packs::Node& hand;                // moved in the board's local plane
        Packs::Drawable& spriteRenderer;  // faded
        // The open level's colour count, a colour's joined state and its line's points in order.
        std::function<int()> colorCount;
        std::function<bool(int)> checkColorCompleted;
        std::function<std::vector<Packs::Vector2>(int)> colorPoints;
    };
    explicit TutorialHandView(Deps deps) : deps_(std::move(deps)) {}

    float handMoveSpeed = 2.5f;  // board units per second
    float fadeSpeed = 4.0f;      // alpha per second

    void StartTutorial();
    bool Running() const { return running_.IsRunning(); }
    // The colour being traced, -1 when none.
    int CurrentColor() const { return currentColor_; }
    // Raised once every colour is joined (the hand has hidden).
    std::function<void()> onAllJoined;

    // Where the hand stands at fraction f of the path through the points.
    static Packs::Vector2 PositionAt(const std::vector<Packs::Vector2>& points, float fraction);
    static float PathLength(const std::vector<Packs::Vector2>& points);

  private:
    Packs::Task Tutorial();
    Packs::Task Trace(int color, std::vector<Packs::Vector2> points);
    Packs::Task Fade(float alpha);
    void Place(const std::vector<Packs::Vector2>& points, float fraction);
    float FrameTime() const;

    Deps deps_;
    Packs::TaskHandle running_;
    int currentColor_ = -1;
};

}  // namespace GameComponents
