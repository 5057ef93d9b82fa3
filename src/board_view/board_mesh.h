#pragma once
// BoardMesh: one procedural picture of the board on its node: a mesh in the node's local plane,
// tinted by the drawable's colour and drawn in the order of its sorting layer and order in layer.
// A mesh is shared between the copies of a template until one of them edits its own.
//
// A mesh that is one bar (the quad of ShapeMesh::AddSegment: corners p - o, q - o, q + o, p + o) may
// be drawn as a pixel bar: on screen its thickness becomes a whole number of pixels, at least a
// given minimum, and a bar that runs along a screen axis sits on pixel boundaries. Thin grid lines
// then all show one width, whatever the board's scale and position, and walls keep a visible width
// on large boards.

#include <memory>

#include "board_view/mesh_data.h"
#include "engine/drawable.h"

namespace GameComponents {

class BoardMesh : public Packs::Cloneable<BoardMesh, Packs::Drawable> {
  public:
    BoardMesh() = default;
    // A copy shares the original's mesh and makes its own at its first edit.
    BoardMesh(const BoardMesh& other)
        : Packs::Cloneable<BoardMesh, Packs::Drawable>(other),
          mesh_(other.mesh_),
          barMinPixels_(other.barMinPixels_) {}

    const MeshData* Mesh() const { return mesh_.get(); }
    // Shows a shared mesh (cell edges, dots: one mesh for every copy).
    void SetMesh(std::shared_ptr<const MeshData> mesh) {
        mesh_ = std::move(mesh);
        own_.reset();
    }
    // The node's own mesh, to rebuild in place (line bands); copied first when it is shared.
    MeshData& EditMesh();

    // Draws the mesh as a pixel bar at least `minPixels` thick (0 = as built, the default).
    void SetPixelBar(float minPixels) { barMinPixels_ = minPixels; }
    float PixelBarMinimum() const { return barMinPixels_; }

    void Emit(Packs::DrawContext& context, const Packs::Affine2& world) const override;

    // Moves the four window-pixel corners of a bar (p - o, q - o, q + o, p + o) to those of the
    // pixel bar; `across` is the bar's 2o in pixels.
    static void SnapBar(Packs::Vector2 corners[4], Packs::Vector2 across, float minPixels);

  private:
    std::shared_ptr<const MeshData> mesh_;
    std::shared_ptr<MeshData> own_;  // set while the mesh is this node's own
    float barMinPixels_ = 0.0f;
};

}  // namespace GameComponents
