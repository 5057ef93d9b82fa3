/*
 * Fills the page with one pooled tile per border colour, in index order.
 */
#include "screens/menu/line_themes_view.h"

#include "core/log.h"
#include "core/text_keys.h"

namespace GameComponents {

void LineThemesView::Fill() {
    const int count = deps_.colorBorderStore.countTheme();
    for (int index = 0; index < count; ++index) {
        ItemThemeLines* item = Take<ItemThemeLines>();
        if (!item) return;
        item->Setup(
            index, deps_.colorBorderStore.GetColor(index), deps_.currentIndexLineTheme,
            [this](int chosen) { selectLineEvent.Raise(chosen); }, Style(),
            Packs::Format(deps_.texts.Text(Packs::TextKeys::ThemeBorderName), index + 1));
        // Must follow Setup: Active subscribes and compares with the current choice at once, which
        // needs the tile's index and stored value.
        item->Active();
    }
}

}  // namespace GameComponents
