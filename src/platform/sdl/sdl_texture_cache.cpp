/*
 * Loads pictures on first request and keeps the textures until the cache is destroyed, with no
 * limit on their number.
 */
#include "platform/sdl/sdl_texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "core/log.h"

namespace Packs {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [path, tex] : textures_)
        if (tex != nullptr) SDL_DestroyTexture(tex);
}

SDL_Texture* SdlTextureCache::Get(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
    if (tex == nullptr) {
        Log::Warning("Cannot load picture {0}: {1}", path, IMG_GetError());
    } else {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    // Failures are stored as null, so a bad path is neither read nor logged again by this cache.
    textures_.emplace(path, tex);
    return tex;
}

}  // namespace Packs
