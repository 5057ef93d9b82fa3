#pragma once
// IHost: the window side of the frame loop: events in, pictures out. The SDL back end is the
// real one; NullHost runs everything headless.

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
};

}  // namespace Packs
