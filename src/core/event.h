#pragma once
// Event<Args...>: a list of callbacks raised in subscription order.
//  - a handler subscribed twice runs twice;
//  - unsubscribing (even the running handler itself) during a raise is safe: a removed handler
//    that has not run yet in that raise does not run;
//  - handlers subscribed during a raise run from the next raise on.
// Subscribe returns a handle; Subscription is the RAII form for components that subscribe when
// enabled and unsubscribe when disabled. A Subscription may outlive its event.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Packs {

using EventHandle = std::uint64_t;

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(EventHandle handle) = 0;
};
}  // namespace detail

class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, EventHandle handle)
        : state_(std::move(state)), handle_(handle) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto s = state_.lock()) s->Remove(handle_);
        state_.reset();
        handle_ = 0;
    }
    bool Active() const { return !state_.expired() && handle_ != 0; }

  private:
    std::weak_ptr<detail::EventStateBase> state_;
    EventHandle handle_ = 0;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->handle = ++state_->nextHandle;
        entry->handler = std::move(handler);
        state_->entries.push_back(entry);
        return entry->handle;
    }

    // Subscribes and returns a guard that unsubscribes when it goes away.
    [[nodiscard]] Subscription Scoped(Handler handler) {
        EventHandle h = Subscribe(std::move(handler));
        return Subscription(std::weak_ptr<detail::EventStateBase>(state_), h);
    }

    void Unsubscribe(EventHandle handle) { state_->Remove(handle); }

    void Raise(Args... args) const {
        // Snapshot so that handlers may subscribe or unsubscribe while we iterate.
        auto snapshot = state_->entries;
        auto keepAlive = state_;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        for (auto& e : state_->entries) e->alive = false;
        state_->entries.clear();
    }
    std::size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }

  private:
    struct Entry {
        EventHandle handle = 0;
        Handler handler;
        bool alive = true;
    };
    struct State : detail::EventStateBase {
        std::vector<std::shared_ptr<Entry>> entries;
        EventHandle nextHandle = 0;
        void Remove(EventHandle handle) override {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->handle == handle) {
                    (*it)->alive = false;
                    entries.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace Packs
