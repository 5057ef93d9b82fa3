#pragma once
// ModalPanel: the look of the small screens over the game: a dimmed layer and a centred rounded
// panel that scales in and out (it becomes the popup's bgPopup).

#include "core/vector2.h"
#include "engine/node.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace Packs {

class ModalPanel {
  public:
    static Node& Build(Popup& popup, const UiStyle& style, Vector2 size);
};

}  // namespace Packs
