#pragma once
// BorderDotHandle: sizes a dot's body and ring: s = scaleDefaultSquare, times 0.866 on hexagonal
// boards; with dot borders on the ring shows at s * 1.032 and the body at s * 0.968, else the ring
// is hidden and the body is at s.

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/node.h"

namespace GameComponents {

class BorderDotHandle : public Packs::Component {
  public:
    struct Deps {
        Packs::Node& dotViewBG;  // the ring
        Packs::Node& dotViewTF;  // the body
        Packs::SavedDataBoolObject& isEnableBorderDot;
        Packs::SavedDataBoolObject& isHexaPlaying;
    };
    explicit BorderDotHandle(const Deps& deps)
        : dotViewBG(&deps.dotViewBG),
          dotViewTF(&deps.dotViewTF),
          isEnableBorderDot(&deps.isEnableBorderDot),
          isHexaPlaying(&deps.isHexaPlaying) {}

    float scaleDefaultSquare = 0.7f;

    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription borderSubscription_, hexaSubscription_;

  private:
    // Set by the constructor; never null.
    Packs::Node* dotViewBG;
    Packs::Node* dotViewTF;
    Packs::SavedDataBoolObject* isEnableBorderDot;
    Packs::SavedDataBoolObject* isHexaPlaying;
};

}  // namespace GameComponents
