#pragma once
// MeshRenderer: a custom mesh in its node's local space, tinted by the colour; optionally
// textured by an image file through the mesh's texture coordinates.

#include <string>

#include "engine/drawable.h"
#include "engine/mesh.h"

namespace Packs {

class MeshRenderer : public Cloneable<MeshRenderer, Drawable> {
  public:
    Mesh& GetMesh() { return mesh_; }
    const Mesh& GetMesh() const { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string path) { texture_ = std::move(path); }

    void Emit(DrawContext& context, const Affine2& world) const override;

  private:
    Mesh mesh_;
    std::string texture_;
};

}  // namespace Packs
