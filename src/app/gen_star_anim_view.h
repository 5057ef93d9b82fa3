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
        StarAnimGif& _starAnimGifClone;  // the hidden star template
    };
    explicit GenStarAnimView(const Deps& deps)
        : containerTF(&deps.containerTF), _starAnimGifClone(&deps._starAnimGifClone) {}
    // Copies the settings; the copy starts with an empty pool.
    GenStarAnimView(const GenStarAnimView& other)
        : Cloneable(other),
          _genPosRF(other._genPosRF),
          _sizeStars(other._sizeStars),
          delayTimeEachStar(other.delayTimeEachStar),
          containerTF(other.containerTF),
          _starAnimGifClone(other._starAnimGifClone) {}

    std::vector<Node*> _genPosRF;   // one mark per star, in order
    std::vector<float> _sizeStars;  // one size per mark
    float delayTimeEachStar = 0.75f;

    Pooler& GetPooler() { return _pooler; }

    void OnCloned(const CloneMap& map) override {
        for (Node*& mark : _genPosRF) mark = map.Map(mark);
        containerTF = map.Map(containerTF);
        _starAnimGifClone = map.Map(_starAnimGifClone);
    }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void HideTemplate();
    Task GenStars();

    Pooler _pooler;

  private:
    // Set by the constructor; never null.
    Node* containerTF;
    StarAnimGif* _starAnimGifClone;
};

}  // namespace Packs
