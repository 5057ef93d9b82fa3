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

    PackGroupView() = default;
    // A copy of a template: the same settings and parts, an empty pool of its own.
    PackGroupView(const PackGroupView& other);

    Packs::Node* packStore = nullptr;
    PackView* packViewTemplate = nullptr;
    float paddingEachPackView = 9;
    Packs::Text* titleText = nullptr;
    Packs::Graphic* background = nullptr;
    float backgroundAlpha = 0.2f;

    void Setup(const PackGroup& packGroup);
    void RefreshView();
    void ShowPacks(const std::vector<LevelDataObject*>& packs, Packs::Color color);

    const PackGroup* Group() const { return packGroup_; }
    float Height() const { return height_; }
    // The active rows in pack order.
    const std::vector<PackView*>& Rows() const { return rows_; }

    void OnCloned(const Packs::CloneMap& map) override;

  private:
    std::unique_ptr<Packs::Pooler> pooler_ = std::make_unique<Packs::Pooler>();
    const PackGroup* packGroup_ = nullptr;
    std::vector<PackView*> rows_;
    float height_ = 0;
};

}  // namespace GameComponents
