#pragma once
// BoardMesh: one procedural picture of the board on its node: a mesh in the node's local plane,
// tinted by the drawable's colour and drawn in the order of its sorting layer and order in layer.
// A mesh is shared between the copies of a template until one of them edits its own.

#include <memory>

#include "board_view/mesh_data.h"
#include "engine/drawable.h"

namespace GameComponents {

class BoardMesh : public Packs::Cloneable<BoardMesh, Packs::Drawable> {
  public:
    BoardMesh() = default;
    // A copy shares the original's mesh and makes its own at its first edit.
    BoardMesh(const BoardMesh& other)
        : Packs::Cloneable<BoardMesh, Packs::Drawable>(other), mesh_(other.mesh_) {}

    const MeshData* Mesh() const { return mesh_.get(); }
    // Shows a shared mesh (cell edges, dots: one mesh for every copy).
    void SetMesh(std::shared_ptr<const MeshData> mesh) {
        mesh_ = std::move(mesh);
        own_.reset();
    }
    // The node's own mesh, to rebuild in place (line bands); copied first when it is shared.
    MeshData& EditMesh();

    void Emit(Packs::DrawContext& context, const Packs::Affine2& world) const override;

  private:
    std::shared_ptr<const MeshData> mesh_;
    std::shared_ptr<MeshData> own_;  // set while the mesh is this node's own
};

}  // namespace GameComponents
