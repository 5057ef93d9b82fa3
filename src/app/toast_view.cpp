/*
 * Shows a message by taking a pooled copy of the template, filling it and placing it where the
 * template stands, drawn above its siblings.
 */
#include "app/toast_view.h"

#include "engine/rect_transform.h"

namespace Packs {

ToastMessageView* ToastView::ShowToast(const std::string& message) {
    Node* parent = toastMessageView_.GetNode().Parent();
    if (parent == nullptr) return nullptr;
    ToastMessageView* view = pooler_.GetObj(&toastMessageView_, *parent);
    if (view == nullptr) return nullptr;
    view->GetNode().SetLocalScale(1.0f);
    view->Setup(message);
    // Anchored positions are copied only when both nodes have a RectTransform; otherwise the plain
    // local position is used.
    RectTransform* from = toastMessageView_.GetNode().GetComponent<RectTransform>();
    RectTransform* to = view->GetNode().GetComponent<RectTransform>();
    if (from && to) {
        to->SetAnchoredPosition(from->AnchoredPosition());
    } else {
        view->GetNode().SetLocalPosition(toastMessageView_.GetNode().LocalPosition());
    }
    // The newest over the others.
    view->GetNode().SetAsLastSibling();
    return view;
}

}  // namespace Packs
