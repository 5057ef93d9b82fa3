/*
 * Checks the SVG and PNG output of BoardPicture on one small board that Puzzle builds and solves.
 * The SVG is checked by counting elements and colours in its text. The PNG is taken apart by byte
 * offsets, its data inflated and compared with the pixels from Rgba, and one pixel is checked
 * against the line colour.
 */
#include "level_gen/board_picture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "level_gen/text_puzzle.h"

namespace GameComponents {
namespace {

// PNG stores its integers with the high byte first. Each char goes through uint8_t because char
// may be signed, and a byte such as 0x89 would then spread ones over the higher bytes.
uint32_t Be32(const std::string& s, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Returns the board and hands its solution back through lines. The wall is set before solving, so
// the lines belong to the walled board; at(0) throws if the solver finds none.
GridBoard Puzzle(SolutionPaths& lines) {
    TextPuzzle p;
    std::string error;
    EXPECT_TRUE(p.Parse("a.a\nb.b\n", error));
    GridBoard b = p.Board();
    b.SetWallBetween(b.Id(0, 1), 2, true);  // between the two middle cells: does not touch the lines
    lines = LevelSolver().Solve(b).solutions.at(0);
    return b;
}

TEST(BoardPictureTest, SvgHoldsTheCellsWallsDotsAndLines) {
    SolutionPaths lines;
    const GridBoard b = Puzzle(lines);
    const std::string plain = BoardPicture(b, nullptr).Svg();
    EXPECT_EQ(Count(plain, "<circle"), 4u);
    EXPECT_EQ(Count(plain, "<polygon"), 6u);
    EXPECT_EQ(Count(plain, "stroke=\"#E8E8F0\""), 2u);  // the wall, drawn from both sides
    const std::string solved = BoardPicture(b, &lines).Svg();
    // Six cells plus six tints, as the two lines together cover the whole board.
    EXPECT_EQ(Count(solved, "<polygon"), 12u);  // cells and their line tints
    EXPECT_EQ(Count(solved, "stroke=\"#E53935\""), 1u);
    EXPECT_EQ(Count(solved, "stroke=\"#1E88E5\""), 1u);
}

// The PNG is well formed: signature, header, the data chunk's checksum, and a zlib stream that holds
// exactly the rasterised rows (filter byte 0 first).
TEST(BoardPictureTest, PngCarriesThePixelsIntact) {
    SolutionPaths lines;
    const GridBoard b = Puzzle(lines);
    const BoardPicture picture(b, &lines, 40);
    const auto rgba = picture.Rgba();
    ASSERT_EQ(rgba.size(), static_cast<size_t>(picture.Width()) * picture.Height() * 4);
    const std::string png = BoardPicture::Png(rgba, picture.Width(), picture.Height());
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The signature takes 8 bytes and the chunk length 4, so the type is at 12, the width at 16
    // and the height at 20.
    EXPECT_EQ(Be32(png, 16), static_cast<uint32_t>(picture.Width()));
    EXPECT_EQ(Be32(png, 20), static_cast<uint32_t>(picture.Height()));
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const uint32_t length = Be32(png, idat - 4);
    const std::string z = png.substr(idat + 4, length);
    // The checksum follows the data and covers the chunk's type and data but not its length field,
    // hence length + 4 bytes from the type on.
    EXPECT_EQ(Be32(png, idat + 4 + length),
              static_cast<uint32_t>(
                  crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(&png[idat]), length + 4)));
    std::string raw(static_cast<size_t>(picture.Width() * 4 + 1) * picture.Height(), '\0');
    uLongf rawSize = static_cast<uLongf>(raw.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                         reinterpret_cast<const Bytef*>(z.data()), static_cast<uLong>(z.size())),
              Z_OK);
    // uncompress sets rawSize to the bytes it wrote. A stream that is too long fails the call
    // above, and one that is too short fails the size check below.
    raw.resize(rawSize);
    const size_t row = static_cast<size_t>(picture.Width()) * 4 + 1;
    ASSERT_EQ(raw.size(), row * picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        ASSERT_EQ(raw[y * row], '\0');
        // A row in the stream is one byte longer than in rgba because of its filter byte, so the
        // two offsets advance by row and row - 1.
        ASSERT_EQ(std::memcmp(&raw[y * row + 1], &rgba[y * (row - 1)], row - 1), 0) << "row " << y;
    }
    // The last chunk has no data: length, type and checksum make 12 bytes, so its type starts 8
    // from the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(BoardPictureTest, DotsArePaintedInTheirColourAtTheirCentre) {
    SolutionPaths lines;
    const GridBoard b = Puzzle(lines);
    const BoardPicture picture(b, nullptr, 40);
    const auto rgba = picture.Rgba();
    // Cell (0, 0) is a dot of colour 0; with a 0.35-cell margin its centre is at (0.85, 0.85) cells.
    const int x = static_cast<int>(0.85 * 40), y = x;
    // The centre is pixel (34, 34), as 0.85 * 40 = 34, and each pixel takes 4 bytes. LineColor
    // packs red, green and blue from the high byte down.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * picture.Width() + x) * 4];
    const uint32_t expected = BoardPicture::LineColor(0);
    EXPECT_EQ(p[0], (expected >> 16) & 0xFF);
    EXPECT_EQ(p[1], (expected >> 8) & 0xFF);
    EXPECT_EQ(p[2], expected & 0xFF);
}

}  // namespace
}  // namespace GameComponents
