#pragma once
// WinEffectView: the badge that grows and shrinks over the board centre when a level is won: a
// disc with a tick for a normal pass, a gold disc with a star for a perfect one, both drawn here.
//
//   WinEffect (this component: moved to the board centre)
//   └─ Scale   (storeTF: orthographic size / 5, times HexaScale on hexagonal boards)
//      └─ Badge (winView: the picture; scale 0 -> peak over timeAnim, back to 0 after timeAnim)

#include "engine/component.h"
#include "engine/easing.h"
#include "engine/mesh.h"
#include "game_view/i_win_effect_view.h"

namespace Packs {
class MeshRenderer;
}

namespace GameComponents {

class WinEffectView : public Packs::Component, public IWinEffectView {
  public:
    static constexpr float kNormalPeak = 0.5f;
    static constexpr float kPerfectPeak = 0.55f;
    // The badge's radius in its own units (about 1.3 board units at the peak on a 5-high view).
    static constexpr float kBadgeRadius = 2.6f;
    // Over the cells, lines, dots and the finger marker.
    static constexpr int kSortingLayer = 40;

    WinEffectView();

    float squareScale = 1.0f;
    float HexaScale = 0.86f;
    float timeAnim = 1.0f;
    Packs::Ease easeOutType = Packs::Ease::OutElastic;
    Packs::Ease easeInType = Packs::Ease::InElastic;

    // The pictures, built procedurally.
    Packs::Mesh winNormalSpr;
    Packs::Mesh winPerfectSpr;

    void Setup(Packs::Vector3 position, bool isHexaPlaying, float orgCamera) override;
    void ShowEffectPerfect() override;
    void ShowEffectWinNormal() override;
    void Deactivate() override { InActive(); }
    void InActive();

    Packs::Node* StoreTF() const { return storeTF_; }
    Packs::Node* WinView() const { return winViewNode_; }
    Packs::MeshRenderer* Renderer() const { return winView_; }

    static Packs::Mesh NormalPicture();
    static Packs::Mesh PerfectPicture();

  protected:
    void Awake() override;

  private:
    void Show(const Packs::Mesh& picture, float peak);
    void Build();

    Packs::Node* storeTF_ = nullptr;
    Packs::Node* winViewNode_ = nullptr;
    Packs::MeshRenderer* winView_ = nullptr;
};

}  // namespace GameComponents
