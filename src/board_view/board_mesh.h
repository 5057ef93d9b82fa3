#pragma once
// BoardMesh: one procedural picture of the board on its node: a mesh in the node's local plane,
// a tint colour and its place in the draw order (sorting layer, then order in layer). Meshes are
// shared between the copies of a template until one of them edits its own.

#include <memory>
#include <string>

#include "board_view/mesh_data.h"
#include "core/color.h"
#include "engine/component.h"

namespace GameComponents {

class BoardMesh : public Packs::Cloneable<BoardMesh> {
  public:
    BoardMesh() = default;

    const MeshData* Mesh() const { return mesh_.get(); }
    // Shows a shared mesh (cell edges, dots: one mesh for every copy).
    void SetMesh(std::shared_ptr<const MeshData> mesh) {
        mesh_ = std::move(mesh);
        ++version_;
    }
    // The node's own mesh, to rebuild in place (line bands); copied first when it is shared.
    MeshData& EditMesh();
    // Bumped on every change of the mesh, so a renderer can cache its transformed vertices.
    std::uint64_t MeshVersion() const { return version_; }

    Packs::Color GetColor() const { return color_; }
    void SetColor(Packs::Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    const std::string& SortingLayer() const { return sortingLayer_; }
    int OrderInLayer() const { return orderInLayer_; }
    void SetSorting(std::string layer, int order) {
        sortingLayer_ = std::move(layer);
        orderInLayer_ = order;
    }

    // A copy shares the original's mesh and makes its own at its first edit.
    BoardMesh(const BoardMesh& other)
        : Packs::Cloneable<BoardMesh>(other),
          mesh_(other.mesh_),
          color_(other.color_),
          sortingLayer_(other.sortingLayer_),
          orderInLayer_(other.orderInLayer_) {}

  private:
    std::shared_ptr<const MeshData> mesh_;
    std::shared_ptr<MeshData> own_;  // set while the mesh is this node's own
    std::uint64_t version_ = 1;
    Packs::Color color_ = Packs::Color::White();
    std::string sortingLayer_ = "Default";
    int orderInLayer_ = 0;
};

}  // namespace GameComponents
