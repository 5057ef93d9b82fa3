#pragma once
// GenStarAnimView: puts the prompt's stars on their marks one after another, delayTimeEachStar
// seconds apart, taking them from its pool; the stars stay. The star template stays hidden.

#include <vector>

#include "app/star_anim_gif.h"
#include "engine/component.h"
#include "engine/task.h"
#include "screens/pooler.h"

namespace Packs {

class GenStarAnimView : public Component {
  public:
    GenStarAnimView() = default;

    std::vector<Node*> _genPosRF;   // one mark per star, in order
    std::vector<float> _sizeStars;  // one size per mark
    Node* containerTF = nullptr;
    StarAnimGif* _starAnimGifClone = nullptr;
    float delayTimeEachStar = 0.75f;

    Pooler& GetPooler() { return _pooler; }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void HideTemplate();
    Task GenStars();

    Pooler _pooler;
};

}  // namespace Packs
