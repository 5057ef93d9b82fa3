#pragma once
// The property both storage fuzzers check: whatever the reader accepts must write back and read
// back as the same dictionary; whatever it refuses must come with a reason and an empty result.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data_manager/data_dict.h"

namespace PackFuzz {

template <typename Codec>
void CheckDecode(std::string_view bytes) {
    Packs::DataDict first;
    std::string error;
    if (!Codec::Decode(bytes, first, error)) {
        if (error.empty() || first.Size() != 0) {
            std::fprintf(stderr, "refused without a reason or with a partial result\n");
            std::abort();
        }
        return;
    }
    std::string again = Codec::Encode(first);
    Packs::DataDict second;
    if (!Codec::Decode(again, second, error)) {
        std::fprintf(stderr, "accepted input does not read back after writing: %s\n", error.c_str());
        std::abort();
    }
    if (!second.Equals(first)) {
        std::fprintf(stderr, "accepted input changed across a write and a read\n");
        std::abort();
    }
}

}  // namespace PackFuzz
