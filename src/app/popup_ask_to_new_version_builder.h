#pragma once
// PopupAskToNewVersionBuilder: the template of the new-app prompt (hidden, outside any scene) for
// MoveToNewVersion's popupPrefab: a dimmed backdrop, a panel with title, message, the main button,
// the close button, the sliding arrow between its two marks and the stars. Texts come from the
// catalogue through TextLocalize; the layout from the start-up scene values (canvas units from the
// panel's centre).
//
//   auto prompt = PopupAskToNewVersionBuilder::Build({device, language, catalog, values});
//   MoveToNewVersion::Deps{prefs, http, device, parent, *prompt};   // kept alive by the caller

#include <memory>

#include "app/current_language.h"
#include "app/startup_scene_values.h"
#include "app/text_catalog.h"
#include "core/color.h"
#include "engine/i_device.h"
#include "engine/node.h"

namespace Packs {

struct PopupAskToNewVersionBuilder {
    struct Style {
        Color backdrop{0, 0, 0, 0.75f};
        Color panel{0.11f, 0.13f, 0.18f, 1};
        Color text{1, 1, 1, 1};
        Color button{0.26f, 0.62f, 0.96f, 1};
        Color closeButton{0.35f, 0.37f, 0.42f, 1};
        Color arrow{1, 0.84f, 0.25f, 1};
        Color star{1, 0.92f, 0.45f, 1};
    };
    struct Deps {
        IDevice& device;
        CurrentLanguage& language;
        const TextCatalog& catalog;
        const StartupSceneValues& values;
        Style style{};
    };

    static std::unique_ptr<Node> Build(const Deps& deps);
};

}  // namespace Packs
