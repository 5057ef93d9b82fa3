#pragma once
// DemoListItem: a row of the demo's virtualised list: a tile with its number.

#include <string>

#include "engine/text.h"
#include "ui_kit/obj_pooler.h"

namespace Packs {

class DemoListItem : public Cloneable<DemoListItem, ObjPooler> {
  public:
    Text* label = nullptr;
    int index = -1;

    // Shows row `rowIndex` and takes the item from the pool.
    void Setup(int rowIndex) {
        index = rowIndex;
        if (label != nullptr) label->SetText("Row " + std::to_string(rowIndex + 1));
        Active();
    }
    void OnCloned(const CloneMap& map) override { label = map.Map(label); }
};

}  // namespace Packs
