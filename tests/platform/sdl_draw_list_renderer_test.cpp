// The SDL rasteriser on the offscreen driver: a hand-made draw list is drawn and saved, and the
// picture is read back pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "core/log.h"
#include "engine/draw_list.h"
#include "platform/sdl/sdl_host.h"

namespace Packs {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

// Lets a failed comparison print its pixels as "255,0,0". It has to be in the namespace of Pixel
// for the test library to find it.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << p.r << "," << p.g << "," << p.b;
}

// SDL's video part is started once for the suite, while each test gets a new host and picture
// folder. The tests draw with Present, save a screenshot and compare what is read back from that
// file.
class SdlRaster : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Both hints must be set before SDL_Init, which picks the video driver. The second keeps
        // 3D acceleration away from the window surface.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pipework_raster_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SdlHostOptions o;
        o.offscreen = true;
        host = std::make_unique<SdlHost>(o);
        ASSERT_TRUE(host->Ok());
    }
    void TearDown() override {
        // The host is released here, well before SDL_Quit at the end of the suite.
        host.reset();
        fs::remove_all(dir);
    }

  public:
    // The case table further down uses plain functions outside the class, which cannot reach the
    // protected Quad.
    static void QuadFor(DrawList& l, Rect r, Color c) { Quad(l, r, c); }

  protected:
    // Splits the rectangle into two triangles along the diagonal from top left to bottom right.
    // The texture coordinates run from 0 to 1, so a picture covers the rectangle exactly once.
    static void Quad(DrawList& l, Rect r, Color c, const std::string& texture = {},
                     std::optional<Rect> clip = {}) {
        const auto a = l.AddVertex({r.x, r.y}, c, {0, 0});
        const auto b = l.AddVertex({r.xMax(), r.y}, c, {1, 0});
        const auto d = l.AddVertex({r.xMax(), r.yMax()}, c, {1, 1});
        const auto e = l.AddVertex({r.x, r.yMax()}, c, {0, 1});
        l.AddTriangle(a, b, d, texture, clip);
        l.AddTriangle(a, d, e, texture, clip);
    }
    // The point must lie inside the picture, as no bounds are checked here.
    Pixel At(const fs::path& png, int x, int y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // A failed EXPECT does not leave the function, so the null check after it is still needed.
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded == nullptr) return {-1, -1, -1};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        Pixel out{p[0], p[1], p[2]};
        SDL_FreeSurface(s);
        return out;
    }
    fs::path dir;
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlRaster, GeometryClipPicturesAndTextReachThePixels) {
    // A 4×4 yellow picture written by the test.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(pic, (dir / "pic.png").c_str()), 0);
    SDL_FreeSurface(pic);

    DrawList list;
    list.Reset(64, 64, Color::FromHex(0x000040));
    Quad(list, {0, 0, 32, 64}, {1, 0, 0, 1});                                 // left half red
    Quad(list, {0, 0, 64, 64}, {0, 1, 0, 1}, {}, Rect{48, 48, 16, 16});       // green, clipped to a corner
    // White leaves the texture's own colours unchanged, as they are multiplied by the vertex
    // colour.
    Quad(list, {40, 0, 24, 24}, Color::White(), (dir / "pic.png").string());  // the picture
    Quad(list, {0, 40, 16, 16}, {1, 1, 1, 0.5f});  // half-transparent white over red
    DrawCommand text;
    text.text = "W";
    text.box = {32, 24, 32, 24};
    text.fontPixels = 20;
    text.color = Color::White();
    list.AddText(text);

    host->Present(list);
    const fs::path shot = dir / "shot.png";
    ASSERT_TRUE(host->SaveScreenshot(shot.string()));
    EXPECT_EQ(At(shot, 10, 10), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(shot, 36, 56), (Pixel{0, 0, 64})) << "background outside every shape";
    EXPECT_EQ(At(shot, 56, 56), (Pixel{0, 255, 0})) << "inside the clip";
    EXPECT_EQ(At(shot, 44, 56), (Pixel{0, 0, 64})) << "the clip cut the rest";
    EXPECT_EQ(At(shot, 52, 10), (Pixel{255, 255, 0})) << "textured by the picture";
    // Half white over red keeps red at 255 and lifts green and blue from 0 to 127.5; the tolerance
    // of 2 allows for rounding.
    const Pixel blend = At(shot, 8, 48);
    EXPECT_NEAR(blend.r, 255, 2);
    EXPECT_NEAR(blend.g, 128, 2);
    EXPECT_NEAR(blend.b, 128, 2);
    // Counts nearly white pixels in the text's box. The limit of 200 leaves out the soft edges of
    // the letter, and asking for just over 10 pixels avoids depending on its exact shape.
    int lit = 0;
    for (int y = 24; y < 48; ++y)
        for (int x = 32; x < 64; ++x)
            if (At(shot, x, y).r > 200 && At(shot, x, y).g > 200 && At(shot, x, y).b > 200) ++lit;
    EXPECT_GT(lit, 10) << "the text was drawn";
}

