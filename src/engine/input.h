#pragma once
// Input: fingers and keys for the frame. Back ends queue raw events in window pixels (origin
// top-left, y down, as windows report them); the engine processes them once per frame before
// the components' Update, in arrival order:
//   down  → the UI's pointer down, then OnFingerDown
//   move  → the UI's drag, then OnFingerMove (every move, also several in one frame)
//   up    → the UI's pointer up / click / end drag, then OnFingerUp (at the point of the up)
// then OnFingerUpdate for every finger still touching (once per frame each). A consumer that needs
// the way a finger went (not only where it is each frame) listens to OnFingerMove.
// Wheel events (a mouse wheel or a touchpad's two-finger scroll) go, after the fingers, to the
// UI's scroll under the pointer; Wheel() is their sum for the frame.

#include <string>
#include <vector>

#include "core/event.h"
#include "engine/finger.h"

namespace Packs {

class UiEventSystem;

enum class FingerAction { Down, Move, Up };

class Input {
  public:
    void QueueFinger(FingerAction action, int fingerId, Vector2 windowPixels);
    // A wheel or touchpad scroll in notches (fractions from a touchpad; x right, y away from the
    // player) at the pointer. `flipped`: the platform reports the direction reversed (natural
    // scrolling), so the delta is turned round here.
    void QueueWheel(Vector2 delta, Vector2 windowPixels, bool flipped = false);
    // A key by name ("Escape", "AC Back", "Return" …).
    void QueueKey(std::string name);
    // Text typed by the player (UTF-8, as the window's text input composes it).
    void QueueText(std::string utf8);

    void ProcessFrame(float deltaTime, float windowHeight, UiEventSystem* ui);

    const std::vector<Finger>& Fingers() const { return fingers_; }
    const Finger* FindFinger(int id) const;
    // The frame's wheel delta (every wheel event of the frame added up, direction corrected).
    Vector2 Wheel() const { return wheel_; }

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerMove;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;
    // Each wheel event, after the UI saw it: the corrected delta and the point (origin bottom-left).
    Event<Vector2, Vector2> OnWheel;
    Event<const std::string&> OnKeyDown;
    // After the frame's keys: each piece of typed text, in arrival order.
    Event<const std::string&> OnTextInput;

  private:
    struct Raw {
        FingerAction action;
        int id;
        Vector2 pixels;
    };
    struct RawWheel {
        Vector2 delta;
        Vector2 pixels;
    };
    std::vector<Raw> queue_;
    std::vector<RawWheel> wheels_;
    Vector2 wheel_;
    std::vector<std::string> keys_;
    std::vector<std::string> texts_;
    std::vector<Finger> fingers_;
};

}  // namespace Packs
