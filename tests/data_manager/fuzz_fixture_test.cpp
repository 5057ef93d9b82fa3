// Inputs the fuzzers once found troublesome, kept as regression cases. Each must be refused with a
// reason and an empty result, or accepted and read back the same after a write.
//   fixtures/fuzz_binary_storage: the binary fuzzer's inputs; the first byte picks the mode (odd:
//     the rest is a whole file; even: the rest is a payload to wrap in a valid header).
//   fixtures/fuzz_json_storage: JSON storage files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data_manager/binary_data_codec.h"
#include "data_manager/json_data_codec.h"
#include "wrap_payload.h"

using namespace Packs;

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using PackTests::WrapPayload;

template <typename Codec>
void ExpectSound(const std::string& bytes, const std::string& name) {
    DataDict first;
    std::string error;
    if (!Codec::Decode(bytes, first, error)) {
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(first.Size(), 0u) << name << ": a refused file leaves nothing behind";
        return;
    }
    DataDict second;
    ASSERT_TRUE(Codec::Decode(Codec::Encode(first), second, error)) << name << ": " << error;
    EXPECT_TRUE(second.Equals(first)) << name;
}

std::vector<std::filesystem::path> Fixtures(const char* folder) {
    std::vector<std::filesystem::path> files;
    auto dir = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "tests/data_manager/fixtures" / folder;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
    return files;
}

TEST(FuzzFixtureTest, BinaryStorageInputs) {
    auto files = Fixtures("fuzz_binary_storage");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        std::string input = ReadBytes(f);
        if (input.empty()) continue;
        std::string rest = input.substr(1);
        ExpectSound<BinaryDataCodec>((input[0] & 1) ? rest : WrapPayload(rest), f.filename());
    }
}

TEST(FuzzFixtureTest, JsonStorageInputs) {
    auto files = Fixtures("fuzz_json_storage");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) ExpectSound<JsonDataCodec>(ReadBytes(f), f.filename());
}

}  // namespace