// The game's text comes from the font shipped with its assets, so its pictures do not change with the
// system's fonts; the system's DejaVu Sans stands in only for a missing file, and says so.
TEST_F(SdlRaster, TextIsDrawnWithTheShippedFontAndTheSystemsOnlyForAMissingFile) {
    if (SDL_getenv("PIPEWORK_FONT") != nullptr) GTEST_SKIP() << "PIPEWORK_FONT chooses the font";
    const std::string shipped = std::string(PIPEWORK_SOURCE_DIR) + "/assets/fonts/DejaVuSans.ttf";
    ASSERT_TRUE(fs::is_regular_file(shipped)) << "the assets ship the font";
    SdlHostOptions o;
    o.offscreen = true;
    o.fontFile = shipped;
    // Without this reset the new host would be constructed while the old one still existed, since
    // the assignment frees the old one last.
    host.reset();
    host = std::make_unique<SdlHost>(o);
    ASSERT_TRUE(host->Ok());
    EXPECT_EQ(host->Drawer().Text().FontFile(), shipped);
    const Vector2 size = host->Drawer().Text().MeasureText("Pipework", 40);
    // Without a font the width would be approximated, 0.6 em a character.
    EXPECT_GT(size.x, 0.0f);
    // The approximation for these eight letters would be exactly 192.
    EXPECT_NE(size.x, 8 * 0.6f * 40) << "measured with the font";

    // Capturing starts before the second host is created, so the warning about its font file
    // cannot be missed.
    LogCapture log;
    o.fontFile = (dir / "missing.ttf").string();
    host.reset();
    host = std::make_unique<SdlHost>(o);
    ASSERT_TRUE(host->Ok());
    EXPECT_EQ(host->Drawer().Text().FontFile(), SdlTextCache::SystemFontFile());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing.ttf"));
}

// Every pixel of the last frame, read back through a screenshot.
std::vector<Uint8> Pixels(SdlHost& host, const fs::path& png) {
    EXPECT_TRUE(host.SaveScreenshot(png.string()));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    // An empty result fails the size check in the test that compares the pictures.
    if (loaded == nullptr) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint8> out;
    // Copied row by row because the pitch may include padding; the result is exactly 4 bytes for
    // each pixel, 16384 for a picture of 64 by 64.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + 4 * s->w);
    }
    SDL_FreeSurface(s);
    return out;
}

// Opaque triangles are drawn unblended, in calls cut between runs of opaque and translucent
// ones; the picture must be the one of drawing everything blended in one call per command.
struct UnblendedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*build)(DrawList&);
};

// The three vertices may be added in any order, as C++ does not fix the order in which arguments
// are evaluated, but each index still belongs to its own corner. Different corner colours give a
// gradient.
void Tri(DrawList& l, Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    l.AddTriangle(l.AddVertex(a, ca), l.AddVertex(b, cb), l.AddVertex(c, cc), {}, {});
}

