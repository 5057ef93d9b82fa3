// libFuzzer target: the binary storage reader. The first byte picks the mode: odd feeds the rest
// as a whole file (header, checksum, payload); even wraps the rest in a valid header and checksum
// so that the fuzzer reaches the CBOR reader and the layout checks behind them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data_manager/binary_data_codec.h"
#include "data_manager/crc32.h"
#include "storage_fuzz_check.h"

namespace {
std::string Wrap(std::string_view payload) {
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        PackFuzz::CheckDecode<Packs::BinaryDataCodec>(rest);
    } else {
        PackFuzz::CheckDecode<Packs::BinaryDataCodec>(Wrap(rest));
    }
    return 0;
}
