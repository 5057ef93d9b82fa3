#pragma once
// SdlDrawListRenderer: rasterises a DrawList with SDL_RenderGeometry (triangles, textured by
// pictures) and SDL_ttf (texts), honouring each command's clip.

#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_texture_cache.h"

namespace Packs {

class DrawList;
struct DrawCommand;

class SdlDrawListRenderer {
  public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer)
        : renderer_(renderer), textures_(renderer), text_(renderer) {}

    // Clears with the list's colour and draws every command into the current render target.
    void Render(const DrawList& list);
    SdlTextCache& Text() { return text_; }

  private:
    void DrawText(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Packs
