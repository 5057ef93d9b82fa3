/*
 * Numbers the pack groups and joins the completion reports of a group's packs into one.
 */
#include "level_data/pack_group.h"

#include <atomic>
#include <memory>

namespace GameComponents {

namespace {
int NextGroupId() {
    static std::atomic<int> next{1};
    return next++;
}
}  // namespace

PackGroup::PackGroup() : id_(NextGroupId()) {}

void PackGroup::WaitGetLevelsCompleted(std::function<void()> callback) {
    if (packs.empty()) return;
    // Each lambda holds a share, so the count outlives this call; with three packs it goes 3, 2,
    // 1, 0 and the last report runs the callback.
    auto remaining = std::make_shared<std::size_t>(packs.size());
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // Copy the list: a callback may change the group.
    const auto packsNow = packs;
    for (LevelDataObject* pack : packsNow) {
        pack->WaitGetLevelsCompleted([remaining, done]() {
            if (--*remaining == 0 && *done) (*done)();
        });
    }
}

}  // namespace GameComponents
