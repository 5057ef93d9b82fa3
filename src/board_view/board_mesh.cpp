#include "board_view/board_mesh.h"

#include "engine/draw_context.h"

namespace GameComponents {

MeshData& BoardMesh::EditMesh() {
    if (!own_) {
        own_ = mesh_ ? std::make_shared<MeshData>(*mesh_) : std::make_shared<MeshData>();
        mesh_ = own_;
    }
    return *own_;
}

void BoardMesh::Emit(Packs::DrawContext& context, const Packs::Affine2& world) const {
    if (!mesh_ || mesh_->triangles.empty() || color_.a <= 0.0f) return;
    const Packs::Affine2 m = context.worldToPixels * world;
    Packs::DrawList& list = context.list;
    const auto base = static_cast<std::uint32_t>(list.Vertices().size());
    const bool perVertex = mesh_->colors.size() == mesh_->vertices.size();
    for (std::size_t i = 0; i < mesh_->vertices.size(); ++i) {
        Packs::Color c = color_;
        if (perVertex) {
            const Packs::Color& v = mesh_->colors[i];
            c = {c.r * v.r, c.g * v.g, c.b * v.b, c.a * v.a};
        }
        list.AddVertex(m.Apply(mesh_->vertices[i].xy()), c);
    }
    const std::vector<std::uint32_t>& t = mesh_->triangles;
    static const std::string noTexture;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        list.AddTriangle(base + t[i], base + t[i + 1], base + t[i + 2], noTexture, context.clip);
    }
}

}  // namespace GameComponents
