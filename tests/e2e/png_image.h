#pragma once
// PngImage: an 8-bit RGBA picture read from a PNG file, and the comparison used for golden pictures.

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

}  // namespace E2e
