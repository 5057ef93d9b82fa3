#pragma once
// ModalPanel: the look of the small screens over the game: a dimmed layer and a centred rounded
// panel that scales in and out (it becomes the popup's bgPopup).

#include "core/vector2.h"
#include "engine/node.h"
#include "screens/popup.h"
#include "screens/ui_builder.h"

namespace GameComponents {

class ModalPanel {
  public:
    static Packs::Node& Build(Packs::Popup& popup, const UiStyle& style, Packs::Vector2 size);
};

}  // namespace GameComponents
