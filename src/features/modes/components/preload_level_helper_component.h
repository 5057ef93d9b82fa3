#pragma once
// PreloadLevelHelperComponent: starts the pack preloading when the component starts.

#include "engine/component.h"
#include "progress/preload_level_helper.h"

namespace GameComponents {

class PreloadLevelHelperComponent : public Packs::Component {
  public:
    PreloadLevelHelper* helper = nullptr;

  protected:
    void Start() override {
        if (helper) helper->Start();
    }
};

}  // namespace GameComponents
