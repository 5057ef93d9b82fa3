/*
 * Keeps timers in an unsorted list and searches it for the next due one on each step of Update.
 * Actions may freely add or cancel timers, because no iterator is held while one runs.
 */
#include "services/service_timers.h"

#include <algorithm>

namespace Packs {

ServiceTimers::TimerId ServiceTimers::After(double seconds, Action action, const void* owner) {
    // Written as a negation so that NaN also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    TimerId id = ++nextId_;
    timers_.push_back({id, clock_.RealtimeSinceStartup() + seconds, owner, std::move(action)});
    return id;
}

void ServiceTimers::Cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void ServiceTimers::CancelOwner(const void* owner) {
    // Null is the default owner, so cancelling it would drop every ungrouped timer.
    if (owner == nullptr) return;
    std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

std::size_t ServiceTimers::PendingFor(const void* owner) const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [owner](const Timer& t) { return t.owner == owner; }));
}

std::size_t ServiceTimers::Update() {
    const double now = clock_.RealtimeSinceStartup();
    // Only timers that exist now take part; ids grow, so the limit excludes those added by actions.
    const TimerId lastId = nextId_;
    std::size_t ran = 0;
    for (;;) {
        // Searched afresh each round, since the last action may have changed the list.
        auto best = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->id > lastId || it->due > now) continue;
            if (best == timers_.end() || it->due < best->due || (it->due == best->due && it->id < best->id)) {
                best = it;
            }
        }
        if (best == timers_.end()) break;
        // Moved out and erased first, so the action can alter the list without destroying itself
        // while running.
        Action action = std::move(best->action);
        timers_.erase(best);
        ++ran;
        if (action) action();
    }
    return ran;
}

}  // namespace Packs
