/*
 * Adds the mesh to the draw context, unless its tint is fully transparent.
 */
#include "engine/mesh_renderer.h"

#include "engine/draw_context.h"

namespace Packs {

void MeshRenderer::Emit(DrawContext& context, const Affine2& world) const {
    if (color_.a <= 0.0f) return;
    context.AddMesh(mesh_, world, color_, texture_);
}

}  // namespace Packs
