#pragma once
// SdlTextureCache: image files loaded once per path through SDL2_image. A file that cannot be
// read is reported once and then drawn untextured.

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Packs {

class SdlTextureCache {
  public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // nullptr for an empty path or an unreadable file.
    SDL_Texture* Get(const std::string& path);

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace Packs
