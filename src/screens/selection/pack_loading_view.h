#pragma once
// PackLoadingView: the "loading" cover of a screen while a pack's levels are parsed. ShowLoading shows
// it and starts counting; it hides itself after `timeOut` seconds if nobody hid it before, so a
// pack that never becomes ready does not hold the screen.

#include "engine/component.h"

namespace GameComponents {

class PackLoadingView : public Packs::Component {
  public:
    float timeOut = 10.0f;
    float countTimeOut = 0.0f;
    bool isLoading = false;

    void ShowLoading();
    void HideLoading();
    bool Shown() const;

  protected:
    void Update(float deltaTime) override;
};

}  // namespace GameComponents
