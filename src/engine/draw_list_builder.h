#pragma once
// DrawListBuilder: walks a scene and appends every running draw component to a DrawList:
// first the world through the main camera (by sorting layer, order in layer, scene order),
// then each canvas (by sorting order) in scene order, clipped by RectMasks.

#include <vector>

#include "engine/affine2.h"
#include "engine/draw_list.h"
#include "engine/i_host.h"

namespace Packs {

class Camera;
class Canvas;
class Drawable;
class ITextMeasurer;
class Node;
class Scene;

class DrawListBuilder {
  public:
    void Build(Scene* scene, const Camera* mainCamera, const std::vector<Canvas*>& canvases,
               const ScreenInfo& screen, ITextMeasurer* measurer, DrawList& out);

  private:
    struct Item {
        const Drawable* drawable;
        Affine2 world;
        int layer;
        int order;
        std::size_t sequence;
    };
    void CollectWorld(const Node& node, const Affine2& parent);
    void EmitUi(const Node& node, const Affine2& parent, DrawList& out, const Affine2& toPixels,
                ITextMeasurer* measurer, std::optional<Rect> clip);

    std::vector<Item> items_;
    std::vector<const Node*> canvasNodes_;
};

}  // namespace Packs
