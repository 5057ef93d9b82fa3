/*
 * Rebuilds a line's band meshes from its points and style. Setup stores its arguments before
 * building, because the width, the corner radius and SetupMesh read them from the members.
 * RefreshTheme runs Setup again with the stored id, points and board kind, so a theme change
 * rebuilds the meshes as well as the colours.
 */
#include "board_view/color_line_view.h"

#include "board_view/line_band_mesh.h"

namespace GameComponents {

BoardMesh* ColorLineView::targetRenderTop() const {
    Packs::Node* top = GetNode().Find("top");
    return top ? top->GetComponent<BoardMesh>() : nullptr;
}

void ColorLineView::Setup(int idColor_, Packs::Color color_, Packs::Color colorBorder_,
                          const std::vector<Packs::Vector2>& localPoints, bool isHexaPlaying,
                          bool hasBorderLine) {
    points = localPoints;
    color = color_;
    colorBorder = colorBorder_;
    isHexaPlaying_ = isHexaPlaying;
    idColor = idColor_;
    hasBorderLine_ = hasBorderLine;

    BoardMesh* main = targetRender();
    BoardMesh* top = targetRenderTop();
    const float w = lineWidth();
    const float r = cornerRadius();
    if (hasBorderLine && top) {
        top->GetNode().SetActive(true);
        if (main) SetupMesh(*main, orderInLayer, w, r, colorBorder);
        // Width and radius shrink by the same factor: 0.36 and 0.18 at 0.9 give 0.324 and 0.162,
        // leaving 0.018 of border on each side.
        SetupMesh(*top, orderInLayerTop, w * sizePercentLineTop, r * sizePercentLineTop, color);
    } else {
        if (top) {
            // Drops the top band that an earlier setup with a border may have left.
            top->EditMesh().Clear();
            top->GetNode().SetActive(false);
        }
        if (main) SetupMesh(*main, orderInLayer, w, r, color);
    }
    GetNode().SetActive(true);
}

void ColorLineView::RefreshTheme(Packs::Color newColor, Packs::Color newColorBorder, bool hasBorderLine) {
    // A copy, so that the argument of Setup does not refer to the member it assigns.
    const std::vector<Packs::Vector2> keep = points;
    Setup(idColor, newColor, newColorBorder, keep, isHexaPlaying_, hasBorderLine);
}

void ColorLineView::SetupMesh(BoardMesh& renderer, int order, float width, float radius,
                              Packs::Color bandColor) {
    renderer.SetSortingLayer(sortingLayer);
    renderer.SetOrderInLayer(order);
    MeshData& mesh = renderer.EditMesh();
    mesh.Clear();
    // Fewer than two points make no band; the mesh is already cleared here, so no former line
    // stays visible.
    if (points.size() < 2) return;
    renderer.SetColor(bandColor);
    LineBandMesh::Build(points, width, radius, mesh);
}

}  // namespace GameComponents
