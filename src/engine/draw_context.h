#pragma once
// DrawContext: what a draw component needs to append itself to the frame's DrawList: the
// transform from world to window pixels, the current clip and a text measurer.

#include <optional>
#include <string>

#include "core/color.h"
#include "engine/affine2.h"
#include "engine/draw_list.h"
#include "engine/mesh.h"
#include "engine/rect.h"
#include "engine/shape.h"

namespace Packs {

class ITextMeasurer;

struct DrawContext {
    DrawList& list;
    Affine2 worldToPixels;
    std::optional<Rect> clip;
    ITextMeasurer* measurer = nullptr;

    // A mesh in local space (local → world by `world`), tinted by `tint`.
    void AddMesh(const Mesh& mesh, const Affine2& world, Color tint, const std::string& texture = {});
    // Softens the outline of the untextured triangles added since `firstIndex` (an index into the
    // list's indices): every edge that only one of them has gets a one-pixel band outside it that
    // fades from the edge's colours to clear, as the round shapes' edges do.
    void FeatherOutline(std::size_t firstIndex);
    // A shape filling the local rectangle `local` (y up), in colour `color`.
    void AddShape(const Shape& shape, const Rect& local, const Affine2& world, Color color);
    // Text centred in or aligned to the local rectangle `local`, `fontSize` local units high.
    void AddText(const std::string& text, const Rect& local, const Affine2& world, float fontSize,
                 TextAlign align, Color color, bool wrap = false);
};

}  // namespace Packs
