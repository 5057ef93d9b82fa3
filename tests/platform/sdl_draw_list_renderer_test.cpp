// The SDL rasteriser on the offscreen driver: a hand-made draw list is drawn and saved, and the
// picture is read back pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw_list.h"
#include "platform/sdl/sdl_host.h"

namespace Packs {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << p.r << "," << p.g << "," << p.b;
}

class SdlRaster : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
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
        host.reset();
        fs::remove_all(dir);
    }
    static void Quad(DrawList& l, Rect r, Color c, const std::string& texture = {},
                     std::optional<Rect> clip = {}) {
        const auto a = l.AddVertex({r.x, r.y}, c, {0, 0});
        const auto b = l.AddVertex({r.xMax(), r.y}, c, {1, 0});
        const auto d = l.AddVertex({r.xMax(), r.yMax()}, c, {1, 1});
        const auto e = l.AddVertex({r.x, r.yMax()}, c, {0, 1});
        l.AddTriangle(a, b, d, texture, clip);
        l.AddTriangle(a, d, e, texture, clip);
    }
    Pixel At(const fs::path& png, int x, int y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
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
    const Pixel blend = At(shot, 8, 48);
    EXPECT_NEAR(blend.r, 255, 2);
    EXPECT_NEAR(blend.g, 128, 2);
    EXPECT_NEAR(blend.b, 128, 2);
    int lit = 0;
    for (int y = 24; y < 48; ++y)
        for (int x = 32; x < 64; ++x)
            if (At(shot, x, y).r > 200 && At(shot, x, y).g > 200 && At(shot, x, y).b > 200) ++lit;
    EXPECT_GT(lit, 10) << "the text was drawn";
}

TEST_F(SdlRaster, ScreenshotBeforeAnyFrameIsAnError) {
    EXPECT_FALSE(host->SaveScreenshot((dir / "none.png").string()));
    EXPECT_FALSE(fs::exists(dir / "none.png"));
}

}  // namespace
}  // namespace Packs
