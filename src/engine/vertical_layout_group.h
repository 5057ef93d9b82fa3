#pragma once
// VerticalLayoutGroup: stacks the active children from the top down, `spacing` apart. With
// expandWidth each child spans the width inside the padding; otherwise it keeps its width and
// sits at the left padding.

#include "engine/layout_group.h"

namespace Packs {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ExpandWidth() const { return expandWidth_; }
    void SetExpandWidth(bool on) { expandWidth_ = on; }

    void ApplyLayout() override;

  private:
    float spacing_ = 0;
    bool expandWidth_ = true;
};

}  // namespace Packs
