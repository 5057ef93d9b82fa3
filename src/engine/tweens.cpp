/*
 * Moves values from a start to an end over time, and gives out handles that look their tween up by
 * id, because entries shift in memory. The starting methods build an Entry with a write function,
 * and Add files it. Update steps entries_; tweens added meanwhile wait in added_ and join at its
 * close. Ending or cancelling only marks an entry dead, and a later sweep in Update erases it from
 * entries_.
 */
#include "engine/tweens.h"

#include <algorithm>

#include "engine/drawable.h"
#include "engine/node.h"

namespace Packs {

// ---- handle ------------------------------------------------------------------------------

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Once the tween has been erased Find gives null, so this and the other setters do nothing and
    // still chain.
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->onComplete = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::From(Vector3 value) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) {
        // Stops Update from reading the start value off the target. The target itself keeps its
        // present value until the delay is over and Update writes.
        e->hasFrom = true;
        e->from = value;
    }
    return *this;
}
TweenHandle& TweenHandle::From(float value) {
    return From(Vector3{value, 0, 0});
}

bool TweenHandle::IsActive() const {
    const auto* e = owner_ ? owner_->Find(id_) : nullptr;
    return e != nullptr && !e->dead;
}

void TweenHandle::Cancel(bool complete) {
    auto* e = owner_ ? owner_->Find(id_) : nullptr;
    if (e == nullptr || e->dead) return;
    if (complete) {
        // Completing skips any remaining delay, writes the end value and calls onComplete; a plain
        // cancel does neither and leaves the value where it is.
        owner_->Finish(*e);
    } else {
        e->dead = true;
    }
}

// ---- manager -----------------------------------------------------------------------------

Tweens::Entry* Tweens::Find(std::uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    // A tween started by a callback during Update is still here, and its handle must be able to
    // configure it at once.
    for (auto& e : added_)
        if (e.id == id) return &e;
    return nullptr;
}
const Tweens::Entry* Tweens::Find(std::uint64_t id) const {
    return const_cast<Tweens*>(this)->Find(id);
}

// While Update runs, new entries go to added_, as growing entries_ could invalidate the reference
// Update holds.
TweenHandle Tweens::Add(Entry entry) {
    entry.id = ++nextId_;
    // A negative duration becomes zero, which ends the tween on its first step after the delay.
    entry.duration = std::max(0.0f, entry.duration);
    (updating_ ? added_ : entries_).push_back(std::move(entry));
    return TweenHandle(this, nextId_);
}

// The read and write functions capture a raw pointer to the target, so the life token has to be
// checked before either is called.
template <typename T>
Tweens::Entry Tweens::Tracked(T& target, Vector3 to, float seconds) {
    Entry e;
    e.target = &target;
    e.life = target.LifeToken();
    e.checkLife = true;
    e.duration = seconds;
    e.to = to;
    return e;
}

TweenHandle Tweens::Scale(Node& target, Vector3 to, float seconds) {
    Entry e = Tracked(target, to, seconds);
    Node* n = &target;
    e.read = [n] { return n->LocalScale(); };
    e.write = [n](Vector3 v) { n->SetLocalScale(v); };
    return Add(std::move(e));
}

TweenHandle Tweens::Move(Node& target, Vector3 to, float seconds) {
    Entry e = Tracked(target, to, seconds);
    Node* n = &target;
    e.read = [n] { return n->LocalPosition(); };
    e.write = [n](Vector3 v) { n->SetLocalPosition(v); };
    return Add(std::move(e));
}

TweenHandle Tweens::Rotate(Node& target, float toDegrees, float seconds) {
    // The angle travels in x, so it shares the Vector3 interpolation. It is a plain number: from
    // 350 to 10 it turns back through 180, not across 360.
    Entry e = Tracked(target, {toDegrees, 0, 0}, seconds);
    Node* n = &target;
    e.read = [n] { return Vector3{n->LocalRotation(), 0, 0}; };
    e.write = [n](Vector3 v) { n->SetLocalRotation(v.x); };
    return Add(std::move(e));
}

