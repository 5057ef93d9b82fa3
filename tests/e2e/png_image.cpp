/*
 * Reads and writes PNG files through libpng's simplified API and compares two pictures pixel by
 * pixel. Both directions use tightly packed 8-bit RGBA, so a buffer from Read can go straight to
 * Compare, DifferencePicture or Write. Compare and DifferencePicture judge a pixel by the same
 * measure, its worst colour channel, so for pictures of one size the red pixels are the counted
 * ones.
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
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it. If
    // the second step fails, `out` already has its new size, so its content counts only after a
    // true result.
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

bool PngImage::Write(const std::string& path, std::string& error) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // libpng takes the extent from width and height, not from the vector, so rgba must hold width
    // * height * 4 bytes. The stride of 0 means rows without padding.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}

PngDiff Compare(const PngImage& a, const PngImage& b, int tolerance) {
    PngDiff diff;
    diff.sameSize = a.width == b.width && a.height == b.height;
    // With different sizes both counts stay 0, so callers must look at sameSize first.
    if (!diff.sameSize) return diff;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(static_cast<int>(p[c]) - q[c]));
            diff.largestChannelDifference = std::max(diff.largestChannelDifference, worst);
            // A pixel counts once, however many channels are off: differences of 3, 20 and 7 at
            // tolerance 10 add one. A difference equal to the tolerance passes.
            if (worst > tolerance) ++diff.pixelsOverTolerance;
        }
    }
    return diff;
}

PngImage DifferencePicture(const PngImage& actual, const PngImage& expected, int tolerance) {
    PngImage out;
    out.width = std::max(actual.width, expected.width);
    out.height = std::max(actual.height, expected.height);
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    auto inside = [](const PngImage& image, int x, int y) { return x < image.width && y < image.height; };
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
            o[3] = 255;
            // This check must come before At, which does not test its coordinates. It also marks a
            // corner that neither picture covers.
            if (!inside(actual, x, y) || !inside(expected, x, y)) {
                o[0] = 255;
                continue;
            }
            const std::uint8_t* p = actual.At(x, y);
            const std::uint8_t* q = expected.At(x, y);
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(static_cast<int>(p[c]) - q[c]));
            if (worst > tolerance) {
                o[0] = 255;
                continue;
            }
            // The weights add up to 100, so grey is at most 255 and a quarter of it at most 63,
            // far from the red marks.
            const int grey = (q[0] * 30 + q[1] * 59 + q[2] * 11) / 100;
            o[0] = o[1] = o[2] = static_cast<std::uint8_t>(grey / 4);
        }
    }
    return out;
}

}  // namespace E2e
