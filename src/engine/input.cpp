/*
 * Turns raw window input, queued between frames, into finger, wheel, key and text events. The
 * Queue methods only store; ProcessFrame drains the queues once per frame, fingers first, then
 * wheel, keys and text. Each queue is moved out just before its loop, so an event that a handler
 * adds to the queue being drained waits for the next frame, while one added to a later queue still
 * goes out in this frame. The UI, when given, sees each pointer or wheel event before the
 * listeners do.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/ui_event_system.h"

namespace Packs {

Vector3 Finger::GetWorldPosition(float distance, const Camera& camera) const {
    return camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, distance});
}

void Input::QueueFinger(FingerAction action, int fingerId, Vector2 windowPixels) {
    queue_.push_back({action, fingerId, windowPixels});
}

void Input::QueueWheel(Vector2 delta, Vector2 windowPixels, bool flipped) {
    if (flipped) delta = delta * -1.0f;
    if (delta.x == 0 && delta.y == 0) return;
    wheels_.push_back({delta, windowPixels});
}

void Input::QueueText(std::string utf8) {
    if (!utf8.empty()) texts_.push_back(std::move(utf8));
}

void Input::QueueKey(std::string name) {
    keys_.push_back(std::move(name));
}

const Finger* Input::FindFinger(int id) const {
    for (const auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void Input::ProcessFrame(float deltaTime, float windowHeight, UiEventSystem* ui) {
    for (auto& f : fingers_) {
        // The flag set by a press lasts until the next frame starts.
        f.down = false;
        f.age += deltaTime;
    }
    auto raw = std::move(queue_);
    queue_.clear();
    for (const Raw& r : raw) {
        // Flips y to a bottom-left origin: with a window 960 high, a raw y of 100 becomes 860.
        const Vector2 screen{r.pixels.x, windowHeight - r.pixels.y};
        auto it =
            std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == r.id; });
        switch (r.action) {
            case FingerAction::Down: {
                if (it != fingers_.end()) break;  // already down: a duplicate from the platform
                Finger f;
                f.id = r.id;
                f.screenPosition = f.startScreenPosition = f.lastScreenPosition = screen;
                f.down = true;
                if (ui != nullptr) {
                    // The finger is not in the list yet, so FindFinger returns null for it during
                    // this call.
                    ui->PointerDown(r.id, screen);
                    f.isOverGui = ui->IsOverUi(screen);
                }
                fingers_.push_back(f);
                OnFingerDown.Raise(fingers_.back());
                break;
            }
            case FingerAction::Move: {
                if (it == fingers_.end()) break;
                it->screenPosition = screen;
                if (ui != nullptr) {
                    ui->PointerMove(r.id, screen);
                    // UI handlers may have changed the list, which can invalidate the iterator, so
                    // the finger is looked up again.
                    it = std::find_if(fingers_.begin(), fingers_.end(),
                                      [&](const Finger& f) { return f.id == r.id; });
                    if (it != fingers_.end()) it->isOverGui = ui->IsOverUi(screen);
                }
                if (it == fingers_.end()) break;
                // A copy: a handler may queue or change fingers.
                const Finger moved = *it;
                OnFingerMove.Raise(moved);
                break;
            }
            case FingerAction::Up: {
                if (it == fingers_.end()) break;
                it->screenPosition = screen;
                Finger f = *it;
                f.up = true;
                // Removed before the handlers run, so a finger lifted this frame gets no
                // OnFingerUpdate.
                fingers_.erase(it);
                if (ui != nullptr) {
                    ui->PointerUp(r.id, screen);
                    f.isOverGui = ui->IsOverUi(screen);
                }
                OnFingerUp.Raise(f);
                break;
            }
        }
    }
    const auto snapshot = fingers_;
    for (const Finger& f : snapshot) OnFingerUpdate.Raise(f);
    // Done last, so handlers can measure movement since the previous frame: moves from 100 to 130
    // to 150 in one frame show 50 in OnFingerUpdate.
    for (auto& f : fingers_) f.lastScreenPosition = f.screenPosition;

    wheel_ = {};
    auto wheels = std::move(wheels_);
    wheels_.clear();
    for (const RawWheel& w : wheels) {
        const Vector2 screen{w.pixels.x, windowHeight - w.pixels.y};
        wheel_ += w.delta;
        if (ui != nullptr) ui->Scroll(screen, w.delta);
        OnWheel.Raise(w.delta, screen);
    }

    auto keys = std::move(keys_);
    keys_.clear();
    for (const auto& k : keys) OnKeyDown.Raise(k);
    auto texts = std::move(texts_);
    texts_.clear();
    for (const auto& t : texts) OnTextInput.Raise(t);
}

}  // namespace Packs
