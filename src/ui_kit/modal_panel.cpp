/*
 * Adds a black layer at 0.55 alpha, then an opaque panel as its sibling, so scaling the panel
 * leaves the dimming alone.
 */
#include "ui_kit/modal_panel.h"

namespace Packs {

Node& ModalPanel::Build(Popup& popup, const UiStyle& style, Vector2 size) {
    Node& root = popup.GetNode();
    Node& dim = UiBuilder::Fill(root, "Dim");
    UiBuilder::Panel(dim, Color{0, 0, 0, 0.55f}, 0);
    Node& panel = UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    popup.bgPopup = &panel;
    return panel;
}

}  // namespace Packs
