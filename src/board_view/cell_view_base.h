#pragma once
// CellViewBase: what the square and hexagonal cell views share: the fill picture, one picture per
// edge with a thin and a bold (wall) mesh, and the cell it shows. Walls are drawn lighter than the
// grid and over it (a wall flagged on one side only is covered by no grid line of the neighbour).
//
// Node layout (made by BoardViewFactory): the view's node carries the view; its children are
// "cellActiveBG" (the fill) and one child per edge, named as the edge, each with a BoardMesh.

#include <memory>
#include <string>
#include <vector>

#include "board_view/board_mesh.h"
#include "board_view/i_bg_cell_view.h"
#include "engine/component.h"

namespace GameComponents {

class CellViewBase : public Packs::Component, public IBgCellView {
  public:
    struct Edge {
        std::string name;  // child node of the edge picture
        std::shared_ptr<const MeshData> thin;
        std::shared_ptr<const MeshData> bold;
    };

    void Setup(Packs::Vector2 localPosition, Packs::Color colorBorder, const LevelCell& newCell) override;
    void SetColorBolderCell(Packs::Color colorBorder) override;
    void SetActiveColorBackground(bool isShowBG, Packs::Color colorBG, int indexColor) override;
    const LevelCell& levelCell() const override { return cell; }
    Packs::Vector2 position() const override { return cellPosition; }
    int colorIndexBG() const override { return colorIndexBG_; }

    // Edge pictures in wall order, set on the template.
    std::vector<Edge> edges;
    // How edges are drawn, set on the template: grid lines and walls as pixel bars at least this
    // thick, in these orders; a wall in the border colour moved wallLighten of the way to white.
    float thinMinPixels = 1.0f;
    float boldMinPixels = 5.0f;
    int thinOrder = 2;
    int boldOrder = 3;
    float wallLighten = 0.6f;

    // The wall colour for a border colour: lighter, opaque, so that walls stand out from the grid.
    static Packs::Color WallColor(Packs::Color colorBorder, float lighten);

    BoardMesh* cellActiveBG() const { return Part("cellActiveBG"); }
    BoardMesh* EdgeRenderer(std::size_t index) const;
    // Whether edge i currently shows its bold mesh.
    bool IsEdgeBold(std::size_t index) const;

  protected:
    CellViewBase() = default;

    // Colour of edge i for the border colour: walls in the wall colour (square cells tint inner
    // walls further), grid lines in the border colour.
    virtual Packs::Color EdgeColor(std::size_t index, Packs::Color colorBorder) const = 0;
    bool IsWallEdge(std::size_t index) const;
    virtual std::size_t EdgeCountOfKind() const = 0;

    LevelCell cell;
    Packs::Vector2 cellPosition;
    int colorIndexBG_ = -1;

  private:
    BoardMesh* Part(const std::string& name) const;
    void _SetSizeBorder();
};

}  // namespace GameComponents
