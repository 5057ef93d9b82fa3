#pragma once
// LoadingView: the general loading indicator, a spinner that turns clockwise while shown. SetLoading
// shows or hides it (raising LoadingEventShow / LoadingEventHide); a spinner left on stops itself
// after timeOut seconds and clears isLoadingViewNow, so a request that never answers does not leave
// the screen blocked. The component sits on the indicator's own node, which it shows and hides.

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/node.h"

namespace Packs {

class LoadingView : public Component {
  public:
    struct Deps {
        Node* rectComponent = nullptr;                    // the spinner that turns; optional
        SavedDataBoolObject* isLoadingViewNow = nullptr;  // optional
    };

    explicit LoadingView(Deps deps) : deps_(deps) {}

    float rotateSpeed = 200;  // degrees per second
    float timeOut = 7;        // seconds
    Event<> LoadingEventShow;
    Event<> LoadingEventHide;

    void SetLoading(bool loading);
    // SetLoading(isLoadingViewNow) when that value is configured.
    void RefreshLoadingView();

    bool IsLoading() const { return isLoading_; }
    float TimeLoading() const { return timeLoading_; }

  protected:
    void Update(float deltaTime) override;

  private:
    Deps deps_;
    bool isLoading_ = false;
    float timeLoading_ = 0;
};

}  // namespace Packs
