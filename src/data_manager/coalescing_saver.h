#pragma once
// CoalescingSaver: writes a storage soon after it changes, without holding up a frame.
//
// Once per frame the main thread calls Tick(now) with the frame clock's real time. The first change
// since the last write starts a wait of `delaySeconds`; every change within that wait goes into the
// same write. When the wait is over the dictionary is copied on the main thread (the only cost a
// frame pays) and the copy is encoded and written on the worker, through the storage's temporary
// file and rename. So a change is on disk at most delaySeconds plus one write after it happens,
// however many changes follow it.
//  - A change while a write is in flight waits for that write, then is written when its own wait is
//    over (at once, if that is already the case).
//  - A failed write keeps the change mark and is tried again after delaySeconds, then after twice
//    as long each time it fails again, up to retryMaxSeconds.
//  - Flush() (quit) waits for the write in flight, then writes every storage with unsaved changes
//    on the calling thread.
//  - With a dispatcher, each write is counted as its background work, so a run with a fixed time
//    step waits for it at the next frame: the write lands on the same frame on any machine.
//  - A save on pause (DataManager) may write the same storage meanwhile: the storage orders the
//    writes by change version, so an older copy never replaces a newer file.
//
//   SaveThread thread;
//   CoalescingSaver saver(thread, {0.5});
//   saver.Add(storage);
//   each frame: saver.Tick(clock.realtimeSinceStartup());

#include <memory>
#include <optional>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "data_manager/abstract_data_storage.h"
#include "data_manager/i_save_worker.h"

namespace Packs {

class CoalescingSaver {
  public:
    struct Settings {
        double delaySeconds = 0.5;
        double retryMaxSeconds = 30.0;
    };

    // `counted` (optional): the dispatcher that counts the writes as background work.
    CoalescingSaver(ISaveWorker& worker, Settings settings, MainThreadDispatcher* counted = nullptr);
    // Flushes what is still unsaved.
    ~CoalescingSaver();
    CoalescingSaver(const CoalescingSaver&) = delete;
    CoalescingSaver& operator=(const CoalescingSaver&) = delete;

    // Keeps the storage saved from now on (changes made before are written by the next save on
    // pause or by Flush). The storage outlives the saver.
    void Add(AbstractDataStorage& storage);
    // Main thread, once per frame; `now` in seconds, never going back.
    void Tick(double now);
    // Main thread: waits for the writes in flight, then writes every storage with unsaved changes.
    // False when a write failed (its changes stay marked for the next save).
    bool Flush();

    const Settings& GetSettings() const { return settings_; }
    // A write was handed to the worker and has not been collected yet.
    bool Writing() const;
    // When the next write of a storage is due (unset: nothing waits).
    std::optional<double> DueAt(const AbstractDataStorage& storage) const;

  private:
    struct Flight;
    struct Source {
        AbstractDataStorage* storage = nullptr;
        std::uint64_t seenVersion = 0;
        std::optional<double> dueAt;
        int failures = 0;
        std::shared_ptr<Flight> flight;
    };

    void Collect(Source& source, double now);
    void Start(Source& source, double now);
    double RetryDelay(int failures) const;

    ISaveWorker& worker_;
    Settings settings_;
    MainThreadDispatcher* counted_ = nullptr;
    std::vector<Source> sources_;
    double lastNow_ = 0;
};

}  // namespace Packs
