#pragma once
// PngPicture: a PNG file read into RGBA8 pixels, for checking screenshots of scripted runs.

#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/color.h"

namespace ScreensTest {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // False (with the picture left empty) when the file cannot be read as a PNG.
    bool Load(const std::string& path) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            png_image_free(&image);
            return false;
        }
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        rgba = std::move(pixels);
        return true;
    }

    // Pixel (x, y) from the top-left corner.
    Packs::Color At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The pixel is within `tolerance` (0 … 255 per channel) of the colour; false outside the picture.
    bool Near(int x, int y, Packs::Color expected, int tolerance = 12) const {
        if (!Contains(x, y)) return false;
        const Packs::Color c = At(x, y);
        auto close = [&](float a, float b) {
            return std::abs(static_cast<int>(a * 255 + 0.5f) - static_cast<int>(b * 255 + 0.5f)) <= tolerance;
        };
        return close(c.r, expected.r) && close(c.g, expected.g) && close(c.b, expected.b);
    }
};

}  // namespace ScreensTest
