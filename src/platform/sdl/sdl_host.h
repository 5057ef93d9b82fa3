#pragma once
// SdlHost: the SDL2 window, renderer and events. The window is portrait 540×960 by default (or
// the size asked for), resizable and high-DPI aware; offscreen runs use SDL's offscreen video
// driver with the software renderer, so a script draws the same picture on every machine.
// Fullscreen is the desktop's (no mode change). Vertical sync is off until the engine asks for
// it (the frame loop then paces by sleeping, precisely, to the microsecond).
// Mouse and touch both become fingers (the mouse is finger 0 while its button is held, touches
// are numbered from 1); SDL's synthetic mouse-from-touch and touch-from-mouse events are off
// and ignored, so one tap is one finger. Minimise, focus loss and quit pause the app; restore
// and focus resume it; the mobile background events are handled in the event filter, before
// the system suspends the app. Keys are named as SDL names them ("Escape", "F11", "A"), after
// "Ctrl+", "Alt+" and "Shift+" for the modifiers held.

#include <map>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/i_host.h"
#include "platform/sdl/sdl_draw_list_renderer.h"

namespace Packs {

struct SdlHostOptions {
    bool offscreen = false;
    int width = 540;
    int height = 960;
    std::string title = "Pipework";
    // The font text is drawn with (SdlTextCache::UseFontFile); empty for the system's.
    std::string fontFile;
};

class SdlHost : public IHost {
  public:
    // Call SDL_Init(SDL_INIT_VIDEO) first. Check Ok() afterwards.
    explicit SdlHost(const SdlHostOptions& options);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    bool Ok() const { return renderer_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    SdlDrawListRenderer& Drawer() { return *drawer_; }

    void PollEvents(Engine& engine) override;
    ScreenInfo Screen() const override;
    double NowSeconds() override;
    void Present(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    ITextMeasurer& TextMeasurer() override { return drawer_->Text(); }
    void Sleep(double seconds) override;
    Vector2 WindowSize() const override;
    void SetWindowSize(int width, int height) override;
    void SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    bool SetVSync(bool on) override;
    void SetScreenSaverEnabled(bool enabled) override;
    bool IsMinimized() const override;
    bool NeedsRedraw() const override { return needsRedraw_; }
    std::optional<std::string> CanonicalKeyName(const std::string& name) const override;

    // The name of a key pressed with the modifiers `mod` (see above).
    static std::string KeyEventName(SDL_Keycode key, Uint16 mod);

  private:
    static int EventFilter(void* self, SDL_Event* event);
    Vector2 MouseToPixels(int x, int y) const;
    int TouchId(SDL_FingerID id, bool create);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawListRenderer> drawer_;
    const DrawList* last_ = nullptr;
    Engine* engine_ = nullptr;
    std::map<SDL_FingerID, int> touches_;
    bool mouseDown_ = false;
    bool offscreen_ = false;
    bool needsRedraw_ = true;
    int windowedWidth_ = 0;  // the size before fullscreen
    int windowedHeight_ = 0;
};

}  // namespace Packs
