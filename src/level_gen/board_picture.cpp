/*
 * Draws a board, with its solution paths if given, as SVG text or as pixels. The constructor
 * measures the board and then builds one list of shapes in pixel coordinates, ordered from back to
 * front. Svg writes that list out as elements and Rgba paints it with its own rasteriser, so both
 * follow the same geometry. Png is separate: it wraps a finished RGBA buffer in a PNG file using
 * zlib.
 */
#include "level_gen/board_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <zlib.h>

#include "core/board_position.h"

namespace GameComponents {

namespace {
constexpr uint32_t kBackground = 0x1B1D24;
constexpr uint32_t kCell = 0x2A2D38;
constexpr uint32_t kGrid = 0x454A5A;
constexpr uint32_t kWall = 0xE8E8F0;
// R is about 0.483, so a cell's right corner lies 0.483 from its centre, and the next column's
// left edge corners lie at 0.725 - 0.242 = 0.483 too: the hexagons meet without a gap.
constexpr double kHexRadius = 0.725 / 1.5;  // columns 0.725 apart: corners at ±R, ±R/2
constexpr double kHexHalfHeight = 0.433;    // rows 0.866 apart
constexpr double kMargin = 0.35;            // in cells

std::string Hex(uint32_t color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", color & 0xFFFFFFu);
    return text;
}

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}
}  // namespace

uint32_t BoardPicture::LineColor(int color) {
    static constexpr std::array<uint32_t, 26> kColors = {
        0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0xFB8C00, 0x00ACC1, 0x8E24AA, 0xD81B60, 0x7CB342,
        0x6D4C41, 0x3949AB, 0xC0CA33, 0x00897B, 0xF4511E, 0x5E35B1, 0xFFB300, 0x039BE5, 0xEC407A,
        0x9E9D24, 0x26A69A, 0xAB47BC, 0x8D6E63, 0x78909C, 0xFF7043, 0x9CCC65, 0xBDBDBD};
    // Colour numbers past the table wrap round, so 26 gets the same colour as 0.
    return kColors[static_cast<size_t>(color) % kColors.size()];
}

BoardPicture::BoardPicture(const GridBoard& board, const SolutionPaths* paths, int cellPixels)
    : cellPixels_(cellPixels), kind_(board.Kind()), cols_(board.Cols()) {
    // Board units: x to the right, y up; the picture's y runs down.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    // Closed cells count towards the bounds as well, so the picture's size depends on the grid and
    // not on which cells are open.
    for (int c = 0; c < board.CellCount(); ++c) {
        const Packs::Vector2 p = kind_ == GridKind::Hexa
                                     ? Packs::HexCellCentre(board.Col(c), board.Row(c))
                                     : Packs::SquareCellCentre(board.Col(c), board.Row(c));
        const double hx = kind_ == GridKind::Hexa ? kHexRadius : 0.5;
        const double hy = kind_ == GridKind::Hexa ? kHexHalfHeight : 0.5;
        minX = std::min(minX, p.x - hx);
        maxX = std::max(maxX, p.x + hx);
        minY = std::min(minY, p.y - hy);
        maxY = std::max(maxY, p.y + hy);
    }
    // The origin is the picture's top left corner in board units. It must be set before Build,
    // because Centre subtracts it from each position.
    originX_ = minX - kMargin;
    originY_ = maxY + kMargin;
    // Rounded up so that the margin is not cut off: a single square cell at 45 pixels gives (1 +
    // 0.7) * 45 = 76.5, hence 77.
    width_ = static_cast<int>(std::ceil((maxX - minX + 2 * kMargin) * cellPixels_));
    height_ = static_cast<int>(std::ceil((maxY - minY + 2 * kMargin) * cellPixels_));
    Build(board, paths);
}

BoardPicture::Point BoardPicture::Centre(int cell) const {
    // Cells are numbered row by row: with 5 columns, cell 7 is column 2, row 1.
    const int col = cell % cols_, row = cell / cols_;
    const Packs::Vector2 p =
        kind_ == GridKind::Hexa ? Packs::HexCellCentre(col, row) : Packs::SquareCellCentre(col, row);
    return {(p.x - originX_) * cellPixels_, (originY_ - p.y) * cellPixels_};
}

// Corners in edge order: edge k runs from corner k to corner k+1.
std::vector<BoardPicture::Point> BoardPicture::Corners(int cell) const {
    // Both shapes start at the upper left corner and go clockwise on screen, so edge 0 is the top
    // one. Build places walls by this order, which must match the board's edge numbers, and the
    // polygon test in Rgba relies on the direction.
    const Point c = Centre(cell);
    const double s = cellPixels_;
    if (kind_ == GridKind::Square) {
        const double h = 0.5 * s;
        return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
    }
    const double r = kHexRadius * s, hh = kHexHalfHeight * s;
    return {{c.x - r / 2, c.y - hh}, {c.x + r / 2, c.y - hh}, {c.x + r, c.y},
            {c.x + r / 2, c.y + hh}, {c.x - r / 2, c.y + hh}, {c.x - r, c.y}};
}

