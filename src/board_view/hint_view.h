#pragma once
// HintView: one tick mark at an end of a colour revealed by a hint (a pooled object).

#include "engine/component.h"
#include "engine/node.h"

namespace GameComponents {

class HintView : public Packs::Component {
  public:
    explicit HintView(Packs::Node& view_) : view(&view_) {}

    float scaleSquare = 0.5f;
    float scaleHexa = 0.42f;

    void Setup(Packs::Vector2 localPosition, int colorId, bool hexaPlaying);
    int ID() const { return id; }
    float scale() const { return view->LocalScale().x; }

  private:
    int id = -1;
    bool isHexaPlaying = false;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::Node* view;
};

}  // namespace GameComponents
