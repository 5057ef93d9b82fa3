/*
 * Keeps a pooled tile's mark in step with the stored choice: Active subscribes before it reads the
 * value once, and Inactive drops the subscription, so an idle tile no longer follows changes.
 */
#include "screens/menu/item_theme_view.h"

#include "engine/button.h"

namespace GameComponents {

void ItemThemeView::Awake() {
    if (auto* button = GetNode().GetComponent<Packs::Button>()) {
        click_ = button->onClick.Scoped([this]() { TriggerClick(); });
    }
}

void ItemThemeView::Active() {
    Listen(changed_);
    RefreshMark();
    Packs::ObjPooler::Active();
}

void ItemThemeView::Inactive() {
    changed_.Reset();
    Packs::ObjPooler::Inactive();
}

void ItemThemeView::RefreshMark() {
    const bool current = IsCurrent();
    // Either part may be absent from a tile; that half of the mark is then skipped.
    if (Packs::Node* active = Part("ActiveView")) active->SetActive(current);
    if (Packs::Node* normal = Part("NormalView")) normal->SetActive(!current);
}

bool ItemThemeView::Marked() const {
    const Packs::Node* active = Part("ActiveView");
    return active && active->ActiveSelf();
}

}  // namespace GameComponents
