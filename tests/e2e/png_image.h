#pragma once
// PngImage: an 8-bit RGBA picture read from and written to a PNG file, the comparison used for golden
// pictures, and the picture of their difference a failed comparison leaves beside the screenshot.

#include <cstdint>
#include <string>
#include <vector>

namespace E2e {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row by row from the top, 4 bytes a pixel

    // False (with the reason in `error`) when the file cannot be read as a PNG.
    static bool Read(const std::string& path, PngImage& out, std::string& error);
    // False (with the reason in `error`) when the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;
    // The pixel at (x, y) from the top-left corner.
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

struct PngDiff {
    bool sameSize = false;
    long pixelsOverTolerance = 0;  // pixels with a channel further off than the tolerance
    int largestChannelDifference = 0;
};

// Compares channel by channel (alpha ignored).
PngDiff Compare(const PngImage& a, const PngImage& b, int tolerance);

// The difference of `actual` against `expected` as a picture as large as the larger of the two:
// pixels further off than the tolerance (or outside the other picture) in pure red, every other
// pixel the expected one faded to a dim grey, so the differences stand out where they are.
PngImage DifferencePicture(const PngImage& actual, const PngImage& expected, int tolerance);

}  // namespace E2e
