#pragma once
// ItemThemeView: the shared part of the themes screen's pooled items: a tile with a preview, a name,
// and the mark of the current choice (activeView shown and normalView hidden for the entry the
// player has chosen). While active an item listens to the persisted choice and moves its mark on
// every change, without the page being rebuilt. A click on the tile calls the item's callback.
//
// The tile's parts are children found by name: "ActiveView", "NormalView", "Preview", "Name" (see
// ThemeItemBuilder).

#include "core/event.h"
#include "engine/node.h"
#include "ui_kit/obj_pooler.h"

namespace GameComponents {

class ItemThemeView : public Packs::ObjPooler {
  public:
    void Active() override;
    void Inactive() override;
    // Calls the item's callback, as a click does.
    virtual void TriggerClick() = 0;
    // Shows the mark when this entry is the current choice.
    void RefreshMark();
    bool Marked() const;

  protected:
    ItemThemeView() = default;
    ItemThemeView(const ItemThemeView& other) : Packs::ObjPooler(other) {}

    void Awake() override;
    virtual bool IsCurrent() = 0;
    // Subscribes to the persisted choice (kept in `subscription`).
    virtual void Listen(Packs::Subscription& subscription) = 0;
    Packs::Node* Part(const char* name) const { return GetNode().Find(name); }

  private:
    Packs::Subscription changed_;
    Packs::Subscription click_;
};

}  // namespace GameComponents