const UnblendedCase kUnblendedCases[] = {
    {"opaque and translucent rectangles",
     [](DrawList& l) {
         // Opaque and translucent shapes alternate, so the drawing has to be cut three times. The
         // third rectangle has fractional edges, which test the coverage at its borders.
         SdlRaster::QuadFor(l, {4, 4, 40, 30}, {1, 0, 0, 1});
         SdlRaster::QuadFor(l, {20, 10, 30, 40}, {0, 0, 1, 0.5f});
         SdlRaster::QuadFor(l, {30.5f, 20.25f, 25.5f, 17.75f}, {0, 1, 0, 1});
         SdlRaster::QuadFor(l, {10, 30, 20, 20}, {1, 1, 1, 0.25f});
     }},
    {"strip whose translucent fringe shares edges with the opaque core",
     [](DrawList& l) {
         // The core has alpha 1 and the fringe fades to 0, so a fringe triangle mixes both kinds
         // of corner and needs blending although it shares vertices with opaque triangles.
         const Color core{0.9f, 0.5f, 0.1f, 1}, edge{0.9f, 0.5f, 0.1f, 0};
         std::uint32_t prevIn = 0, prevOut = 0, prevOut2 = 0;
         for (int i = 0; i <= 8; ++i) {
             const float x = 4 + 7 * static_cast<float>(i), y = 20 + 3 * static_cast<float>(i % 3);
             const auto in = l.AddVertex({x, y}, core), in2 = l.AddVertex({x, y + 12}, core);
             const auto out = l.AddVertex({x, y - 3}, edge), out2 = l.AddVertex({x, y + 15}, edge);
             if (i > 0) {
                 l.AddTriangle(prevOut, out, prevIn, {}, {});
                 l.AddTriangle(prevIn, out, in, {}, {});
                 // prevIn + 1 is the lower core vertex of the previous step. This holds because in
                 // and in2 are added directly after each other, so no vertex may be added between
                 // them.
                 l.AddTriangle(prevIn, in, prevIn + 1, {}, {});
                 l.AddTriangle(prevIn + 1, in, in2, {}, {});
                 l.AddTriangle(prevIn + 1, in2, prevOut2, {}, {});
                 l.AddTriangle(prevOut2, in2, out2, {}, {});
             }
             prevIn = in;
             prevOut = out;
             prevOut2 = out2;
         }
     }},
    {"a pending triangle before a rectangle pair, and a gradient",
     [](DrawList& l) {
         // A lone opaque triangle comes before the two that form the rectangle, so pairs do not
         // start at an even position in the list.
         Tri(l, {2, 2}, {60, 8}, {10, 50}, {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 1, 1, 1});
         SdlRaster::QuadFor(l, {12, 12, 30, 30}, {1, 0, 1, 1});
         Tri(l, {40, 40}, {62, 30}, {50, 62}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1});
         SdlRaster::QuadFor(l, {20, 36, 30, 20}, {0, 0, 0, 0.6f});
         // One corner at alpha 0.5 is enough to make the whole triangle translucent.
         Tri(l, {5, 60}, {30, 40}, {32, 62}, {1, 1, 0, 1}, {1, 1, 0, 0.5f}, {1, 1, 0, 1});
     }},
    {"a rectangle pair after a triangle sharing one of its edges",
     [](DrawList& l) {
         for (int i = 0; i < 4; ++i) {
             const float x = 3.3f + 15 * static_cast<float>(i), y = 4.6f + 14 * static_cast<float>(i);
             const Color c{0.2f * static_cast<float>(i), 0.8f, 0.4f, i % 2 == 0 ? 1.0f : 0.5f};
             const auto a = l.AddVertex({x, y}, c), b = l.AddVertex({x + 11.4f, y}, c);
             const auto d = l.AddVertex({x + 11.4f, y + 9.7f}, c), e = l.AddVertex({x, y + 9.7f}, c);
             const auto tip = l.AddVertex({x + 5.5f, y - 4.2f}, c);
             // The tip shares the edge from a to b with the rectangle's first half, yet only the
             // two triangles after it form the rectangle. The colour alternates between opaque and
             // half transparent from one round to the next.
             l.AddTriangle(tip, b, a, {}, {});
             l.AddTriangle(a, b, d, {}, {});
             l.AddTriangle(a, d, e, {}, {});
         }
     }},
    {"many triangles and rectangles of random colours and coverage",
     [](DrawList& l) {
         // The fixed seed repeats the same shapes on each run with one standard library. Another
         // library may turn the numbers into other positions, which does no harm because both
         // drawings use the same list. Positions from -4 to 68 also let shapes cross the canvas
         // edges.
         std::mt19937 random(7);
         std::uniform_real_distribution<float> pos(-4.0f, 68.0f), unit(0.0f, 1.0f);
         // Listing 1 twice makes about half of the shapes opaque; 0 adds some that must leave no
         // trace.
         const float alphas[] = {1.0f, 1.0f, 0.5f, 0.0f};
         for (int i = 0; i < 300; ++i) {
             const Color c{unit(random), unit(random), unit(random), alphas[random() % 4]};
             if (random() % 2 == 0) {
                 const float x = std::round(pos(random)), y = std::round(pos(random));
                 SdlRaster::QuadFor(l, {x, y, 2 + unit(random) * 20, 2 + unit(random) * 20}, c);
             } else {
                 // In about a third of the triangles the middle corner is made opaque, which mixes
                 // alphas within one triangle whenever c is not opaque itself.
                 const Color c2 = random() % 3 == 0 ? Color{c.r, c.g, c.b, 1} : c;
                 Tri(l, {pos(random), pos(random)}, {pos(random), pos(random)}, {pos(random), pos(random)}, c,
                     c2, c);
             }
         }
     }},
};

