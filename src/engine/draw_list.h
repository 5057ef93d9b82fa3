#pragma once
// DrawList: everything one frame draws, in window pixels (origin top-left, y down), built
// without any graphics library so that views run headless. A back end rasterises it in order:
// geometry commands are indexed triangles (optionally textured by an image file), text
// commands are strings placed in a box.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/vector2.h"
#include "engine/rect.h"

namespace Packs {

struct DrawVertex {
    Vector2 position;  // window pixels
    Color color;
    Vector2 uv;  // texture coordinates 0 … 1 (unused without texture)
    bool operator==(const DrawVertex&) const = default;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawCommand {
    enum class Kind { Geometry, Text };
    Kind kind = Kind::Geometry;
    // Geometry: indices [firstIndex, firstIndex + indexCount) of DrawList::indices.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::string texture;  // image file; empty for plain colour
    // Text: `text` laid out in `box` (window pixels, y down) with `align`, `fontPixels` high.
    std::string text;
    Rect box;
    TextAlign align = TextAlign::MiddleCenter;
    float fontPixels = 0;
    bool wrap = false;  // break lines to fit the box's width
    Color color;
    // Scissor rectangle in window pixels (y down), when set.
    std::optional<Rect> clip;
    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
  public:
    void Reset(int width, int height, Color clear) {
        width_ = width;
        height_ = height;
        clearColor_ = clear;
        vertices_.clear();
        indices_.clear();
        commands_.clear();
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color ClearColor() const { return clearColor_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    // Appends a vertex and returns its index.
    std::uint32_t AddVertex(Vector2 position, Color color, Vector2 uv = {}) {
        vertices_.push_back({position, color, uv});
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    // Appends a triangle to the current geometry command of this texture and clip, starting a
    // new command when the last one differs.
    void AddTriangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2, const std::string& texture,
                     const std::optional<Rect>& clip) {
        if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Geometry ||
            commands_.back().texture != texture || commands_.back().clip != clip) {
            DrawCommand c;
            c.firstIndex = static_cast<std::uint32_t>(indices_.size());
            c.texture = texture;
            c.clip = clip;
            commands_.push_back(std::move(c));
        }
        indices_.push_back(i0);
        indices_.push_back(i1);
        indices_.push_back(i2);
        commands_.back().indexCount += 3;
    }
    // Makes sure the last command is geometry of this texture and clip; PushTriangle then adds
    // to it without checking (the fast path for shapes that emit many triangles).
    void BeginGeometry(const std::string& texture, const std::optional<Rect>& clip) {
        if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Geometry ||
            commands_.back().texture != texture || commands_.back().clip != clip) {
            DrawCommand c;
            c.firstIndex = static_cast<std::uint32_t>(indices_.size());
            c.texture = texture;
            c.clip = clip;
            commands_.push_back(std::move(c));
        }
    }
    // Appends `count` vertices to be written through the returned pointer (valid until the next
    // append); `first` receives the index of the first.
    DrawVertex* AppendVertices(std::size_t count, std::uint32_t& first) {
        first = static_cast<std::uint32_t>(vertices_.size());
        vertices_.resize(vertices_.size() + count);
        return vertices_.data() + first;
    }
    // Appends `count` triangles to the current geometry command (after BeginGeometry), to be
    // written through the returned pointer, three indices each.
    std::uint32_t* AppendTriangles(std::size_t count) {
        const std::size_t at = indices_.size();
        indices_.resize(at + 3 * count);
        commands_.back().indexCount += static_cast<std::uint32_t>(3 * count);
        return indices_.data() + at;
    }
    void PushTriangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
        indices_.push_back(i0);
        indices_.push_back(i1);
        indices_.push_back(i2);
        commands_.back().indexCount += 3;
    }
    void AddText(DrawCommand text) {
        text.kind = DrawCommand::Kind::Text;
        commands_.push_back(std::move(text));
    }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

    // The same picture, command for command (the frame loop skips presenting a frame that draws
    // exactly what is already on screen).
    bool operator==(const DrawList&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    Color clearColor_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
};

}  // namespace Packs
