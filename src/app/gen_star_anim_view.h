#pragma once
// GenStarAnimView: puts the prompt's stars on their marks one after another, delayTimeEachStar
// seconds apart, taking them from its pool; the stars stay. The star template stays hidden.

#include <vector>

#include "app/star_anim_gif.h"
#include "engine/component.h"
#include "engine/task.h"
#include "ui_kit/pooler.h"

namespace Packs {

class GenStarAnimView : public Cloneable<GenStarAnimView> {
  public:
    struct Deps {
        Node& containerTF;               // where the stars go
        StarAnimGif& starAnimGifClone_;  // the hidden star template
    };
    explicit GenStarAnimView(const Deps& deps)
        : containerTF(&deps.containerTF), starAnimGifClone_(&deps.starAnimGifClone_) {}
    // Copies the settings; the copy starts with an empty pool.
    GenStarAnimView(const GenStarAnimView& other)
        : Cloneable(other),
          genPosRF_(other.genPosRF_),
          sizeStars_(other.sizeStars_),
          delayTimeEachStar(other.delayTimeEachStar),
          containerTF(other.containerTF),
          starAnimGifClone_(other.starAnimGifClone_) {}

    std::vector<Node*> genPosRF_;   // one mark per star, in order
    std::vector<float> sizeStars_;  // one size per mark
    float delayTimeEachStar = 0.75f;

    Pooler& GetPooler() { return pooler_; }

    void OnCloned(const CloneMap& map) override {
        for (Node*& mark : genPosRF_) mark = map.Map(mark);
        containerTF = map.Map(containerTF);
        starAnimGifClone_ = map.Map(starAnimGifClone_);
    }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void HideTemplate();
    Task GenStars();

    Pooler pooler_;

  private:
    // Set by the constructor; never null.
    Node* containerTF;
    StarAnimGif* starAnimGifClone_;
};

}  // namespace Packs
