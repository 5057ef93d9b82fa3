/*
 * Checks which links may be handed to the system and which folders may hold the saved data. Both
 * questions are answered by static functions, so no window or device object is set up.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_platform.h"

namespace Packs {
namespace {

TEST(SdlDevice, OnlyWebMailAndStoreLinksOpen) {
    struct Case {
        const char* url;
        bool openable;
    };
    // Upper case in the scheme is accepted, but a web link without its slashes is not, and a line
    // break spoils an otherwise valid one.
    const Case cases[] = {
        {"https://example.org/app", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"market://details?id=x", true},
        {"itms-apps://apps.example/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:example.org", false},
        {"https://example.org/\nrm", false},
        {"", false},
        {"example.org", false},
        {"--help", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlDevice::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(SdlPlatformDataDir, RefusesEmptyAndRootAndCreatesTheFolder) {
    std::string error;
    EXPECT_TRUE(SdlPlatform::ResolveDataDir("/", error).empty());
    EXPECT_NE(error.find("must not be empty or the root"), std::string::npos);
    error.clear();
    // This path only becomes the root once ".." is resolved, so comparing the text with "/" would
    // not be enough.
    EXPECT_TRUE(SdlPlatform::ResolveDataDir("/tmp/../", error).empty());
    EXPECT_FALSE(error.empty());

    const auto base = std::filesystem::temp_directory_path() / "pipework_data_dir_test";
    // Removed first so that the folders found below, two levels deep, must have been created by
    // the call.
    std::filesystem::remove_all(base);
    error.clear();
    const std::string folder = SdlPlatform::ResolveDataDir((base / "a" / "b").string(), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(folder, (base / "a" / "b").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(base / "a" / "b"));
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace Packs
