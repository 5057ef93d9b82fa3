// Runs pipework-demo offscreen on the engine's test scene (the game's platform and frame loop) with
// a short script and checks its log and pictures. Needs no display and no sound device.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// Returns -1 in each channel for an unreadable file or a point past the right or bottom edge,
// which is far from the colours tested here, whose lowest channel is 30. Negative coordinates are
// not checked. The conversion to RGBA32 fixes the byte order as red, green, blue, alpha, whatever
// format the file was loaded in.
Rgb PixelAt(const fs::path& png, int x, int y) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return {-1, -1, -1};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr) return {-1, -1, -1};
    Rgb out{-1, -1, -1};
    if (x < s->w && y < s->h) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        out = {p[0], p[1], p[2]};
    }
    SDL_FreeSurface(s);
    return out;
}

// Width and height of a PNG; (-1, -1) when unreadable.
std::pair<int, int> SizeOf(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return {-1, -1};
    const std::pair<int, int> size{loaded->w, loaded->h};
    SDL_FreeSurface(loaded);
    return size;
}

bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class GameBinary : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("pipework_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    // Returns the exit code, or -1 if the program did not exit normally. Each run replaces the
    // script and the log but keeps the data folder, so a second run in one test sees what the
    // first one stored. The arguments reach the shell as they are, so callers quote their own
    // paths. Unsetting the display and driver variables keeps the caller's environment from
    // choosing a driver.
    int Run(const std::string& script, const std::string& args) {
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER '" +
                                std::string(PIPEWORK_DEMO_BINARY) + "' --offscreen --test-scene --script '" +
                                (dir / "script.txt").string() + "' --data-dir '" + (dir / "data").string() +
                                "' " + args + " >'" + (dir / "log.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        log = Read(dir / "log.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir;
    std::string log;
};

TEST_F(GameBinary, ScriptedTapClicksTheButtonOnceAndThePicturesShowIt) {
    const std::string script =
        "# press and release the button at the bottom\n"
        "3 screenshot " +
        (dir / "before.png").string() +
        "\n"
        "5 down 270 780\n"
        "6 move 272 781\n"
        "7 up 272 781\n"
        "9 screenshot " +
        (dir / "after.png").string() + "\n";
    ASSERT_EQ(Run(script, "--fixed-step 0.05 --frames 12 --screenshot '" + (dir / "end.png").string() + "'"),
              0)
        << log;

    // The script counts y from the top and the scene from the bottom: 780 and 180 add up to a
    // window height of 960.
    EXPECT_EQ(Count(log, "Test scene: finger 0 down at (270, 180)"), 1) << "one tap is one finger\n" << log;
    // The broader search would also find a press reported for another finger or at another place.
    EXPECT_EQ(Count(log, "down at"), 1) << log;
    EXPECT_EQ(Count(log, "Test scene: button clicked 1 times"), 1) << log;
    EXPECT_EQ(Count(log, "button clicked"), 1) << log;
    EXPECT_NE(log.find("Test scene: paused True"), std::string::npos) << "quitting pauses the app\n" << log;
    EXPECT_NE(log.find("Frame loop ended after 12 frames"), std::string::npos) << log;
    EXPECT_NE(log.find("Renderer: software"), std::string::npos) << log;

    // The point (150, 760) lies on the button, so it must go from the idle to the done colour,
    // while the corners keep the background.
    const Rgb background{0x1E, 0x22, 0x30}, idle{0x2F, 0x6F, 0xEB}, done{0x2E, 0xA0, 0x43};
    EXPECT_TRUE(Near(PixelAt(dir / "before.png", 5, 5), background));
    EXPECT_TRUE(Near(PixelAt(dir / "before.png", 150, 760), idle));
    EXPECT_TRUE(Near(PixelAt(dir / "after.png", 150, 760), done));
    EXPECT_TRUE(Near(PixelAt(dir / "end.png", 150, 760), done));
    const Rgb title = PixelAt(dir / "after.png", 0, 0);
    EXPECT_TRUE(Near(title, background));

    // The tap count was stored on the way out and the next run goes on from it.
    EXPECT_NE(Read(dir / "data" / "prefs.json").find("EngineTestTaps"), std::string::npos);
    // The log now holds only the second run, whose first click must already count as number 2.
    ASSERT_EQ(Run(script, "--fixed-step 0.05 --frames 12"), 0) << log;
    EXPECT_EQ(Count(log, "Test scene: button clicked 2 times"), 1) << log;
}

TEST_F(GameBinary, SameScriptGivesTheSamePicture) {
    // Both commands name frame 4: the picture must still be written, and frame 4 must be completed
    // before the loop ends.
    const std::string script = "4 screenshot " + (dir / "a.png").string() + "\n4 quit\n";
    ASSERT_EQ(Run(script, "--fixed-step 0.1"), 0) << log;
    // The second run writes to the same path, so the first picture is moved away. The rename
    // throws if that picture is missing, so two empty reads cannot pass as equal.
    fs::rename(dir / "a.png", dir / "first.png");
    ASSERT_EQ(Run(script, "--fixed-step 0.1"), 0) << log;
    EXPECT_EQ(Read(dir / "first.png"), Read(dir / "a.png"));
    EXPECT_NE(log.find("Frame loop ended after 4 frames"), std::string::npos) << log;
}

// The first window size comes from --window; a script's resize changes it for the frames after.
TEST_F(GameBinary, WindowSizeFromTheOptionAndTheScript) {
    // The resize and the second picture share frame 3, so the new size must apply before that
    // frame is drawn.
    const std::string script = "2 screenshot " + (dir / "wide.png").string() + "\n3 resize 600 700\n" +
                               "3 screenshot " + (dir / "resized.png").string() + "\n";
    ASSERT_EQ(Run(script, "--fixed-step 0.05 --frames 4 --window 1280x720"), 0) << log;
    EXPECT_EQ(SizeOf(dir / "wide.png"), (std::pair<int, int>{1280, 720}));
    EXPECT_EQ(SizeOf(dir / "resized.png"), (std::pair<int, int>{600, 700}));
    EXPECT_NE(log.find("Window resized to 600x700 before frame 3"), std::string::npos) << log;
}

TEST_F(GameBinary, BadInputIsRefusedWithAClearError) {
    // Refused input ends with exit code 2, and the message names the script line or the option at
    // fault.
    EXPECT_EQ(Run("3 jump 1 2\n", "--frames 5"), 2);
    EXPECT_NE(log.find("line 1: unknown command jump"), std::string::npos) << log;
    // The width is within the limits and only the height of 20 is too small.
    EXPECT_EQ(Run("", "--frames 2 --window 800x20"), 2);
    EXPECT_NE(log.find("--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 800x20"),
              std::string::npos)
        << log;
    EXPECT_EQ(Run("2 key Escap\n", "--frames 3"), 2);
    EXPECT_NE(log.find("Cannot run the script: line 1: unknown key Escap"), std::string::npos) << log;
    EXPECT_EQ(Run("", "--frames 0"), 2);
    EXPECT_NE(log.find("--frames needs a whole number above 0, not 0"), std::string::npos) << log;
    // Built by hand because Run would add a --data-dir of its own.
    const std::string cmd = "env -u DISPLAY '" + std::string(PIPEWORK_DEMO_BINARY) +
                            "' --offscreen --frames 2 --data-dir / >'" + (dir / "root.txt").string() +
                            "' 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(Read(dir / "root.txt").find("must not be empty or the root"), std::string::npos);
}

}  // namespace
