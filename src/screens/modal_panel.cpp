/*
 * Builds the dimmed layer first and the panel after it, both under the popup's root, and returns
 * the panel for the caller to fill.
 */
#include "screens/modal_panel.h"

namespace GameComponents {

Packs::Node& ModalPanel::Build(Packs::Popup& popup, const UiStyle& style, Packs::Vector2 size) {
    Packs::Node& root = popup.GetNode();
    Packs::Node& dim = UiBuilder::Fill(root, "Dim");
    UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.55f}, 0);
    Packs::Node& panel = UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    popup.bgPopup = &panel;
    return panel;
}

}  // namespace GameComponents
