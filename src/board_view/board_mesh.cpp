#include "board_view/board_mesh.h"

#include <algorithm>
#include <cmath>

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
    Packs::Vector2 bar[4];
    const bool snapped = barMinPixels_ > 0.0f && mesh_->vertices.size() == 4;
    if (snapped) {
        for (std::size_t i = 0; i < 4; ++i) bar[i] = m.Apply(mesh_->vertices[i].xy());
        // The thickness from the transform alone, so that every copy of the bar rounds alike.
        SnapBar(bar, m.ApplyVector(mesh_->vertices[3].xy() - mesh_->vertices[0].xy()), barMinPixels_);
    }
    for (std::size_t i = 0; i < mesh_->vertices.size(); ++i) {
        Packs::Color c = color_;
        if (perVertex) {
            const Packs::Color& v = mesh_->colors[i];
            c = {c.r * v.r, c.g * v.g, c.b * v.b, c.a * v.a};
        }
        list.AddVertex(snapped ? bar[i] : m.Apply(mesh_->vertices[i].xy()), c);
    }
    const std::vector<std::uint32_t>& t = mesh_->triangles;
    static const std::string noTexture;
    const std::size_t firstIndex = list.Indices().size();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        list.AddTriangle(base + t[i], base + t[i + 1], base + t[i + 2], noTexture, context.clip);
    }
    // Bars kept on whole pixels stay crisp; every other picture gets a soft edge.
    if (!snapped) context.FeatherOutline(firstIndex);
}

void BoardMesh::SnapBar(Packs::Vector2 corners[4], Packs::Vector2 across, float minPixels) {
    using Packs::Vector2;
    const Vector2 along = corners[1] - corners[0];
    const float thickness = across.Length();
    const float length = along.Length();
    if (thickness <= 0.0f || length <= 0.0f) return;
    // Whole pixels, never thinner than the minimum.
    const float width = std::max(minPixels, std::max(1.0f, std::round(thickness)));
    const float axisTolerance = 0.01f * length;
    const bool horizontal = std::abs(along.y) <= axisTolerance;
    const bool vertical = std::abs(along.x) <= axisTolerance;
    if (!horizontal && !vertical) {
        // A slanted bar cannot sit on pixel boundaries: it only keeps the minimum thickness.
        if (thickness >= width) return;
        const Vector2 grow = across * ((width - thickness) * 0.5f / thickness);
        corners[0] = corners[0] - grow;
        corners[1] = corners[1] - grow;
        corners[2] = corners[2] + grow;
        corners[3] = corners[3] + grow;
        return;
    }
    // Axis-aligned: a rectangle. The bar's ends were lengthened by half its thickness so that
    // corners close; they are lengthened by half the new width instead.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    auto snapAcross = [width](float lo, float hi, float& outLo, float& outHi) {
        outLo = std::floor((lo + hi) * 0.5f - width * 0.5f + 0.5f);
        outHi = outLo + width;
    };
    auto snapAlong = [thickness, width](float lo, float hi, float& outLo, float& outHi) {
        const float half = (width - thickness) * 0.5f;
        outLo = std::floor(lo - half + 0.5f);
        outHi = std::max(outLo + 1.0f, std::floor(hi + half + 0.5f));
    };
    float x0, x1, y0, y1;
    if (horizontal) {
        snapAlong(minX, maxX, x0, x1);
        snapAcross(minY, maxY, y0, y1);
    } else {
        snapAcross(minX, maxX, x0, x1);
        snapAlong(minY, maxY, y0, y1);
    }
    const float midX = (minX + maxX) * 0.5f, midY = (minY + maxY) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        corners[i] = {corners[i].x < midX ? x0 : x1, corners[i].y < midY ? y0 : y1};
    }
}

}  // namespace GameComponents
