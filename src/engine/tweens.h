#pragma once
// Tweens: the engine's tween manager, ticked once per frame after the tasks.
//
//   tweens.Scale(panel, {1, 1, 1}, 0.25f).SetEase(Ease::OutBack).OnComplete([&] { ... });
//   tweens.Move(node, target, 0.4f).SetDelay(0.1f);
//   tweens.Alpha(image, 0.0f, 0.3f);
//   tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { ... }, &owner);
//   tweens.Cancel(&panel);            // every tween of that target, without completing it
//
// A tween starts after its delay, reads its start value at that moment (unless From was set),
// and completes on the first tick at which its time is used up: the end value is applied, then
// the completion callback runs. Tweens of a deleted node or draw component are dropped silently.
// Targets are identified by address: a node, a draw component, or any pointer given to Value.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/vector2.h"
#include "engine/easing.h"

namespace Packs {

class Node;
class Drawable;
class Tweens;

class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Runs on unscaled real time (ignores the clock's time scale).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Start value for Scale/Move/Alpha instead of the value read when the tween begins.
    TweenHandle& From(Vector3 value);
    TweenHandle& From(float value);

    bool IsActive() const;
    void Cancel(bool complete = false);
    std::uint64_t Id() const { return id_; }

  private:
    Tweens* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

class Tweens {
  public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    TweenHandle Scale(Node& target, Vector3 to, float seconds);
    // Local position.
    TweenHandle Move(Node& target, Vector3 to, float seconds);
    TweenHandle Rotate(Node& target, float toDegrees, float seconds);
    TweenHandle Alpha(Drawable& target, float to, float seconds);
    // Calls onUpdate with the eased value between from and to each tick.
    TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                      const void* target = nullptr);

    // Cancels every tween of the target; with complete, each jumps to its end and completes.
    void Cancel(const void* target, bool complete = false);
    void CancelAll();
    bool IsTweening(const void* target) const;
    std::size_t Count() const;

    void Update(float deltaTime, float unscaledDeltaTime);

  private:
    friend class TweenHandle;
    struct Entry {
        std::uint64_t id = 0;
        const void* target = nullptr;
        std::weak_ptr<const void> life;
        bool checkLife = false;
        float delay = 0;
        float duration = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        bool begun = false;
        bool dead = false;
        bool hasFrom = false;
        Vector3 from{};
        Vector3 to{};
        std::function<Vector3()> read;       // current value of the target
        std::function<void(Vector3)> write;  // applies a value to the target
        std::function<void()> onComplete;
    };
    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    TweenHandle Add(Entry entry);
    // An entry on the target that ends, without writing, once the target is gone.
    template <typename T>
    static Entry Tracked(T& target, Vector3 to, float seconds);
    void Finish(Entry& e);

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // tweens created during Update join after it
    std::uint64_t nextId_ = 0;
    bool updating_ = false;
};

}  // namespace Packs
