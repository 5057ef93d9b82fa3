/*
 * Forwards dot events to animator triggers and the label. The main animator is required, while a
 * missing second animator or label makes its calls do nothing.
 */
#include "board_view/default_color_index_view.h"

namespace GameComponents {

void DefaultColorIndexView::Vibrate() {
    anim->SetTrigger("Vibrate");
}

void DefaultColorIndexView::Connected() {
    if (animConnected) animConnected->SetTrigger("Connected");
}

void DefaultColorIndexView::ConnectedHexa() {
    // The trigger is spelled "ConnectHexa", unlike the method name.
    if (animConnected) animConnected->SetTrigger("ConnectHexa");
}

void DefaultColorIndexView::IdleAnim() {
    if (animConnected) animConnected->SetTrigger("Idle");
}

void DefaultColorIndexView::ForceHideLetter(bool force) {
    if (letterView) letterView->ForceHide(force);
}

}  // namespace GameComponents
