#pragma once
// AutoGuideView: the guide that slides from a released line's end to its dot while the line
// completes itself, then runs the completion. Starting a new slide stops the running one, whose
// completion then never runs.

#include <functional>

#include "engine/component.h"
#include "game_view/i_auto_guide_view.h"

namespace GameComponents {

class BoardMesh;

class AutoGuideView : public Packs::Component, public IAutoGuideView {
  public:
    explicit AutoGuideView(BoardMesh& spriteRenderer_) : spriteRenderer(&spriteRenderer_) {}

    float scaleSquareCell = 1.4f;
    float timeAutoCompleteGuide = 1.0f;

    void Setup(CellTypeMap cellTypeMap) override;
    void AutoComplete(Packs::Vector2 startPos, Packs::Vector2 endPos, std::function<void()> onDone) override;
    bool IsSliding() const { return sliding_; }
    BoardMesh& SpriteRenderer() const { return *spriteRenderer; }

  protected:
    void Update(float deltaTime) override;

  private:
    void Place(Packs::Vector2 position);

    std::function<void()> doneAction;
    bool sliding_ = false;
    float elapsed_ = 0.0f;
    Packs::Vector2 start_;
    Packs::Vector2 end_;

  private:
    // Set by the constructor; the required ones are never null.
    BoardMesh* spriteRenderer;
};

}  // namespace GameComponents
