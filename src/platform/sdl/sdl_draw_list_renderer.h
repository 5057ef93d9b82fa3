#pragma once
// SdlDrawListRenderer: rasterises a DrawList with SDL_RenderGeometry (triangles, textured by
// pictures) and SDL_ttf (texts), honouring each command's clip.
//
// Untextured triangles whose three corners are fully opaque are drawn without blending: over an
// opaque colour, blending and overwriting give the same pixels, and SDL's software renderer
// fills an unblended triangle straight into the target, where a blended one goes through a
// temporary surface of its own (allocated, cleared, filled, blitted and freed per triangle).
// SetOpaqueWithoutBlending(false) draws everything blended, for comparing the two.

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
    void SetOpaqueWithoutBlending(bool on) { opaqueWithoutBlending_ = on; }
    bool OpaqueWithoutBlending() const { return opaqueWithoutBlending_; }

  private:
    void DrawText(const DrawCommand& cmd);
    void DrawUntextured(const int* indices, int count);
    bool IndicesValid(const DrawCommand& cmd) const;
    bool OpaqueTriangle(const int* corners) const;
    bool FormsRectangle(const int* prev, const int* cur) const;

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    SdlTextCache text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool opaqueWithoutBlending_ = true;
};

}  // namespace Packs
