/*
 * Shows one board cell by switching meshes, bar thickness, draw order and colours on child nodes
 * that are looked up by name at each use. Setup picks the edge meshes from the cell's wall flags
 * before it colours them, because the colouring can read the wall state back from the mesh being
 * shown. Children or meshes that are not found are skipped.
 */
#include "board_view/cell_view_base.h"

namespace GameComponents {

BoardMesh* CellViewBase::Part(const std::string& name) const {
    Packs::Node* child = GetNode().Find(name);
    return child ? child->GetComponent<BoardMesh>() : nullptr;
}

BoardMesh* CellViewBase::EdgeRenderer(std::size_t index) const {
    return index < edges.size() ? Part(edges[index].name) : nullptr;
}

bool CellViewBase::IsEdgeBold(std::size_t index) const {
    BoardMesh* renderer = EdgeRenderer(index);
    // The wall state is the identity of the mesh pointer, so an edge needs different objects for
    // thin and bold.
    return renderer && index < edges.size() && renderer->Mesh() == edges[index].bold.get();
}

void CellViewBase::Setup(Packs::Vector2 localPosition, Packs::Color colorBorder, const LevelCell& newCell) {
    cell = newCell;
    cellPosition = localPosition;
    Packs::Node& node = GetNode();
    node.SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    node.SetLocalRotation(0.0f);
    // A view that is set up again may still show the fill of its former cell, so the fill is
    // hidden and its index forgotten.
    if (BoardMesh* fill = cellActiveBG()) fill->GetNode().SetActive(false);
    colorIndexBG_ = -1;
    _SetSizeBorder();
    SetColorBolderCell(colorBorder);
    node.SetActive(true);
}

void CellViewBase::_SetSizeBorder() {
    // Only a wall list of this kind's length says which edges are walls; other lists leave the
    // edges as they are.
    if (cell.edgesLock.size() != EdgeCountOfKind()) return;
    for (std::size_t i = 0; i < edges.size() && i < cell.edgesLock.size(); ++i) {
        if (BoardMesh* renderer = EdgeRenderer(i)) {
            const bool wall = cell.edgesLock[i];
            renderer->SetMesh(wall ? edges[i].bold : edges[i].thin);
            renderer->SetPixelBar(wall ? boldMinPixels : thinMinPixels);
            renderer->SetOrderInLayer(wall ? boldOrder : thinOrder);
        }
    }
}

bool CellViewBase::IsWallEdge(std::size_t index) const {
    return IsEdgeBold(index);
}

Packs::Color CellViewBase::WallColor(Packs::Color c, float lighten) {
    // Clamped to 0..1 so the result stays between the border colour and white; at 0.6 a channel of
    // 0.5 becomes 0.5 + 0.5 * 0.6 = 0.8.
    const float k = lighten < 0.0f ? 0.0f : (lighten > 1.0f ? 1.0f : lighten);
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, 1.0f};
}

void CellViewBase::SetColorBolderCell(Packs::Color colorBorder) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (BoardMesh* renderer = EdgeRenderer(i)) renderer->SetColor(EdgeColor(i, colorBorder));
    }
}

void CellViewBase::SetActiveColorBackground(bool isShowBG, Packs::Color colorBG, int indexColor) {
    BoardMesh* fill = cellActiveBG();
    if (fill) fill->GetNode().SetActive(isShowBG);
    if (isShowBG) {
        if (fill) {
            // The fill keeps its own alpha; the one in colorBG is ignored.
            const float alpha = fill->GetColor().a;
            fill->SetColor({colorBG.r, colorBG.g, colorBG.b, alpha});
        }
        // Recorded even without a fill picture, so colorIndexBG() still reports the requested
        // colour.
        colorIndexBG_ = indexColor;
    } else {
        colorIndexBG_ = -1;
    }
}

}  // namespace GameComponents
