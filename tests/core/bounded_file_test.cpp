// Reading files from outside: regular files only, within a limit, nothing that blocks.

#include "core/bounded_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives each test a fresh directory of its own, so that file names cannot clash between tests or
// runs.
class BoundedFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/pipework-bounded-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dir_;
};

TEST_F(BoundedFileTest, ReadsARegularFileWholeUpToTheLimit) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after the first 9 characters.
    const std::string bytes("line one\n\0binary\xff\n", 18);
    // The unnamed stream closes at the end of the statement, so the bytes are on file before they
    // are read back.
    std::ofstream(Path("f.txt"), std::ios::binary) << bytes;
    std::string text = "left over";
    std::string why;
    // The limit equals the size, so a file of exactly the limit must pass; the empty file below
    // does the same with limit 0.
    ASSERT_TRUE(Packs::ReadBoundedFile(Path("f.txt"), bytes.size(), text, why)) << why;
    EXPECT_EQ(text, bytes) << "every byte, nothing of what the string held before";
    std::ofstream(Path("empty.txt"), std::ios::binary);
    ASSERT_TRUE(Packs::ReadBoundedFile(Path("empty.txt"), 0, text, why)) << why;
    EXPECT_EQ(text, "");
}

TEST_F(BoundedFileTest, RefusesWhatIsNoRegularFileOrTooLargeWithoutReadingIt) {
    // Nobody ever writes to the FIFO: a reader that opened it would wait for ever.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    std::ofstream(Path("big.txt"), std::ios::binary) << "a";
    ASSERT_EQ(::truncate(Path("big.txt").c_str(), 100 << 20), 0);  // sparse: nothing is written
    std::filesystem::create_directory(Path("folder"));
    struct Case {
        std::string path;
        std::size_t limit;
        const char* why;
    };
    // The kind of file has to be checked as well as the size: /dev/zero has no end, and neither it
    // nor a FIFO tells its length beforehand. The big file is 100 * 1048576 = 104857600 bytes.
    const Case cases[] = {
        {Path("pipe"), 1 << 20, "not a regular file"},
        {"/dev/zero", 1 << 20, "not a regular file"},
        {Path("folder"), 1 << 20, "not a regular file"},
        {Path("big.txt"), 1 << 20, "is 104857600 bytes, more than the limit of 1048576"},
        {Path("missing.txt"), 1 << 20, "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to show that a refusal also clears the text.
        std::string text = "left over";
        std::string why;
        EXPECT_FALSE(Packs::ReadBoundedFile(c.path, c.limit, text, why)) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
        EXPECT_EQ(text, "") << c.path;
    }
}

}  // namespace
