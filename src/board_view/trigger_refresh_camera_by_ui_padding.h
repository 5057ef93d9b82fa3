#pragma once
// TriggerRefreshCameraByUiPadding: raises actionUpdate(top, bottom) whenever either of the two
// viewport points the bars publish changes (wired to GameViewCamera::RefreshView).

#include "board_view/viewport_instance_object.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class TriggerRefreshCameraByUiPadding : public Packs::Component {
  public:
    struct Deps {
        ViewportInstanceObject& viewportTopUi;
        ViewportInstanceObject& viewportBotUi;
    };
    explicit TriggerRefreshCameraByUiPadding(const Deps& deps)
        : viewportTopUi(&deps.viewportTopUi), viewportBotUi(&deps.viewportBotUi) {}

    Packs::Event<Packs::Vector3, Packs::Vector3> actionUpdate;

  protected:
    void OnEnable() override {
        top_ = viewportTopUi->OnDataChanged.Scoped([this] { Raise(); });
        bottom_ = viewportBotUi->OnDataChanged.Scoped([this] { Raise(); });
    }
    void OnDisable() override {
        top_.Reset();
        bottom_.Reset();
    }

  private:
    void Raise() { actionUpdate.Raise(viewportTopUi->Viewport(), viewportBotUi->Viewport()); }
    Packs::Subscription top_, bottom_;

  private:
    // Set by the constructor; never null.
    ViewportInstanceObject* viewportTopUi;
    ViewportInstanceObject* viewportBotUi;
};

}  // namespace GameComponents
