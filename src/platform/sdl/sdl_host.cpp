/*
 * Connects the engine to an SDL window: it creates the window and renderer, feeds input to the
 * engine and puts its draw lists on screen. PollEvents drains SDL's queue into the engine's Input
 * and pause state, while EventFilter handles app lifecycle events before they reach that queue,
 * using the engine remembered by the latest PollEvents. Present draws a list and keeps a pointer
 * to it, which SaveScreenshot draws again, so that list must still be alive and unmoved at that
 * point. Window events that may spoil the picture set needsRedraw_, and Present clears it.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/log.h"
#include "engine/draw_list.h"
#include "engine/engine.h"

namespace Packs {

// A failure logs and returns early, leaving renderer_ null, which is what Ok() reports. drawer_ is
// created only once a renderer exists, so Drawer() and TextMeasurer() may be used only when Ok()
// is true.
SdlHost::SdlHost(const SdlHostOptions& options) : offscreen_(options.offscreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags = SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ == nullptr) {
        Log::Error("Cannot open a window: {0}", SDL_GetError());
        return;
    }
    if (!options.offscreen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Serves both as the offscreen choice and as the fallback when no accelerated renderer can be
    // created.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        Log::Error("Cannot create a renderer: {0}", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info("Renderer: {0}", info.name);
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_);
    drawer_->Text().UseFontFile(options.fontFile);
    SDL_SetEventFilter(&SdlHost::EventFilter, this);
}

// Teardown runs in reverse order of creation. The filter goes first because it holds a raw pointer
// to this host, and the drawer goes before the renderer that it and its caches were built on.
SdlHost::~SdlHost() {
    SDL_SetEventFilter(nullptr, nullptr);
    drawer_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// Returning 0 drops the event from SDL's queue, and 1 leaves it for PollEvents. engine_ is null
// until the first PollEvents, so a lifecycle event arriving earlier is dropped without effect.
int SdlHost::EventFilter(void* self, SDL_Event* event) {
    auto* host = static_cast<SdlHost*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            if (host->engine_ != nullptr) host->engine_->SetPaused(true);
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            if (host->engine_ != nullptr) host->engine_->SetPaused(false);
            return 0;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_LOWMEMORY:
            return 0;
        case SDL_APP_TERMINATING:
            if (host->engine_ != nullptr) host->engine_->Quit();
            return 0;
        default:
            return 1;
    }
}

ScreenInfo SdlHost::Screen() const {
    ScreenInfo s;
    int w = 0, h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    s.size = {static_cast<float>(w), static_cast<float>(h)};
    s.safeArea = {0, 0, s.size.x, s.size.y};
    int ww = 0, wh = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &ww, &wh);
    // Output pixels per window unit, taken from the widths: 1080 pixels across a 540-wide window
    // give 2. A zero window width falls back to 1 to avoid dividing by zero.
    s.pixelsPerPoint = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    return s;
}

// Mouse events come in window units while the engine's positions are in output pixels, so each
// axis is scaled by its own ratio. With a 1080×1920 output on a 540×960 window, (100, 200) becomes
// (200, 400).
Vector2 SdlHost::MouseToPixels(int x, int y) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Gives an SDL finger a small number that stays the same until it lifts. A new finger takes the
// lowest number from 1 up that is not in use: with 1 and 3 held, it gets 2. Without create, an
// unknown finger yields -1 and is not added.
int SdlHost::TouchId(SDL_FingerID id, bool create) {
    auto it = touches_.find(id);
    if (it != touches_.end()) return it->second;
    if (!create) return -1;
    int next = 1;
    for (bool taken = true; taken; ++next) {
        taken = false;
        for (const auto& [k, v] : touches_) taken = taken || v == next;
        if (!taken) break;
    }
    touches_[id] = next;
    return next;
}

void SdlHost::PollEvents(Engine& engine) {
    // Kept after this call returns, because EventFilter can run outside it; the engine must
    // therefore outlive the filter's use of it.
    engine_ = &engine;
    Input& input = engine.GetInput();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        needsRedraw_ = true;
                        engine.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        needsRedraw_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // Moves and releases are passed on only after a press seen here, so the engine
                // gets no Move or Up for finger 0 without a Down before it.
                mouseDown_ = true;
                input.QueueFinger(FingerAction::Down, 0, MouseToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                input.QueueFinger(FingerAction::Move, 0, MouseToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                    break;
                mouseDown_ = false;
                input.QueueFinger(FingerAction::Up, 0, MouseToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // preciseX/Y carry a touchpad's fractions; a notch of a wheel is 1.
                const Vector2 delta{e.wheel.preciseX, e.wheel.preciseY};
#if SDL_VERSION_ATLEAST(2, 26, 0)
                const int mx = e.wheel.mouseX, my = e.wheel.mouseY;
#else
                // Before SDL 2.26 the wheel event carries no position, so the current mouse
                // position stands in for it.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
#endif
                input.QueueWheel(delta, MouseToPixels(mx, my), e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse dressed up as a touch
                const ScreenInfo s = Screen();
                // Touch positions are fractions of the window, so 0.5 across a 1080-pixel output
                // is 540.
                const Vector2 px{e.tfinger.x * s.size.x, e.tfinger.y * s.size.y};
                // Only a press may register a finger; a move or release of one that was never
                // registered gets -1 and is ignored.
                const int id = TouchId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                if (e.type == SDL_FINGERDOWN) input.QueueFinger(FingerAction::Down, id, px);
                if (e.type == SDL_FINGERMOTION) input.QueueFinger(FingerAction::Move, id, px);
                if (e.type == SDL_FINGERUP) {
                    input.QueueFinger(FingerAction::Up, id, px);
                    // Frees the number for the next finger; without this, the map would grow and
                    // numbers would never be reused.
                    touches_.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
                // Auto-repeat is filtered out, so holding a key queues it once.
                if (e.key.repeat == 0) input.QueueKey(KeyEventName(e.key.keysym.sym, e.key.keysym.mod));
                break;
            case SDL_TEXTINPUT:
                input.QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
}

double SdlHost::NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::Sleep(double seconds) {
    // Not SDL_Delay: whole milliseconds would cut every frame short.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// SDL sets a modifier's bit while that modifier's own key is pressed, so its prefix is skipped
// then: Left Ctrl alone stays "Left Ctrl", not "Ctrl+Left Ctrl". The prefix order is fixed, so one
// combination always has one spelling.
std::string SdlHost::KeyEventName(SDL_Keycode key, Uint16 mod) {
    const bool isCtrl = key == SDLK_LCTRL || key == SDLK_RCTRL;
    const bool isAlt = key == SDLK_LALT || key == SDLK_RALT;
    const bool isShift = key == SDLK_LSHIFT || key == SDLK_RSHIFT;
    std::string name;
    if ((mod & KMOD_CTRL) != 0 && !isCtrl) name += "Ctrl+";
    if ((mod & KMOD_ALT) != 0 && !isAlt) name += "Alt+";
    if ((mod & KMOD_SHIFT) != 0 && !isShift) name += "Shift+";
    return name + SDL_GetKeyName(key);
}

// Rewrites a typed name into the spelling KeyEventName produces, so the two can be compared as
// strings. Prefixes may come in any order and case: "shift+ctrl+a" loses "shift+", then "ctrl+" on
// the next pass, and comes back as "Ctrl+Shift+A". A repeated prefix counts once, and an unknown
// key gives nullopt.
std::optional<std::string> SdlHost::CanonicalKeyName(const std::string& name) const {
    static const char* const kModifiers[] = {"Ctrl+", "Alt+", "Shift+"};
    std::string rest = name;
    Uint16 mod = KMOD_NONE;
    // Parallel to kModifiers: entry i is the bit for prefix i, so both must keep the same order.
    const Uint16 kBits[] = {KMOD_CTRL, KMOD_ALT, KMOD_SHIFT};
    for (bool found = true; found;) {
        found = false;
        for (int i = 0; i < 3; ++i) {
            const std::string prefix = kModifiers[i];
            // The strict comparison leaves at least one character for the key, so a bare "Ctrl+"
            // is not stripped down to nothing.
            const bool matches = rest.size() > prefix.size() &&
                                 std::equal(prefix.begin(), prefix.end(), rest.begin(), [](char a, char b) {
                                     return std::tolower(static_cast<unsigned char>(a)) ==
                                            std::tolower(static_cast<unsigned char>(b));
                                 });
            if (matches) {
                mod = static_cast<Uint16>(mod | kBits[i]);
                rest.erase(0, prefix.size());
                found = true;
            }
        }
    }
    const SDL_Keycode key = SDL_GetKeyFromName(rest.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return KeyEventName(key, mod);
}

Vector2 SdlHost::WindowSize() const {
    int w = 0, h = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlHost::SetWindowSize(int width, int height) {
    if (window_ != nullptr) SDL_SetWindowSize(window_, width, height);
}

void SdlHost::SetFullscreen(bool on) {
    // Asking for the current state again must stop here, or a second "on" would overwrite the
    // saved windowed size with the fullscreen one.
    if (window_ == nullptr || on == IsFullscreen()) return;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch fullscreen {0}: {1}", on ? "on" : "off", SDL_GetError());
        return;
    }
    // Back to the size it had: not every window manager (or none) restores it by itself.
    if (!on && windowedWidth_ > 0 && windowedHeight_ > 0)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

bool SdlHost::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test also
    // covers the mode SetFullscreen uses.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlHost::SetVSync(bool on) {
    // The software renderer of offscreen runs has no display to wait for.
    if (renderer_ == nullptr || offscreen_) return false;
    // False tells the caller that the request did not take effect, so it cannot count on
    // presenting to pace the frames.
    return SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0;
}

void SdlHost::SetScreenSaverEnabled(bool enabled) {
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool SdlHost::IsMinimized() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlHost::Present(const DrawList& list) {
    if (renderer_ == nullptr) return;
    drawer_->Render(list);
    SDL_RenderPresent(renderer_);
    last_ = &list;
    needsRedraw_ = false;
}

// Needs an earlier Present. The image has the size recorded in the list, not the window's present
// size, and failures from here on are logged and returned as false.
bool SdlHost::SaveScreenshot(const std::string& path) {
    if (renderer_ == nullptr || last_ == nullptr) {
        Log::Error("Cannot save screenshot {0}: nothing was drawn yet", path);
        return false;
    }
    const int w = last_->Width(), h = last_->Height();
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target != nullptr && surface != nullptr;
    if (ok) {
        // Draw the last frame again into a texture: the window's buffer is not readable after presenting.
        SDL_SetRenderTarget(renderer_, target);
        drawer_->Render(*last_);
        // Reads from the bound target, so it must come before the target is reset. The reset
        // follows even when reading fails, so later frames go to the window again.
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                  surface->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (ok) {
        std::error_code ec;
        const auto parent = std::filesystem::path(path).parent_path();
        // The error_code overload keeps this from throwing on a file system error; if the folder
        // is still missing, the save below fails and is reported.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!ok) Log::Error("Cannot save screenshot {0}: {1}", path, SDL_GetError());
    // Reached on success and failure alike, where either one may be null if its creation failed.
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (target != nullptr) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace Packs
