/*
 * Turns a dictionary into a checked byte string and back. Encode builds the CBOR payload first,
 * since the header needs its length and checksum. Decode has Unwrap verify the header before the
 * payload is parsed, and every failure there returns false with a reason in error.
 */
#include "data_manager/binary_data_codec.h"

#include "data_manager/crc32.h"
#include "data_manager/data_dict_tree.h"

namespace Packs {

namespace {
// Four characters without a closing zero, so each use passes sizeof kMagic as the length.
constexpr char kMagic[4] = {'P', 'W', 'D', 'S'};

void PutLE(std::string& out, std::uint64_t value, int bytes) {
    // Lowest byte first, whatever the machine's own byte order: the value 1 in 4 bytes becomes 01
    // 00 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
// Does no bounds check; Unwrap calls it only once the whole header is known to be present.
std::uint64_t GetLE(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}
}  // namespace

std::string BinaryDataCodec::Encode(const DataDict& dict) {
    std::string payload;
    nlohmann::json::to_cbor(DataDictTree::ToTree(dict), payload);
    std::string out;
    out.reserve(kHeaderSize + payload.size());
    out.append(kMagic, sizeof kMagic);
    PutLE(out, kLayoutVersion, 4);
    PutLE(out, payload.size(), 8);
    PutLE(out, Crc32::Of(payload), 4);
    out += payload;
    return out;
}

bool BinaryDataCodec::LooksLike(std::string_view bytes) {
    return bytes.size() >= sizeof kMagic &&
           bytes.substr(0, sizeof kMagic) == std::string_view(kMagic, sizeof kMagic);
}

bool BinaryDataCodec::Unwrap(std::string_view bytes, std::string_view& payload, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    if (!LooksLike(bytes)) {
        error = "not a binary storage file (no \"PWDS\" header)";
        return false;
    }
    // Must precede the field reads and the subtraction below, which would wrap around for a
    // shorter input.
    if (bytes.size() < kHeaderSize) {
        error = "truncated header";
        return false;
    }
    std::uint64_t version = GetLE(bytes, 4, 4);
    if (version != kLayoutVersion) {
        error = "unknown layout version " + std::to_string(version);
        return false;
    }
    std::uint64_t length = GetLE(bytes, 8, 8);
    std::uint64_t actual = bytes.size() - kHeaderSize;
    // For a 120-byte file actual is 100; a header saying 150 is reported as truncated, one saying
    // 80 as having trailing bytes.
    if (length != actual) {
        error = "payload is " + std::to_string(actual) + " bytes, header says " + std::to_string(length) +
                (actual < length ? " (truncated)" : " (trailing bytes)");
        return false;
    }
    // A view into bytes, not a copy, so the caller's buffer must outlive it. It is already set
    // when the checksum fails, so rely on it only after a true result.
    payload = bytes.substr(kHeaderSize);
    std::uint32_t crc = static_cast<std::uint32_t>(GetLE(bytes, 16, 4));
    if (Crc32::Of(payload) != crc) {
        error = "checksum mismatch (damaged content)";
        return false;
    }
    return true;
}

bool BinaryDataCodec::Decode(std::string_view bytes, DataDict& out, std::string& error) {
    // Emptied first, so a rejected header or payload leaves no old entries behind.
    out = DataDict();
    std::string_view payload;
    if (!Unwrap(bytes, payload, error)) return false;
    nlohmann::json tree;
    if (!DataDictTree::ParseCbor(payload, tree, error)) {
        error = "payload " + error;
        return false;
    }
    return DataDictTree::FromTree(tree, out, error);
}

}  // namespace Packs
