/*
 * Each storage moves through a cycle on the main thread: a changed version number sets a due time,
 * a snapshot goes to the worker once that time has passed, and a later Tick or Flush collects the
 * outcome. A Flight is shared by both threads, and its `done` flag hands the result back. Failures
 * are counted per storage and stretch the next wait.
 */
#include "data_manager/coalescing_saver.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Packs {

// A write handed to the worker. The worker sets `outcome` last; the main thread reads the
// snapshot's result only after seeing `done`.
struct CoalescingSaver::Flight {
    explicit Flight(AbstractDataStorage::Snapshot snapshot_) : snapshot(std::move(snapshot_)) {}
    AbstractDataStorage::Snapshot snapshot;
    AbstractDataStorage::SnapshotWrite outcome = AbstractDataStorage::SnapshotWrite::Failed;
    std::atomic<bool> done{false};
    BackgroundJob counted;
};

CoalescingSaver::CoalescingSaver(ISaveWorker& worker, Settings settings, MainThreadDispatcher* counted)
    : worker_(worker), settings_(settings), counted_(counted) {
    // Written as a negation so that NaN, which fails this comparison too, becomes zero just as a
    // negative delay does.
    if (!(settings_.delaySeconds >= 0)) settings_.delaySeconds = 0;
    settings_.retryMaxSeconds = std::max(settings_.retryMaxSeconds, settings_.delaySeconds);
}

CoalescingSaver::~CoalescingSaver() {
    Flush();
}

void CoalescingSaver::Add(AbstractDataStorage& storage) {
    Source source;
    source.storage = &storage;
    source.seenVersion = storage.ChangeVersion();
    sources_.push_back(std::move(source));
}

bool CoalescingSaver::Writing() const {
    return std::any_of(sources_.begin(), sources_.end(), [](const Source& s) { return s.flight != nullptr; });
}

std::optional<double> CoalescingSaver::DueAt(const AbstractDataStorage& storage) const {
    for (const Source& s : sources_) {
        if (s.storage == &storage) return s.dueAt;
    }
    return std::nullopt;
}

// With a delay of 0.5 and a cap of 30, failures 1 to 6 wait 0.5, 1, 2, 4, 8 and 16 seconds; the
// seventh would give 32 and is cut to 30.
double CoalescingSaver::RetryDelay(int failures) const {
    const double grown = settings_.delaySeconds * std::pow(2.0, std::max(0, failures - 1));
    return std::min(grown, settings_.retryMaxSeconds);
}

void CoalescingSaver::Collect(Source& source, double now) {
    if (!source.flight || !source.flight->done.load(std::memory_order_acquire)) return;
    // Emptying source.flight lets the next write start, while the local pointer keeps the snapshot
    // alive for FinishSnapshot.
    const std::shared_ptr<Flight> flight = std::move(source.flight);
    source.storage->FinishSnapshot(flight->snapshot, flight->outcome);
    if (flight->outcome == AbstractDataStorage::SnapshotWrite::Failed) {
        ++source.failures;
        source.dueAt = now + RetryDelay(source.failures);
    } else {
        source.failures = 0;
    }
}

void CoalescingSaver::Start(Source& source, double now) {
    source.dueAt.reset();
    // A save on pause may have written everything meanwhile.
    if (!source.storage->HasChanges()) return;
    std::optional<AbstractDataStorage::Snapshot> snapshot = source.storage->TakeSnapshot();
    if (!snapshot) {
        ++source.failures;
        source.dueAt = now + RetryDelay(source.failures);
        return;
    }
    auto flight = std::make_shared<Flight>(std::move(*snapshot));
    if (counted_) flight->counted = counted_->StartBackgroundJob();
    source.flight = flight;
    AbstractDataStorage* storage = source.storage;
    // The job shares ownership of the flight but holds a bare storage pointer, so the storage must
    // outlive the job.
    worker_.Post([storage, flight]() {
        flight->outcome = storage->WriteSnapshot(flight->snapshot);
        flight->done.store(true, std::memory_order_release);
        // Comes after `done` is set, so whoever waits on the dispatcher's count can already
        // collect the result.
        flight->counted.Finish();
    });
}

void CoalescingSaver::Tick(double now) {
    lastNow_ = now;
    for (Source& source : sources_) {
        Collect(source, now);
        const std::uint64_t version = source.storage->ChangeVersion();
        if (version != source.seenVersion) {
            source.seenVersion = version;
            // An earlier due time stays: with a delay of 0.5, changes seen at 10.0 and 10.3 are
            // both due at 10.5.
            if (!source.dueAt) source.dueAt = now + settings_.delaySeconds;
        }
        if (source.dueAt && now >= *source.dueAt && !source.flight) Start(source, now);
    }
}

bool CoalescingSaver::Flush() {
    if (Writing()) worker_.WaitIdle();
    bool ok = true;
    for (Source& source : sources_) {
        Collect(source, lastNow_);
        const std::uint64_t version = source.storage->ChangeVersion();
        // The version test catches changes made since the last Tick, which have no due time yet.
        const bool pending = source.dueAt.has_value() || version != source.seenVersion;
        source.seenVersion = version;
        if (!pending || !source.storage->HasChanges()) {
            source.dueAt.reset();
            continue;
        }
        source.storage->SaveData(false);
        // The change mark still standing after SaveData is what tells a failed write here.
        if (source.storage->HasChanges()) {
            ok = false;
            ++source.failures;
            source.dueAt = lastNow_ + RetryDelay(source.failures);
        } else {
            source.failures = 0;
            source.dueAt.reset();
        }
    }
    return ok;
}

}  // namespace Packs
