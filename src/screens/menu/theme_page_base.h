#pragma once
// ThemePageBase: the shared part of the themes screen's pages: shown and hidden by the screen, and
// rebuilt from the page's catalogue into pooled tiles under its container (a grid). Rebuilding hides
// the template and every pooled tile, then takes one tile per catalogue entry in catalogue order
// (scale 1, position zero, set up, activated); tiles are reused on every rebuild.

#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "screens/menu/i_page_theme.h"
#include "screens/menu/item_theme_view.h"
#include "screens/menu/theme_item_builder.h"
#include "ui_kit/pooler.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ThemePageBase : public Packs::Component, public IPageTheme {
  public:
    void Inactive() override { GetNode().SetActive(false); }
    void Active() override { GetNode().SetActive(true); }
    void UpdateView() override;

    // The tiles in use, in catalogue order.
    std::vector<ItemThemeView*> Items() const;
    Packs::Node& Container() const { return containerTF_; }

  protected:
    ThemePageBase(Packs::Node& containerTF, Packs::UiStyle style, ThemeItemBuilder::Kind kind)
        : containerTF_(containerTF), style_(std::move(style)), kind_(kind) {}

    void Awake() override;
    // Adds the page's item component to the template's node.
    virtual ItemThemeView& MakeTemplateItem(Packs::Node& node) = 0;
    // Sets up one tile per catalogue entry, through Take().
    virtual void Fill() = 0;
    template <typename T>
    T* Take() {
        auto* item = pooler_.GetObj<T>(dynamic_cast<T*>(itemThemeTemplate_), containerTF_);
        if (!item) return nullptr;
        item->GetNode().SetLocalScale(1.0f);
        item->GetNode().SetLocalPosition({0, 0, 0});
        taken_.push_back(item);
        return item;
    }
    const Packs::UiStyle& Style() const { return style_; }

  private:
    Packs::Node& containerTF_;
    Packs::UiStyle style_;
    ThemeItemBuilder::Kind kind_;
    ItemThemeView* itemThemeTemplate_ = nullptr;
    Packs::Pooler pooler_;
    std::vector<ItemThemeView*> taken_;
};

}  // namespace GameComponents
