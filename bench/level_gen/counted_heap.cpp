/*
 * Sends the global operator new and delete through malloc and free, keeping the live byte total
 * and its peak in atomics shared by all threads.
 */
#include "counted_heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> gHeapNow{0};
std::atomic<long long> gHeapPeak{0};

void* CountedAlloc(std::size_t size) {
    // malloc(0) may return null, which would pass for exhaustion below.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const long long now = gHeapNow += static_cast<long long>(malloc_usable_size(p));
    long long peak = gHeapPeak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored one at least
    // as high.
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void CountedFree(void* p) {
    if (!p) return;
    // The size must be read before the block is freed.
    gHeapNow -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

namespace CountedHeap {

long long Now() {
    return gHeapNow.load();
}
void ResetPeak() {
    gHeapPeak = gHeapNow.load();
}
long long Peak() {
    return gHeapPeak.load();
}

}  // namespace CountedHeap

// Every operator new of the process is counted.
void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    CountedFree(p);
}
void operator delete[](void* p) noexcept {
    CountedFree(p);
}
// The passed size is ignored, since the total counts usable sizes.
void operator delete(void* p, std::size_t) noexcept {
    CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    CountedFree(p);
}
