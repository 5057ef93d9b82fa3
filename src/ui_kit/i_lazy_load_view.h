#pragma once

namespace Packs {

class ILazyLoadView {
  public:
    virtual ~ILazyLoadView() = default;
    // Hides the items that scrolled out of view and shows the ones that scrolled in.
    virtual void TriggerUpdateView() = 0;
};

}  // namespace Packs
