#pragma once
// ToastView: shows messages from copies of a hidden template message, taken from a pool, at the
// template's place under the template's parent.

#include <string>

#include "app/toast_message_view.h"
#include "engine/component.h"
#include "ui_kit/pooler.h"

namespace Packs {

class ToastView : public Component {
  public:
    explicit ToastView(ToastMessageView& toastMessageView) : toastMessageView_(toastMessageView) {}

    ToastMessageView* ShowToast(const std::string& message);
    Pooler& GetPooler() { return pooler_; }

  private:
    ToastMessageView& toastMessageView_;
    Pooler pooler_;
};

}  // namespace Packs