TEST_F(SdlRaster, OpaqueTrianglesUnblendedDrawTheSamePixelsAsBlendingAll) {
    for (const UnblendedCase& c : kUnblendedCases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Reset(64, 64, Color::FromHex(0x203040));
        c.build(list);
        // The same list is presented twice and only this switch changes in between, so a
        // difference can come only from the way opaque triangles are drawn.
        host->Drawer().SetOpaqueWithoutBlending(false);
        host->Present(list);
        const std::vector<Uint8> blended = Pixels(*host, dir / "blended.png");
        host->Drawer().SetOpaqueWithoutBlending(true);
        host->Present(list);
        const std::vector<Uint8> unblended = Pixels(*host, dir / "unblended.png");
        ASSERT_EQ(blended.size(), 64u * 64u * 4u);
        // Both sizes are asserted because the loop below indexes the two vectors together.
        ASSERT_EQ(unblended.size(), blended.size());
        int differing = 0;
        for (std::size_t i = 0; i < blended.size(); ++i) differing += blended[i] != unblended[i];
        // No tolerance is allowed: a single byte off by one fails the case.
        EXPECT_EQ(differing, 0);
        // Counts pixels that still have the red and blue of the background. Fewer than all 4096
        // must remain, or the comparison would have been between two blank pictures.
        std::size_t background = 0;
        for (std::size_t i = 0; i < blended.size(); i += 4)
            background += blended[i] == 0x20 && blended[i + 2] == 0x40;
        EXPECT_LT(background, blended.size() / 4) << "the case drew something";
    }
}

// SetUp creates the host but presents nothing, so there is no picture to save: the call must
// return false and leave no file behind.
TEST_F(SdlRaster, ScreenshotBeforeAnyFrameIsAnError) {
    EXPECT_FALSE(host->SaveScreenshot((dir / "none.png").string()));
    EXPECT_FALSE(fs::exists(dir / "none.png"));
}

}  // namespace
}  // namespace Packs