// The order of the passes is the stacking order: cell fills, grid lines, paths, then walls and
// dots.
void BoardPicture::Build(const GridBoard& board, const SolutionPaths* paths) {
    std::vector<int> owner(static_cast<size_t>(board.CellCount()), -1);
    if (paths) {
        for (size_t k = 0; k < paths->size(); ++k) {
            // A cell that occurs in several paths takes the tint of the last one; -1 means that no
            // path covers it.
            for (int cell : (*paths)[k]) owner[cell] = static_cast<int>(k);
        }
    }
    for (int c = 0; c < board.CellCount(); ++c) {
        if (!board.IsOpen(c)) continue;
        shapes_.push_back({Shape::Polygon, Corners(c), 0, kCell, 1.0});
        if (owner[c] >= 0) shapes_.push_back({Shape::Polygon, Corners(c), 0, LineColor(owner[c]), 0.28});
    }
    // Grid lines stay at least one pixel wide: 3% of a 20 pixel cell would be just 0.6.
    const double thin = std::max(1.0, cellPixels_ * 0.03);
    // A pass of its own, since a neighbour's fill added later would cover half of a line already
    // drawn on the shared edge.
    for (int c = 0; c < board.CellCount(); ++c) {
        if (!board.IsOpen(c)) continue;
        const auto corners = Corners(c);
        for (int e = 0; e < board.EdgeCount(); ++e) {
            shapes_.push_back(
                {Shape::Stroke, {corners[e], corners[(e + 1) % corners.size()]}, thin, kGrid, 1.0});
        }
    }
    if (paths) {
        for (size_t k = 0; k < paths->size(); ++k) {
            std::vector<Point> points;
            for (int cell : (*paths)[k]) points.push_back(Centre(cell));
            // A path's place in the list is its colour number, so the list has to follow the dot
            // colours for lines and dots to match.
            shapes_.push_back(
                {Shape::Stroke, points, cellPixels_ * 0.32, LineColor(static_cast<int>(k)), 1.0});
        }
    }
    for (int c = 0; c < board.CellCount(); ++c) {
        if (!board.IsOpen(c)) continue;
        const auto corners = Corners(c);
        for (int e = 0; e < board.EdgeCount(); ++e) {
            if (!board.HasWall(c, e)) continue;
            shapes_.push_back({Shape::Stroke,
                               {corners[e], corners[(e + 1) % corners.size()]},
                               cellPixels_ * 0.12,
                               kWall,
                               1.0});
        }
        // Dots come after the paths and are wider than them, 0.68 of a cell against 0.32, so they
        // stay visible at the ends of a line.
        if (board.DotColor(c) != GridBoard::kNone) {
            shapes_.push_back(
                {Shape::Circle, {Centre(c)}, cellPixels_ * 0.34, LineColor(board.DotColor(c)), 1.0});
        }
    }
}

std::string BoardPicture::Svg() const {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) +
                      "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
                      std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(kBackground) + "\"/>\n";
    for (const Shape& s : shapes_) {
        std::string points;
        // Pairs are separated by a space, with none before the first, as in "10.0,20.0 30.0,20.0".
        for (const Point& p : s.points) points += (points.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
        const std::string opacity = s.opacity < 1.0 ? " opacity=\"" + Num(s.opacity) + "\"" : "";
        switch (s.kind) {
            case Shape::Polygon:
                out += "<polygon points=\"" + points + "\" fill=\"" + Hex(s.color) + "\"" + opacity + "/>\n";
                break;
            case Shape::Stroke:
                out += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + Hex(s.color) +
                       "\" stroke-width=\"" + Num(s.size) +
                       "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + opacity + "/>\n";
                break;
            case Shape::Circle:
                out += "<circle cx=\"" + Num(s.points[0].x) + "\" cy=\"" + Num(s.points[0].y) + "\" r=\"" +
                       Num(s.size) + "\" fill=\"" + Hex(s.color) + "\"" + opacity + "/>\n";
                break;
        }
    }
    out += "</svg>\n";
    return out;
}

namespace {
// Projects the point onto the line and clamps t to the segment, which gives strokes round ends.
// For a segment from (0,0) to (10,0) and the point (13,4), t is 1.3, clamped to 1, and the
// distance is 5. A segment of zero length is treated as a point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return std::sqrt(qx * qx + qy * qy);
}
}  // namespace

