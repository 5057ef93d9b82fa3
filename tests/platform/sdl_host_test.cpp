// SdlHost's event translation on SDL's offscreen driver (no display needed): events pushed into
// SDL's queue come out as fingers, keys, pause and quit.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/null_platform.h"
#include "platform/sdl/sdl_host.h"

namespace Packs {
namespace {

class SdlHostEvents : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        SdlHostOptions o;
        o.offscreen = true;
        host = std::make_unique<SdlHost>(o);
        ASSERT_TRUE(host->Ok());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.GetInput().OnFingerDown.Subscribe(
            [this](const Finger& f) { log.push_back("down " + Describe(f)); });
        engine.GetInput().OnFingerUp.Subscribe(
            [this](const Finger& f) { log.push_back("up " + Describe(f)); });
        engine.GetInput().OnKeyDown.Subscribe([this](const std::string& k) { log.push_back("key " + k); });
        engine.OnApplicationPause.Subscribe([this](bool p) { log.push_back(p ? "pause" : "resume"); });
        engine.OnApplicationQuit.Subscribe([this] { log.push_back("quit"); });
    }
    static std::string Describe(const Finger& f) {
        return std::to_string(f.id) + " " + std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
               std::to_string(static_cast<int>(f.screenPosition.y));
    }
    void Frame() {
        host->PollEvents(engine);
        engine.SetScreen(host->Screen());
        engine.Step(1.0 / 60);
    }
    static void PushMouse(Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void PushTouch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    std::vector<std::string> log;
    NullPlatform platform;
    Engine engine{platform.Services()};
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostEvents, OneTapIsOneFingerWhetherTouchOrMouse) {
    PushTouch(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // what SDL would synthesise
    PushTouch(SDL_FINGERUP, 77, 0.5f, 0.25f);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID);
    Frame();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 900, 0);
    PushMouse(SDL_MOUSEMOTION, 110, 900, 0);
    PushMouse(SDL_MOUSEBUTTONUP, 110, 900, 0);
    Frame();
    PushMouse(SDL_MOUSEMOTION, 120, 900, 0);  // hovering is no finger
    Frame();
    EXPECT_THAT(log,
                ::testing::ElementsAre("down 1 270,720", "up 1 270,720", "down 0 100,60", "up 0 110,60"));
}

TEST_F(SdlHostEvents, MinimiseAndFocusLossPauseAndQuitPausesThenQuits) {
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_THAT(log, ::testing::ElementsAre("pause", "resume", "pause", "quit", "key AC Back"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlHostEvents, MobileBackgroundEventsPauseThroughTheFilterAtOnce) {
    host->PollEvents(engine);  // the host learns its engine
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    EXPECT_THAT(log, ::testing::ElementsAre("pause")) << "handled when pushed, not when polled";
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    EXPECT_THAT(log, ::testing::ElementsAre("pause", "resume"));
}

}  // namespace
}  // namespace Packs
