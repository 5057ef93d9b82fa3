#pragma once
// PreloadLevelHelperComponent: starts the pack preloading when the component starts.

#include "engine/component.h"
#include "progress/preload_level_helper.h"

namespace GameComponents {

class PreloadLevelHelperComponent : public Packs::Component {
  public:
    explicit PreloadLevelHelperComponent(PreloadLevelHelper& helper) : helper(&helper) {}

  protected:
    void Start() override { helper->Start(); }

  private:
    // Set by the constructor; never null.
    PreloadLevelHelper* helper;
};

}  // namespace GameComponents
