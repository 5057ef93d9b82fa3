#pragma once
// IHost: the window side of the frame loop: events in, pictures out. The SDL back end is the
// real one; NullHost runs everything headless.

#include <optional>
#include <string>

#include "core/vector2.h"
#include "engine/rect.h"

namespace Packs {

class DrawList;
class Engine;
class ITextMeasurer;

struct ScreenInfo {
    Vector2 size{540, 960};         // drawable size in pixels
    Rect safeArea{0, 0, 540, 960};  // pixels, origin bottom-left
    float pixelsPerPoint = 1;       // high-DPI factor of the window
};

class IHost {
  public:
    virtual ~IHost() = default;
    // Feeds the frame's window events to the engine (fingers, keys, pause, quit).
    virtual void PollEvents(Engine& engine) = 0;
    virtual ScreenInfo Screen() const = 0;
    // Monotonic seconds.
    virtual double NowSeconds() = 0;
    virtual void Present(const DrawList& list) = 0;
    // Writes the last presented frame as a PNG; false (logged) when it could not.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual ITextMeasurer& TextMeasurer() = 0;
    // Waits; real-time runs pace their frames with it.
    virtual void Sleep(double /*seconds*/) {}

    // The window. Sizes are in the window system's units (pixels unless the display scales
    // them); a host without a window keeps the values it is given.
    virtual Vector2 WindowSize() const { return Screen().size; }
    virtual void SetWindowSize(int /*width*/, int /*height*/) {}
    // Desktop fullscreen (the window covers the display at the display's own mode).
    virtual void SetFullscreen(bool /*on*/) {}
    virtual bool IsFullscreen() const { return false; }
    // Waits for the display's refresh on present; false when the host cannot (then frames are
    // paced by sleeping).
    virtual bool SetVSync(bool /*on*/) { return false; }
    // Whether the system may blank the screen or start its screen saver while the game runs.
    virtual void SetScreenSaverEnabled(bool /*enabled*/) {}
    // True when the window lost what it showed (uncovered, resized, restored): the next frame
    // must be presented even when it draws what the last one drew. Presenting clears it.
    virtual bool NeedsRedraw() const { return false; }
    // Minimised: nothing drawn can be seen.
    virtual bool IsMinimized() const { return false; }
    // A key name in the form the host reports keys ("Escape", "A", "Ctrl+Z"), matched without
    // regard to case; nullopt for a name the host never reports. The default takes any name.
    virtual std::optional<std::string> CanonicalKeyName(const std::string& name) const { return name; }
};

}  // namespace Packs
