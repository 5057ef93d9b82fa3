#pragma once
// A picture of a board for documents and reviews: cells, holes, walls, dots and optionally the
// solution lines, laid out at the game's cell centres. One list of shapes is written as SVG or
// rasterised (with anti-aliasing) into RGBA pixels and a PNG file.

#include <cstdint>
#include <string>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class BoardPicture {
  public:
    // `paths` may be null (puzzle only). `cellPixels` is the size of one cell in the picture.
    BoardPicture(const GridBoard& board, const SolutionPaths* paths, int cellPixels = 48);

    int Width() const { return width_; }
    int Height() const { return height_; }

    std::string Svg() const;
    // Width × height pixels, 4 bytes each (red, green, blue, alpha), rows from the top.
    std::vector<uint8_t> Rgba() const;
    // A PNG file of the pixels (zlib at its best compression, so the same pixels give the same
    // bytes); empty if compression fails.
    static std::string Png(const std::vector<uint8_t>& rgba, int width, int height);

    // The colour of a colour index, as 0xRRGGBB.
    static uint32_t LineColor(int color);

  private:
    struct Point {
        double x, y;
    };
    struct Shape {
        enum Kind { Polygon, Stroke, Circle } kind;
        std::vector<Point> points;  // polygon corners, stroke points, or the circle's centre
        double size;                // stroke width or circle radius, in pixels
        uint32_t color;             // 0xRRGGBB
        double opacity;
    };
    Point Centre(int cell) const;
    std::vector<Point> Corners(int cell) const;
    void Build(const GridBoard& board, const SolutionPaths* paths);

    int cellPixels_;
    int width_ = 0;
    int height_ = 0;
    double originX_ = 0, originY_ = 0;
    GridKind kind_ = GridKind::Square;
    int cols_ = 0;
    std::vector<Shape> shapes_;
};

}  // namespace GameComponents
