#pragma once
// PackGroupView: one pack group of the pack screen (a pooled item): a block in the group's colour
// with its localised name over one row per pack. Rows come from the block's own pool. The block is
// as tall as its rows with `paddingEachPackView` between them, plus (2 x rows - 4) + 93 for the
// title band and the margins.

#include <memory>
#include <vector>

#include "engine/graphic.h"
#include "engine/text.h"
#include "level_data/pack_group.h"
#include "screens/selection/pack_view.h"
#include "ui_kit/obj_pooler.h"
#include "ui_kit/pooler.h"

namespace GameComponents {

class PackGroupView : public Packs::Cloneable<PackGroupView, Packs::ObjPooler> {
  public:
    static constexpr float kTitleBand = 86;

    // The block's parts (inside the block; re-pointed when it is copied).
    struct Deps {
        Packs::Node& packStore;      // parent of the rows
        PackView& packViewTemplate;  // the hidden row template
        Packs::Text& titleText;
        Packs::Graphic& background;  // tinted with the group colour
    };
    explicit PackGroupView(const Deps& deps)
        : packStore(&deps.packStore),
          packViewTemplate(&deps.packViewTemplate),
          titleText(&deps.titleText),
          background(&deps.background) {}
    // A copy of a template: the same settings and parts, an empty pool of its own.
    PackGroupView(const PackGroupView& other);

    float paddingEachPackView = 9;
    float backgroundAlpha = 0.2f;

    void Setup(const PackGroup& packGroup);
    void RefreshView();
    void ShowPacks(const std::vector<LevelDataObject*>& packs, Packs::Color color);

    const PackGroup* Group() const { return packGroup_; }
    float Height() const { return height_; }
    // The active rows in pack order.
    const std::vector<PackView*>& Rows() const { return rows_; }
    Packs::Text& TitleText() const { return *titleText; }

    void OnCloned(const Packs::CloneMap& map) override;

  private:
    std::unique_ptr<Packs::Pooler> pooler_ = std::make_unique<Packs::Pooler>();
    const PackGroup* packGroup_ = nullptr;
    std::vector<PackView*> rows_;
    float height_ = 0;

    // Set by the constructor; never null.
    Packs::Node* packStore;
    PackView* packViewTemplate;
    Packs::Text* titleText;
    Packs::Graphic* background;
};

}  // namespace GameComponents
