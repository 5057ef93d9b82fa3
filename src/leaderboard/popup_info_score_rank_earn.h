#pragma once
// PopupInfoScoreRankEarn: explains how a win earns rank points. It has no behaviour of its own.

#include "core/i_text_source.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupInfoScoreRankEarn : public Packs::Popup {
  public:
    PopupInfoScoreRankEarn(const Packs::ITextSource& texts, Packs::UiStyle style)
        : texts_(texts), style_(style) {}

  protected:
    void Awake() override;

  private:
    const Packs::ITextSource& texts_;
    Packs::UiStyle style_;
};

}  // namespace GameComponents
