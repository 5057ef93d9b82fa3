// The golden pictures' helpers: a picture written and read back is the same, the comparison counts the
// pixels past the tolerance, and the difference picture marks exactly those pixels (and the area only
// one of two pictures of different sizes covers).

#include "png_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// Every pixel is opaque, as Red also expects an alpha of 255.
E2e::PngImage Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    E2e::PngImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

// Alpha stays as it was; the coordinates must lie inside the picture.
void Set(E2e::PngImage& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Exact equality, so a dimmed grey pixel never passes as a mark.
bool Red(const E2e::PngImage& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 0 && p[3] == 255;
}

TEST(GoldenPicture, ThePixelsPastTheToleranceAndOnlyThoseAreMarkedInTheDifference) {
    const E2e::PngImage expected = Filled(4, 3, 200, 120, 40);
    E2e::PngImage actual = expected;
    Set(actual, 1, 0, 200, 120, 60);  // 20 off: past the tolerance
    Set(actual, 3, 2, 0, 120, 40);    // 200 off
    Set(actual, 2, 1, 205, 115, 40);  // 5 off: within it
    // The worst channels are 20, 200 and 5, so at tolerance 10 two pixels count and the largest
    // difference is 200.
    const E2e::PngDiff diff = E2e::Compare(actual, expected, 10);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_EQ(diff.pixelsOverTolerance, 2);
    EXPECT_EQ(diff.largestChannelDifference, 200);

    const E2e::PngImage picture = E2e::DifferencePicture(actual, expected, 10);
    ASSERT_EQ(picture.width, 4);
    ASSERT_EQ(picture.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool marked = (x == 1 && y == 0) || (x == 3 && y == 2);
            EXPECT_EQ(Red(picture, x, y), marked) << x << "," << y;
            if (!marked) {
                // The reference colour gives (200 * 30 + 120 * 59 + 40 * 11) / 100 = 135, and a
                // quarter of that is 33. The pixel that is 5 off shows the same value, since the
                // grey is taken from the expected picture.
                EXPECT_LT(picture.At(x, y)[0], 80) << "the reference dimmed, not hiding the marks";
            }
        }
    }
}

TEST(GoldenPicture, PicturesOfDifferentSizesMarkWhatOnlyOneCovers) {
    // A 2 x 2 and a 3 x 1 picture overlap only in the first two pixels of the top row; the
    // difference is 3 x 2, the larger extent each way.
    const E2e::PngImage expected = Filled(2, 2, 10, 10, 10);
    const E2e::PngImage actual = Filled(3, 1, 10, 10, 10);
    EXPECT_FALSE(E2e::Compare(actual, expected, 10).sameSize);
    const E2e::PngImage picture = E2e::DifferencePicture(actual, expected, 10);
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    EXPECT_FALSE(Red(picture, 0, 0));
    EXPECT_FALSE(Red(picture, 1, 0));
    EXPECT_TRUE(Red(picture, 2, 0)) << "only the actual picture";
    EXPECT_TRUE(Red(picture, 0, 1)) << "only the reference";
    EXPECT_TRUE(Red(picture, 2, 1)) << "neither";
}

TEST(GoldenPicture, AWrittenPictureReadsBackTheSame) {
    E2e::PngImage image = Filled(5, 4, 1, 2, 3);
    // One odd pixel in the last corner makes swapped rows, columns or channels show up, which a
    // plain fill would hide in part.
    Set(image, 4, 3, 250, 0, 128);
    const std::string path =
        (std::filesystem::path(testing::TempDir()) / ("pipework_png_" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(image.Write(path, error)) << error;
    E2e::PngImage back;
    ASSERT_TRUE(E2e::PngImage::Read(path, back, error)) << error;
    // Removed before the comparisons, so a mismatch leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(back.rgba, image.rgba);
    // The folder does not exist, so the write must fail. The successful calls above left `error`
    // empty, so the text checked next comes from this call.
    EXPECT_FALSE(image.Write("/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
