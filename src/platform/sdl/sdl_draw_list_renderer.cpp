#include "platform/sdl/sdl_draw_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw_list.h"
#include "engine/text_layout.h"

namespace Packs {

namespace {
// v in 0 … 1 to 0 … 255, rounding halves up (as lround does for these): without a library call,
// since every vertex converts four of them each frame.
Uint8 Channel(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    const float x = v * 255.0f;
    const int whole = static_cast<int>(x);
    return static_cast<Uint8>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

void SetClip(SDL_Renderer* r, const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    const SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(r, &rect);
}
}  // namespace

void SdlDrawListRenderer::Render(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color c = list.ClearColor();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    vertices_.resize(list.Vertices().size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const DrawVertex& v = list.Vertices()[i];
        vertices_[i].position = {v.position.x, v.position.y};
        vertices_[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        vertices_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    indices_.assign(list.Indices().begin(), list.Indices().end());

    for (const DrawCommand& cmd : list.Commands()) {
        SetClip(renderer_, cmd.clip);
        if (cmd.kind == DrawCommand::Kind::Text) {
            DrawText(cmd);
            continue;
        }
        if (cmd.indexCount == 0) continue;
        SDL_Texture* tex = textures_.Get(cmd.texture);
        if (tex == nullptr && opaqueWithoutBlending_ && cmd.indexCount % 3 == 0 && IndicesValid(cmd)) {
            DrawUntextured(indices_.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
            continue;
        }
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlDrawListRenderer::IndicesValid(const DrawCommand& cmd) const {
    const auto first = indices_.begin() + cmd.firstIndex;
    return std::all_of(first, first + cmd.indexCount,
                       [&](int k) { return k >= 0 && static_cast<std::size_t>(k) < vertices_.size(); });
}

bool SdlDrawListRenderer::OpaqueTriangle(const int* corners) const {
    for (int i = 0; i < 3; ++i) {
        if (vertices_[static_cast<std::size_t>(corners[i])].color.a != 255) return false;
    }
    return true;
}

// The software renderer looks at consecutive triangles of one call in pairs: when a triangle
// shares exactly two corners with the pending one before it and the two make an axis-aligned
// rectangle of one colour, it fills that rectangle blended (and leaves blending on for the rest
// of the call), else it draws the pending triangle and keeps this one pending. This mirrors
// that test, so that a frame can be cut into calls without changing which pairs become
// rectangles.
bool SdlDrawListRenderer::FormsRectangle(const int* prev, const int* cur) const {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
    if (shared != 2) return false;
    const auto at = [&](int k) -> const SDL_Vertex& { return vertices_[static_cast<std::size_t>(k)]; };
    const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
    const float x0 = at(k0).position.x, y0 = at(k0).position.y;
    const float x1 = at(k1).position.x, y1 = at(k1).position.y;
    const float x2 = at(k2).position.x, y2 = at(k2).position.y;
    int a = 0, b = 0, c = 0, c2 = 0;  // top left, bottom right, the third corner, the previous one's last
    if (x0 <= x1 && y0 <= y1) {
        a = (x0 <= x2 && y0 <= y2) ? k0 : k2;
    } else {
        a = (x1 <= x2 && y1 <= y2) ? k1 : k2;
    }
    if (x0 >= x1 && y0 >= y1) {
        b = (x0 >= x2 && y0 >= y2) ? k0 : k2;
    } else {
        b = (x1 >= x2 && y1 >= y2) ? k1 : k2;
    }
    if (k0 != a && k0 != b) {
        c = k0;
    } else if (k1 != a && k1 != b) {
        c = k1;
    } else {
        c = k2;
    }
    if (prev[0] != a && prev[0] != b && prev[0] != c) {
        c2 = prev[0];
    } else if (prev[1] != a && prev[1] != b && prev[1] != c) {
        c2 = prev[1];
    } else {
        c2 = prev[2];
    }
    const SDL_FPoint pa = at(a).position, pb = at(b).position;
    const auto corner = [&](SDL_FPoint p) {
        return (pa.x == p.x && pb.y == p.y) || (pa.y == p.y && pb.x == p.x);
    };
    if (!corner(at(c).position) || !corner(at(c2).position)) return false;
    const auto same = [&](int k) { return std::memcmp(&at(a).color, &at(k).color, sizeof(SDL_Color)) == 0; };
    return same(b) && same(c) && same(c2);
}

// Draws the triangles in order, in calls that each hold only opaque or only translucent ones
// (besides pairs filled as rectangles, which SDL blends anyway); the opaque calls unblended. A
// call is cut after a pair that becomes a rectangle (which would turn blending on for the rest
// of it) or before a triangle that does not pair with the pending one, so SDL pairs the same
// triangles as in one call.
void SdlDrawListRenderer::DrawUntextured(const int* indices, int count) {
    const int vertexCount = static_cast<int>(vertices_.size());
    const auto submit = [&](int from, int to, bool opaque) {
        if (to <= from) return;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), vertexCount, indices + from, to - from);
    };
    int runStart = 0, pending = -1;
    bool runOpaque = false;
    for (int i = 0; i + 3 <= count; i += 3) {
        if (pending >= 0 && FormsRectangle(indices + pending, indices + i)) {
            submit(runStart, i + 3, runOpaque);
            runStart = i + 3;
            pending = -1;
            continue;
        }
        const bool opaque = OpaqueTriangle(indices + i);
        if (i > runStart && opaque != runOpaque) {
            submit(runStart, i, runOpaque);
            runStart = i;
        }
        if (i == runStart) runOpaque = opaque;
        pending = i;
    }
    submit(runStart, count, runOpaque);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawListRenderer::DrawText(const DrawCommand& cmd) {
    const int size = SdlTextCache::PixelSize(cmd.fontPixels);
    const std::vector<std::string> lines =
        TextLayout::Lines(cmd.text, static_cast<float>(size), cmd.wrap ? cmd.box.width : 0.0f, text_);
    const float skip = static_cast<float>(text_.LineSkip(size));
    const float total = skip * static_cast<float>(lines.size());
    const int a = static_cast<int>(cmd.align);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float y = cmd.box.y;
    if (row == 1) y = cmd.box.y + (cmd.box.height - total) * 0.5f;
    if (row == 2) y = cmd.box.yMax() - total;
    for (const auto& text : lines) {
        const SdlTextCache::Line line = text_.GetLine(text, size);
        if (line.texture != nullptr) {
            const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
            float x = cmd.box.x;
            if (column == 1) x = cmd.box.x + (cmd.box.width - w) * 0.5f;
            if (column == 2) x = cmd.box.xMax() - w;
            SDL_SetTextureColorMod(line.texture, Channel(cmd.color.r), Channel(cmd.color.g),
                                   Channel(cmd.color.b));
            SDL_SetTextureAlphaMod(line.texture, Channel(cmd.color.a));
            const SDL_FRect dst{std::round(x), std::round(y), w, h};
            SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
        }
        y += skip;
    }
}

}  // namespace Packs
