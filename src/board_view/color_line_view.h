#pragma once
// ColorLineView: one drawn line (a pooled object). Its node carries the main band; the child "top"
// carries the narrower top band used when lines have a border: the main band is then drawn in the
// border colour and the top band, sizePercentLineTop as wide, in the line colour above it.

#include <vector>

#include "board_view/board_mesh.h"
#include "core/color.h"
#include "core/vector2.h"
#include "engine/component.h"

namespace GameComponents {

class ColorLineView : public Packs::Component {
  public:
    // Scene values.
    int sortingLayer = 0;
    int orderInLayer = 10;
    int orderInLayerTop = 11;
    float lineWidthSquare = 0.36f;
    float lineWidthHexa = 0.3f;
    float cornerRadiusSquare = 0.18f;
    float cornerRadiusHexa = 0.15f;
    float sizePercentLineTop = 0.9f;

    void Setup(int idColor, Packs::Color color, Packs::Color colorBorder,
               const std::vector<Packs::Vector2>& localPoints, bool isHexaPlaying, bool hasBorderLine);
    void RefreshTheme(Packs::Color newColor, Packs::Color newColorBorder, bool hasBorderLine);

    int IdColor() const { return idColor; }
    const std::vector<Packs::Vector2>& Points() const { return points; }
    bool IsHexaPlaying() const { return isHexaPlaying_; }
    bool HasBorderLine() const { return hasBorderLine_; }
    Packs::Color LineColor() const { return color; }
    Packs::Color BorderColor() const { return colorBorder; }
    float lineWidth() const { return isHexaPlaying_ ? lineWidthHexa : lineWidthSquare; }
    float cornerRadius() const { return isHexaPlaying_ ? cornerRadiusHexa : cornerRadiusSquare; }

    BoardMesh* targetRender() const { return GetNode().GetComponent<BoardMesh>(); }
    BoardMesh* targetRenderTop() const;

  private:
    void SetupMesh(BoardMesh& renderer, int order, float width, float radius, Packs::Color bandColor);

    int idColor = -1;
    std::vector<Packs::Vector2> points;
    Packs::Color color;
    Packs::Color colorBorder;
    bool isHexaPlaying_ = false;
    bool hasBorderLine_ = false;
};

}  // namespace GameComponents
