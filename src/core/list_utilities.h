#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "core/log.h"

namespace Packs {

struct ListUtilities {
    // The one random generator shared by every shuffle.
    static std::mt19937& Random();
    static void Seed(unsigned seed) { Random().seed(seed); }

    // In place, from the last element down: a random element of the unshuffled front is swapped
    // into the last open place.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            std::size_t k = pick(Random());
            std::swap(list[k], list[n - 1]);
        }
    }

    // Swaps two entries; logs "Cannot Swap With Wrong Index" and leaves the list alone for bad indexes.
    template <typename T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        const int n = static_cast<int>(list.size());
        if (indexA < 0 || indexB < 0 || indexA >= n || indexB >= n) {
            Log::Warning("Cannot Swap With Wrong Index");
            return;
        }
        std::swap(list[static_cast<std::size_t>(indexA)], list[static_cast<std::size_t>(indexB)]);
    }
};

}  // namespace Packs
