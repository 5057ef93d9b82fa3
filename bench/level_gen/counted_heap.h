#pragma once
// CountedHeap: heap accounting for the memory figures of the level benchmarks. counted_heap.cpp
// replaces the process's operator new and delete, so link it into a benchmark only.

namespace CountedHeap {

// Bytes allocated now.
long long Now();
// Starts a new peak at the current figure.
void ResetPeak();
// The highest figure since the last reset.
long long Peak();

}  // namespace CountedHeap
