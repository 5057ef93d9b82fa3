#pragma once
// Crc32: the IEEE CRC-32 (as zlib and PNG use) of a run of bytes.

#include <cstdint>
#include <string_view>

namespace Packs {

class Crc32 {
  public:
    static std::uint32_t Of(std::string_view bytes);
};

}  // namespace Packs
