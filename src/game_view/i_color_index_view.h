#pragma once
// IColorIndexView: one dot placed by a dot layer (an end dot or a mini dot).

#include "core/vector2.h"

namespace GameComponents {

class IColorIndexView {
  public:
    virtual ~IColorIndexView() = default;
    virtual int ColorIndex() const = 0;
    virtual Packs::Vector2 LocalPosition() const = 0;
    // Only the full dot view (DefaultColorIndexView) animates and carries a label; the calls below
    // are not made on other views.
    virtual bool IsDefaultColorIndexView() const = 0;
    virtual void Vibrate() = 0;
    virtual void Connected() = 0;
    virtual void ConnectedHexa() = 0;
    virtual void ForceHideLetter(bool force) = 0;
};

}  // namespace GameComponents
