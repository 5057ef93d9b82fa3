/*
 * Measures text and turns lines into textures for one renderer. Measuring, line spacing and
 * drawing share the fonts opened by Font(), one for each pixel size, and the font path is read
 * when a size is first opened. Once the font is marked missing, measuring falls back to estimates
 * and new lines get no texture.
 */
#include "platform/sdl/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/log.h"

namespace Packs {

namespace {
// Counts distinct pairs of pixel size and text: with 512 stored, the next new line empties the
// cache before it is added.
constexpr std::size_t kMaxLines = 512;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    fontPath_ = SystemFontFile();
    if (const char* custom = SDL_getenv("PIPEWORK_FONT")) fontPath_ = custom;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error("Cannot start the font library: {0}", TTF_GetError());
        fontMissing_ = true;
    }
}

// The renderer must still exist here, since SDL frees a renderer's textures along with it. Fonts
// are closed before the library quits.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_)
        if (line.texture != nullptr) SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    if (TTF_WasInit() != 0) TTF_Quit();
}

std::string SdlTextCache::SystemFontFile() {
    return std::string(PIPEWORK_FONT_DIR) + "/DejaVuSans.ttf";
}

void SdlTextCache::UseFontFile(const std::string& file) {
    if (SDL_getenv("PIPEWORK_FONT") != nullptr || file.empty()) return;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        fontPath_ = file;
    } else {
        Log::Warning("The Font {0} Is Missing: Drawing With {1}", file, SystemFontFile());
        fontPath_ = SystemFontFile();
    }
}

int SdlTextCache::PixelSize(float fontPixels) {
    // Rounds, then keeps the size in 4 to 400: 12.4 gives 12, 1 gives 4 and 900 gives 400.
    return std::clamp(static_cast<int>(std::lround(fontPixels)), 4, 400);
}

// One failed open marks the font missing for every size, so the error is logged once and no
// further open is tried.
TTF_Font* SdlTextCache::Font(int pixelSize) {
    if (fontMissing_) return nullptr;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error("Cannot open the font {0}: {1}", fontPath_, TTF_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = font;
    return font;
}

int SdlTextCache::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : static_cast<int>(std::lround(pixelSize * 1.2f));
}

// The widest line sets the width. Blank lines add height alone: "a\n\nb" is three lines high, and
// empty text still takes one.
Vector2 SdlTextCache::MeasureText(const std::string& text, float fontPixels) {
    const int size = PixelSize(fontPixels);
    TTF_Font* font = Font(size);
    if (font == nullptr) return fallback_.MeasureText(text, fontPixels);
    std::istringstream in(text);
    std::string line;
    int width = 0, lines = 0;
    while (std::getline(in, line)) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) width = std::max(width, w);
        ++lines;
    }
    return {static_cast<float>(width), static_cast<float>(std::max(1, lines) * TTF_FontLineSkip(font))};
}

// The cache keeps ownership of the texture. The returned copy must be used before a later call
// that empties the cache, which destroys the textures handed out so far.
SdlTextCache::Line SdlTextCache::GetLine(const std::string& text, int pixelSize) {
    if (text.empty()) return {};
    const auto key = std::make_pair(pixelSize, text);
    auto it = lines_.find(key);
    if (it != lines_.end()) return it->second;
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    if (lines_.size() >= kMaxLines) {
        for (auto& [k, l] : lines_)
            if (l.texture != nullptr) SDL_DestroyTexture(l.texture);
        lines_.clear();
    }
    Line line;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture != nullptr) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    // A line that failed to render is stored too, so it is not tried again until the cache is
    // emptied.
    lines_[key] = line;
    return line;
}

}  // namespace Packs
