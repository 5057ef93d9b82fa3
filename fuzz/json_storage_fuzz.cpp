// libFuzzer target: the JSON storage reader.

#include <cstddef>
#include <cstdint>

#include "data_manager/json_data_codec.h"
#include "storage_fuzz_check.h"

// Hands the whole input, with no mode byte, to the shared check that decodes, encodes and decodes
// again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PackFuzz::CheckDecode<Packs::JsonDataCodec>(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
