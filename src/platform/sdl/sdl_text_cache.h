#pragma once
// SdlTextCache: text drawn with SDL_ttf and the DejaVu Sans font. Each line at each pixel size
// becomes a white texture once, tinted when drawn; the cache empties itself when it grows large.
// The game draws with the font file shipped with its assets, so its pictures do not change with the
// system's fonts; the system's DejaVu Sans stands in only when that file is missing. Without any
// font, text is measured approximately and not drawn (reported once).

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/text_measurer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Packs {

class SdlTextCache : public ITextMeasurer {
  public:
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    Vector2 MeasureText(const std::string& text, float fontPixels) override;

    // Draws with `file` when it exists, else with the system's DejaVu Sans (a warning names the
    // missing file); PIPEWORK_FONT in the environment overrides both. Call before the first line.
    void UseFontFile(const std::string& file);
    // The font file lines are drawn with.
    const std::string& FontFile() const { return fontPath_; }
    // The system's DejaVu Sans.
    static std::string SystemFontFile();

    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // A rendered line (nullptr texture for an empty line or without the font).
    Line GetLine(const std::string& line, int pixelSize);
    int LineSkip(int pixelSize);
    static int PixelSize(float fontPixels);

  private:
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<int, std::string>, Line> lines_;
    ApproximateTextMeasurer fallback_;
};

}  // namespace Packs
