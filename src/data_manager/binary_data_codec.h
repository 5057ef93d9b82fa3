#pragma once
// BinaryDataCodec: the binary storage file. A 20-byte header, then the dictionary's tree
// (DataDictTree) as CBOR:
//
//   bytes 0-3    "PWDS"
//   bytes 4-7    layout version, little-endian (1)
//   bytes 8-15   payload length, little-endian
//   bytes 16-19  CRC-32 of the payload, little-endian
//   bytes 20-    payload
//
// The length and checksum let a reader tell a truncated or damaged file from a good one.

#include <string>
#include <string_view>

#include "data_manager/data_dict.h"

namespace Packs {

class BinaryDataCodec {
  public:
    static constexpr std::size_t kHeaderSize = 20;
    static constexpr std::uint32_t kLayoutVersion = 1;

    static std::string Encode(const DataDict& dict);
    static bool Decode(std::string_view bytes, DataDict& out, std::string& error);
    // True when the bytes start with the binary file's magic.
    static bool LooksLike(std::string_view bytes);
    // Checks the header and checksum and hands out the CBOR payload.
    static bool Unwrap(std::string_view bytes, std::string_view& payload, std::string& error);
};

}  // namespace Packs