TweenHandle Tweens::Alpha(Drawable& target, float to, float seconds) {
    Entry e = Tracked(target, {to, 0, 0}, seconds);
    Drawable* d = &target;
    e.read = [d] { return Vector3{d->GetColor().a, 0, 0}; };
    e.write = [d](Vector3 v) { d->SetAlpha(v.x); };
    return Add(std::move(e));
}

TweenHandle Tweens::Value(float from, float to, float seconds, std::function<void(float)> onUpdate,
                          const void* target) {
    Entry e;
    // Only a key for Cancel and IsTweening here; no life token is taken from it.
    e.target = target;
    e.duration = seconds;
    e.hasFrom = true;
    e.from = {from, 0, 0};
    e.to = {to, 0, 0};
    e.write = [cb = std::move(onUpdate)](Vector3 v) {
        if (cb) cb(v.x);
    };
    return Add(std::move(e));
}

void Tweens::Finish(Entry& e) {
    if (e.dead) return;
    // Set first, so a callback that cancels this tween cannot finish it twice.
    e.dead = true;
    if (e.checkLife && e.life.expired()) return;
    if (e.write) e.write(e.to);
    if (e.onComplete) {
        // Moved out because the callback may add tweens and so relocate this entry while it runs;
        // e is not touched afterwards.
        auto cb = std::move(e.onComplete);
        cb();
    }
}

void Tweens::Cancel(const void* target, bool complete) {
    if (target == nullptr) return;
    auto cancelIn = [&](std::vector<Entry>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].dead || list[i].target != target) continue;
            if (complete) {
                Entry copy = list[i];  // the callback may add tweens and move the list
                // Marked before the callback runs, so a nested Cancel of the same target passes it
                // by.
                list[i].dead = true;
                copy.dead = false;
                Finish(copy);
            } else {
                list[i].dead = true;
            }
        }
    };
    cancelIn(entries_);
    cancelIn(added_);
}

void Tweens::CancelAll() {
    // Marking instead of clearing keeps the lists intact if a callback calls this during Update.
    for (auto& e : entries_) e.dead = true;
    for (auto& e : added_) e.dead = true;
}

bool Tweens::IsTweening(const void* target) const {
    auto match = [&](const Entry& e) { return !e.dead && target != nullptr && e.target == target; };
    return std::any_of(entries_.begin(), entries_.end(), match) ||
           std::any_of(added_.begin(), added_.end(), match);
}

std::size_t Tweens::Count() const {
    auto alive = [](const Entry& e) { return !e.dead; };
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), alive) +
                                    std::count_if(added_.begin(), added_.end(), alive));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    updating_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        if (e.checkLife && e.life.expired()) {
            e.dead = true;
            continue;
        }
        float dt = e.unscaled ? unscaledDeltaTime : deltaTime;
        if (e.delay > 0) {
            // Time left over from the delay counts towards the tween: with a delay of 0.05 and a
            // step of 0.08, it starts 0.03 in.
            if (dt < e.delay) {
                e.delay -= dt;
                continue;
            }
            dt -= e.delay;
            e.delay = 0;
        }
        if (!e.begun) {
            e.begun = true;
            // Read only after the delay, so the tween starts from where the target is by then.
            if (!e.hasFrom && e.read) e.from = e.read();
        }
        e.elapsed += dt;
        // Also catches a zero duration, which would otherwise be divided by below.
        if (e.elapsed >= e.duration) {
            Entry done = std::move(e);  // callbacks may touch the list
            // The moved-out entry stays alive for Finish, while Count and IsTweening already see
            // the tween as ended.
            e.dead = true;
            Finish(done);
            continue;
        }
        const float k = Easing::Evaluate(e.ease, e.elapsed / e.duration);
        if (e.write) e.write(e.from + (e.to - e.from) * k);
    }
    updating_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
    // These get their first step in the next Update.
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
}

}  // namespace Packs
