#include "platform/sdl/sdl_draw_list_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/text_layout.h"

namespace Packs {

namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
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
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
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
