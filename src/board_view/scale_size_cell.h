#pragma once
// ScaleSizeCell: sizes an end dot's body, ring and label for the board kind, and shows the ring
// while dot borders are on (the neon picture while the neon theme is active).

#include <memory>
#include <optional>

#include "board_view/mesh_data.h"
#include "core/event.h"
#include "core/vector2.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "engine/node.h"

namespace GameComponents {

class ScaleSizeCell : public Packs::Component {
  public:
    struct Deps {
        Packs::Node& cellViewTf;
        Packs::Node& letterViewTf;
        Packs::Node& dotViewBG;
        Packs::SavedDataBoolObject& isHexaLevelPlaying;
        Packs::SavedDataBoolObject& isEnableBorderDot;
        Packs::SavedDataIntObject* IndexNeonBorderCell = nullptr;  // optional
    };
    explicit ScaleSizeCell(const Deps& deps)
        : cellViewTf(&deps.cellViewTf),
          letterViewTf(&deps.letterViewTf),
          dotViewBG(&deps.dotViewBG),
          isHexaLevelPlaying(&deps.isHexaLevelPlaying),
          isEnableBorderDot(&deps.isEnableBorderDot),
          IndexNeonBorderCell(deps.IndexNeonBorderCell) {}

    struct Sizes {
        bool ringShown = false;
        bool neonRing = false;
        Packs::Vector3 ringScale;
        Packs::Vector3 bodyScale;
        Packs::Vector3 letterScale;
    };

    Packs::Vector3 scaleSquareCellView{0.7f, 0.7f, 0.7f};
    Packs::Vector3 scaleHexaCellView{0.6f, 0.6f, 0.6f};
    Packs::Vector3 scaleSquareLetterView{0.63f, 0.63f, 0.63f};
    Packs::Vector3 scaleHexaLetterView{0.45f, 0.45f, 0.45f};
    // Ring pictures: the plain ring and the neon ring (optional), shown on dotViewBG's BoardMesh.
    std::shared_ptr<const MeshData> ringSpr;
    std::shared_ptr<const MeshData> neonBorderSpr;

    static Sizes Compute(const ScaleSizeCell& settings, bool hexa, bool borderOn,
                         std::optional<int> neonIndex);
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription hexaSubscription_, borderSubscription_, neonSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::Node* cellViewTf;
    Packs::Node* letterViewTf;
    Packs::Node* dotViewBG;
    Packs::SavedDataBoolObject* isHexaLevelPlaying;
    Packs::SavedDataBoolObject* isEnableBorderDot;
    Packs::SavedDataIntObject* IndexNeonBorderCell;  // optional
};

}  // namespace GameComponents
