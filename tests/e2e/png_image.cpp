/*
 * Reads PNG files into memory through libpng's simplified API and measures how far two pictures
 * differ, leaving the verdict to the caller.
 */
#include "png_image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace E2e {

bool PngImage::Read(const std::string& path, PngImage& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    // Set between begin and finish: libpng then converts whatever the file holds to RGBA, and
    // PNG_IMAGE_SIZE counts 4 bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

PngDiff Compare(const PngImage& a, const PngImage& b, int tolerance) {
    PngDiff diff;
    diff.sameSize = a.width == b.width && a.height == b.height;
    // The counts stay 0 here, so callers must check sameSize first.
    if (!diff.sameSize) return diff;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(static_cast<int>(p[c]) - q[c]));
            diff.largestChannelDifference = std::max(diff.largestChannelDifference, worst);
            // A pixel counts once, by its worst channel; a difference equal to the tolerance
            // passes.
            if (worst > tolerance) ++diff.pixelsOverTolerance;
        }
    }
    return diff;
}

}  // namespace E2e
