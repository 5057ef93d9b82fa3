/*
 * Turns the chosen background into a coloured quad and scales it over the camera's view. OnEnable
 * subscribes to the theme index and draws once; a later change runs Refresh again, which ends in
 * Rescale.
 */
#include "board_view/background_image.h"

#include <algorithm>

#include "board_view/shape_mesh.h"

namespace GameComponents {

MeshData BackgroundImage::PictureMesh(const BackgroundPicture& picture) {
    MeshData mesh;
    ShapeMesh::AddConvexPolygon(mesh, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    // One colour per corner in the order above: two bottom corners, then two top ones.
    mesh.colors = {picture.bottom, picture.bottom, picture.top, picture.top};
    ShapeMesh::Finish(mesh);
    return mesh;
}

void BackgroundImage::OnEnable() {
    indexSubscription_ =
        currentBackgroundThemeIndex->OnDataChanged.Scoped([this](std::int32_t) { Refresh(); });
    Refresh();
}

void BackgroundImage::OnDisable() {
    indexSubscription_.Reset();
}

void BackgroundImage::Refresh() {
    const BackgroundPicture* picture =
        backgroundThemeStore->GetBackgroundSprite(currentBackgroundThemeIndex->Value());
    if (!picture) return;
    backgroundEvent.Raise(*picture);
    targetRender->SetMesh(std::make_shared<MeshData>(PictureMesh(*picture)));
    Rescale();
}

void BackgroundImage::Rescale() {
    if (!targetRender->Mesh()) return;
    const MeshData& mesh = *targetRender->Mesh();
    // This includes the node's present scale, so the factor below is relative and a repeated call
    // with the same view gives 1.
    const Packs::Vector2 worldScale = targetRender->GetNode().WorldMatrix().Scale();
    const float bw = (mesh.boundsMax.x - mesh.boundsMin.x) * worldScale.x;
    const float bh = (mesh.boundsMax.y - mesh.boundsMin.y) * worldScale.y;
    if (bw <= 0.0f || bh <= 0.0f) return;
    const float s = targetCamera->OrthographicSize();
    // The larger ratio covers both sides: a 1 by 1 quad in a view 5 wide and 10 high gets 10.
    const float factor = std::max(2.0f * s * targetCamera->Aspect() / bw, 2.0f * s / bh);
    Packs::Node& node = targetRender->GetNode();
    node.SetLocalScale(node.LocalScale() * factor);
}

}  // namespace GameComponents
