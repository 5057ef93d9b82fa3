#pragma once
// SceneCallback<Args...>: the callbacks a scene wires onto a component ("on open", "on snap"...).
// Unlike Event it is copyable, so a component copied from a template keeps its wiring. Callbacks
// run in the order they were added; adding or clearing during Invoke takes effect next time.

#include <functional>
#include <utility>
#include <vector>

namespace Packs {

template <typename... Args>
class SceneCallback {
  public:
    using Function = std::function<void(Args...)>;

    void Add(Function callback) {
        if (callback) calls_.push_back(std::move(callback));
    }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }
    std::size_t Count() const { return calls_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = calls_;
        for (const Function& call : snapshot) call(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    std::vector<Function> calls_;
};

}  // namespace Packs
