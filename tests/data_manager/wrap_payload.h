#pragma once
// WrapPayload: a binary storage file around any payload, with a valid header and checksum, so that a
// test reaches the reader behind them. Written out here, byte by byte, rather than by the codec that
// the tests check.

#include <cstdint>
#include <string>
#include <string_view>

#include "data_manager/crc32.h"

namespace PackTests {

inline std::string WrapPayload(std::string_view payload) {
    std::string out = "PWDS";
    auto put = [&](std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(1, 4);
    put(payload.size(), 8);
    put(Packs::Crc32::Of(payload), 4);
    out.append(payload);
    return out;
}

}  // namespace PackTests