std::vector<uint8_t> BoardPicture::Rgba() const {
    // Colours stay in floating point until all shapes are blended, so rounding errors do not add
    // up over the layers.
    std::vector<double> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = (kBackground >> 16) & 0xFF;
        rgb[i + 1] = (kBackground >> 8) & 0xFF;
        rgb[i + 2] = kBackground & 0xFF;
    }
    constexpr int kSub = 3;  // 3×3 samples per pixel
    for (const Shape& s : shapes_) {
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const Point& p : s.points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Size is the full width of a stroke but the radius of a circle, so strokes reach out by
        // half of it. The extra pixel covers soft edges and the truncation to whole pixels below.
        const double pad = s.kind == Shape::Polygon ? 1 : s.size / (s.kind == Shape::Stroke ? 2 : 1) + 1;
        // Clamping to the picture keeps the index into rgb valid for shapes that reach past the
        // border.
        const int x0 = std::max(0, static_cast<int>(minX - pad)),
                  x1 = std::min(width_ - 1, static_cast<int>(maxX + pad));
        const int y0 = std::max(0, static_cast<int>(minY - pad)),
                  y1 = std::min(height_ - 1, static_cast<int>(maxY + pad));
        const double cr = (s.color >> 16) & 0xFF, cg = (s.color >> 8) & 0xFF, cb = s.color & 0xFF;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        // Samples sit at 1/6, 1/2 and 5/6 of the pixel in each direction.
                        const double px = x + (sx + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
                        bool inside = false;
                        if (s.kind == Shape::Circle) {
                            inside = std::hypot(px - s.points[0].x, py - s.points[0].y) <= s.size;
                        } else if (s.kind == Shape::Stroke) {
                            for (size_t i = 0; i + 1 < s.points.size() && !inside; ++i) {
                                inside = SegmentDistance(px, py, s.points[i].x, s.points[i].y,
                                                         s.points[i + 1].x, s.points[i + 1].y) <= s.size / 2;
                            }
                            // A path of one cell has no segment to measure, so it is drawn as a
                            // round spot as wide as the line.
                            if (s.points.size() == 1)
                                inside = std::hypot(px - s.points[0].x, py - s.points[0].y) <= s.size / 2;
                        } else {
                            // Convex polygon, corners clockwise on screen.
                            inside = true;
                            for (size_t i = 0; i < s.points.size() && inside; ++i) {
                                const Point& a = s.points[i];
                                const Point& b = s.points[(i + 1) % s.points.size()];
                                // With y running down, the cross product is positive to the right
                                // of a clockwise edge, which is the inside. For the edge (0,0) to
                                // (1,0) and the point (0.5,0.5) it is 0.5. Zero counts as inside,
                                // so samples on a shared edge belong to both cells.
                                inside = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x) >= 0;
                            }
                        }
                        hits += inside ? 1 : 0;
                    }
                }
                if (hits == 0) continue;
                // Coverage scales the opacity: a tint of 0.28 hit by 3 of 9 samples moves the
                // pixel about 9% of the way to the shape's colour.
                const double a = s.opacity * hits / (kSub * kSub);
                double* p = &rgb[(static_cast<size_t>(y) * width_ + x) * 3];
                p[0] += (cr - p[0]) * a;
                p[1] += (cg - p[1]) * a;
                p[2] += (cb - p[2]) * a;
            }
        }
    }
    std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        for (int k = 0; k < 3; ++k)
            out[j + k] = static_cast<uint8_t>(std::lround(std::clamp(rgb[i + k], 0.0, 255.0)));
        out[j + 3] = 255;
    }
    return out;
}

namespace {
// Most significant byte first, as PNG requires, whatever the byte order of the machine.
void Put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum also covers the four type letters. That is
// why start is taken after the length has been written.
void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    Put32(out,
          static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(out.size() - start))));
}
}  // namespace

// The buffer must hold width * height * 4 bytes, as Rgba returns them. The result is empty when
// compression fails.
std::string BoardPicture::Png(const std::vector<uint8_t>& rgba, int width, int height) {
    std::string raw;  // filter byte 0 per row, then the row
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&rgba[static_cast<size_t>(y) * width * 4]),
                   static_cast<size_t>(width) * 4);
    }
    // compressBound gives the worst-case size, so the buffer is large enough; compress2 then sets
    // size to the bytes really used, and the rest is cut off before the chunk is written.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string z(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK) {
        return {};
    }
    z.resize(size);
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    // The explicit length is needed because the zero bytes would otherwise end the string after
    // two characters.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", "");
    return out;
}

}  // namespace GameComponents
