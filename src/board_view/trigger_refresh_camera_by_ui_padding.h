/*
 * Joins two change notifications into one event that carries both viewport points. While enabled,
 * a change on either side makes Raise read both objects afresh, so listeners get the pair
 * together.
 */
#pragma once
// TriggerRefreshCameraByUiPadding: raises actionUpdate(top, bottom) whenever either of the two
// viewport points the bars publish changes (wired to GameViewCamera::RefreshView).

#include "board_view/viewport_instance_object.h"
#include "core/event.h"
#include "engine/component.h"

namespace GameComponents {

class TriggerRefreshCameraByUiPadding : public Packs::Component {
  public:
    ViewportInstanceObject* viewportTopUi = nullptr;
    ViewportInstanceObject* viewportBotUi = nullptr;
    Packs::Event<Packs::Vector3, Packs::Vector3> actionUpdate;

  protected:
    void OnEnable() override {
        // Enabling only subscribes and raises nothing, so listeners hear nothing until the next
        // change.
        if (viewportTopUi) top_ = viewportTopUi->OnDataChanged.Scoped([this] { Raise(); });
        if (viewportBotUi) bottom_ = viewportBotUi->OnDataChanged.Scoped([this] { Raise(); });
    }
    void OnDisable() override {
        // The callbacks capture this, so the subscriptions must not outlive the component.
        top_.Reset();
        bottom_.Reset();
    }

  private:
    void Raise() {
        // An unset side is sent as a default Vector3, so listeners cannot tell it from a real
        // point of that value.
        actionUpdate.Raise(viewportTopUi ? viewportTopUi->Viewport() : Packs::Vector3{},
                           viewportBotUi ? viewportBotUi->Viewport() : Packs::Vector3{});
    }
    Packs::Subscription top_, bottom_;
};

}  // namespace GameComponents
