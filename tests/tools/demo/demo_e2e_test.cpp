// Runs the screen kit's demo (pipework-demo) offscreen by script: opens and closes the popup,
// swipes the pager, flips the switch and scrolls the list, then checks the log, the saved data and
// the pictures. Needs no display and no sound device.
//
// The window is 540 × 960 pixels, two canvas units per pixel, the canvas centre at (270, 480).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/color.h"
#include "png_picture.h"

namespace {

namespace fs = std::filesystem;
using Packs::Color;
using ScreensTest::PngPicture;

const Color kBackground = Color::FromHex(0x1E2230);
const Color kPanel = Color::FromHex(0xF4F4F6);
const Color kPage1 = Color::FromHex(0xE4572E);
const Color kPage2 = Color::FromHex(0x17BEBB);
const Color kKnobOff = Color::FromHex(0x9AA0A6);
const Color kKnobOn = Color::FromHex(0x34C759);

// Points of interest in window pixels.
constexpr int kPanelX = 95, kPanelY = 555;      // inside the popup's panel, clear of its texts
constexpr int kCardX = 70, kCardY = 155;        // the top-left part of the pager's current card
constexpr int kKnobOffX = 392, kKnobOnX = 447;  // the switch knob's centre, off and on
constexpr int kKnobY = 480;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoBinary : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pipework_demo_e2e_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    int Run(const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER '" +
                                std::string(PIPEWORK_DEMO_BINARY) + "' --offscreen --fixed-step 0.0166667" +
                                " --script '" + (dir / "script.txt").string() + "' --data-dir '" +
                                (dir / "data").string() + "' >'" + (dir / "log.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        log = Read(dir / "log.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Shot(const char* name) const { return (dir / name).string(); }
    PngPicture Picture(const char* name) const {
        PngPicture picture;
        EXPECT_TRUE(picture.Load(Shot(name))) << name;
        return picture;
    }
    bool Logged(const std::string& line) const { return log.find(line) != std::string::npos; }

    fs::path dir;
    std::string log;
};

TEST_F(DemoBinary, ScriptDrivesEveryWidgetAndThePicturesShowIt) {
    std::ostringstream script;
    script << "5 screenshot " << Shot("start.png")
           << "\n"
           // Open the popup; its panel scales in over 0.25 s.
           << "10 down 270 555\n12 up 270 555\n"
           << "14 screenshot " << Shot("opening.png") << "\n"
           << "45 screenshot " << Shot("open.png")
           << "\n"
           // Close it from its Close button.
           << "50 down 270 630\n52 up 270 630\n"
           << "90 screenshot " << Shot("closed.png")
           << "\n"
           // Swipe the pager to the left: it settles on page 2.
           << "100 down 400 255\n";
    for (int i = 1; i <= 8; ++i) script << 100 + i << " move " << 400 - 25 * i << " 255\n";
    script << "109 up 200 255\n"
           << "150 screenshot " << Shot("page2.png")
           << "\n"
           // Flip the switch.
           << "160 down 420 480\n162 up 420 480\n"
           << "200 screenshot " << Shot("switched.png")
           << "\n"
           // Scroll the list up a long way.
           << "210 down 270 920\n";
    for (int i = 1; i <= 10; ++i) script << 210 + i << " move 270 " << 920 - 30 * i << "\n";
    script << "221 up 270 620\n"
           << "240 quit\n";
    ASSERT_EQ(Run(script.str()), 0) << log;

    // State, from the log and the saved data.
    EXPECT_TRUE(Logged("Demo Popup Opened")) << log;
    EXPECT_TRUE(Logged("Demo Popup Shown")) << log;
    EXPECT_TRUE(Logged("Demo Popup Closed")) << log;
    EXPECT_TRUE(Logged("Trigger Snap To: Page2")) << log;
    EXPECT_TRUE(Logged("Demo Page: Page2")) << log;
    EXPECT_TRUE(Logged("Demo Switch: True")) << log;
    EXPECT_TRUE(Logged("Demo List: 1000 rows")) << log;
    EXPECT_FALSE(Logged("Demo List: 1000 rows, 0 shown")) << log;
    EXPECT_FALSE(Logged("(0..")) << "the list should have scrolled away from the first row\n" << log;
    const std::string saved = Read(dir / "data" / "demo.json");
    EXPECT_NE(saved.find("DemoSwitch"), std::string::npos) << saved;
    EXPECT_NE(saved.find("true"), std::string::npos) << saved;

    // Pictures.
    const PngPicture start = Picture("start.png");
    ASSERT_EQ(start.width, 540);
    ASSERT_EQ(start.height, 960);
    EXPECT_TRUE(start.Near(kPanelX, kPanelY, kBackground));
    EXPECT_TRUE(start.Near(kCardX, kCardY, kPage1));
    EXPECT_TRUE(start.Near(kKnobOffX, kKnobY, kKnobOff));

    // Two frames into the animation the panel is still small: that point is only dimmed.
    const PngPicture opening = Picture("opening.png");
    EXPECT_FALSE(opening.Near(kPanelX, kPanelY, kPanel, 40));
    EXPECT_FALSE(opening.Near(kPanelX, kPanelY, kBackground, 4));

    EXPECT_TRUE(Picture("open.png").Near(kPanelX, kPanelY, kPanel));
    EXPECT_TRUE(Picture("closed.png").Near(kPanelX, kPanelY, kBackground));

    const PngPicture page2 = Picture("page2.png");
    EXPECT_TRUE(page2.Near(kCardX, kCardY, kPage2));

    const PngPicture switched = Picture("switched.png");
    EXPECT_TRUE(switched.Near(kKnobOnX, kKnobY, kKnobOn));
    EXPECT_FALSE(switched.Near(kKnobOffX - 20, kKnobY, kKnobOff, 30));
}

TEST_F(DemoBinary, SwitchValueComesBackInTheNextRun) {
    ASSERT_EQ(Run("3 down 420 480\n5 up 420 480\n30 quit\n"), 0) << log;
    EXPECT_TRUE(Logged("Demo Switch: True")) << log;
    std::ostringstream second;
    second << "20 screenshot " << Shot("again.png") << "\n21 quit\n";
    ASSERT_EQ(Run(second.str()), 0) << log;
    EXPECT_TRUE(Picture("again.png").Near(kKnobOnX, kKnobY, kKnobOn));
}

}  // namespace
