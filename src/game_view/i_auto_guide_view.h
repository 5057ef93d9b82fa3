#pragma once
// IAutoGuideView: the guide that slides from a released line's end to its dot while the line
// completes itself.

#include <functional>

#include "core/vector2.h"
#include "level_data/level_cell.h"

namespace GameComponents {

class IAutoGuideView {
  public:
    virtual ~IAutoGuideView() = default;
    virtual void Setup(CellTypeMap cellTypeMap) = 0;
    // Slides from startPos to endPos and then runs the action; a slide in progress is stopped and its
    // action never runs.
    virtual void AutoComplete(Packs::Vector2 startPos, Packs::Vector2 endPos,
                              std::function<void()> doneAction) = 0;
};

}  // namespace GameComponents
