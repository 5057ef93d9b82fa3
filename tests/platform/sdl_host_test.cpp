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

// SDL is started once for the whole suite, while each test gets its own host, engine and log. The
// log keeps the engine's events as text in the order they were raised, so a test compares order
// and content in one go.
class SdlHostEvents : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The hints come before SDL_Init because SDL picks its video driver during initialisation;
        // set later, the driver choice would not take effect.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // With both conversions off, SDL makes no mouse events from touches and no touches from
        // the mouse. The tests then see only the events they push themselves, including the
        // imitated ones.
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
        // Creating a window can queue events of its own. They are dropped before the subscriptions
        // are made, so the log starts with what the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine.GetInput().OnFingerDown.Subscribe(
            [this](const Finger& f) { log.push_back("down " + Describe(f)); });
        engine.GetInput().OnFingerUp.Subscribe(
            [this](const Finger& f) { log.push_back("up " + Describe(f)); });
        engine.GetInput().OnKeyDown.Subscribe([this](const std::string& k) { log.push_back("key " + k); });
        engine.OnApplicationPause.Subscribe([this](bool p) { log.push_back(p ? "pause" : "resume"); });
        engine.OnApplicationQuit.Subscribe([this] { log.push_back("quit"); });
    }
    // The casts cut off fractions, so positions compare as whole pixels, as in "1 270,720".
    static std::string Describe(const Finger& f) {
        return std::to_string(f.id) + " " + std::to_string(static_cast<int>(f.screenPosition.x)) + "," +
               std::to_string(static_cast<int>(f.screenPosition.y));
    }
    // One turn of the main loop: queued events reach the engine, the screen is refreshed from the
    // host, then the engine steps. Tests that push input read the log after this call, since a
    // push alone delivers no finger or key.
    void Frame() {
        host->PollEvents(engine);
        engine.SetScreen(host->Screen());
        engine.Step(1.0 / 60);
    }
    // SDL_Event is a union, and motion and button events keep their position in different members,
    // so the type decides which one is filled.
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
    // SDL gives touch positions as fractions of the window from 0 to 1, unlike the pixel positions
    // of PushMouse.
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
    // The engine takes its services from platform, which must therefore be declared above it.
    // Members are destroyed in reverse order, so the host goes first and the log its callbacks
    // write to goes last.
    Engine engine{platform.Services()};
    std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostEvents, OneTapIsOneFingerWhetherTouchOrMouse) {
    // In the 540 x 960 window this is x = 0.5 * 540 = 270 and 0.25 * 960 = 240 from the top. The
    // engine counts y from the bottom, so the log shows 960 - 240 = 720.
    PushTouch(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    // The SDL_TOUCH_MOUSEID mark is what lets the host drop this copy. Without that check the tap
    // would also be logged as finger 0, the mouse's id.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // what SDL would synthesise
    PushTouch(SDL_FINGERUP, 77, 0.5f, 0.25f);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID);
    Frame();
    // Press, move and release fall in one frame, yet both ends must keep their own position: down
    // at 100 and up at 110. The y is 960 - 900 = 60. The move itself is not logged, as only down
    // and up are subscribed.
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
    // Two reasons to pause in the same frame must give a single "pause", and the restore alone is
    // enough for "resume".
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    // The key is pushed before the quit but logged after it: pause and quit are raised ahead of
    // the key press. The quit brings its own pause because the engine was running again.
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
    // SDL calls event filters inside SDL_PushEvent, so the log is checked without a Frame in
    // between.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    EXPECT_THAT(log, ::testing::ElementsAre("pause")) << "handled when pushed, not when polled";
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    EXPECT_THAT(log, ::testing::ElementsAre("pause", "resume"));
}

TEST_F(SdlHostEvents, KeysCarryTheirModifiers) {
    // The modifier bits have no order of their own, so the name fixes one: Alt with Ctrl always
    // reads "Ctrl+Alt+". Left and right variants share one name.
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        const char* name;
    } cases[] = {
        {SDLK_z, KMOD_LCTRL, "Ctrl+Z"},
        {SDLK_TAB, KMOD_RSHIFT, "Shift+Tab"},
        {SDLK_RETURN, KMOD_LALT | KMOD_LCTRL, "Ctrl+Alt+Return"},
        {SDLK_F11, KMOD_NUM, "F11"},            // lock keys are not modifiers
        {SDLK_LCTRL, KMOD_LCTRL, "Left Ctrl"},  // a modifier alone is just its key
        {SDLK_a, KMOD_NONE, "A"},
    };
    for (const auto& c : cases) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = c.key;
        key.key.keysym.mod = c.mod;
        SDL_PushEvent(&key);
        key.key.repeat = 1;  // held down: no second press
        SDL_PushEvent(&key);
        // Both events are handled before the check, so a repeat taken for a press would show up as
        // a second entry.
        Frame();
        EXPECT_THAT(log, ::testing::ElementsAre(std::string("key ") + c.name));
        log.clear();
    }
}

// Script key names become the names the window reports, whatever their case; names SDL does not
// know are refused.
TEST_F(SdlHostEvents, ScriptKeyNamesTakeTheWindowsForm) {
    // The plus sign both joins modifiers and belongs to a key name: "Keypad +" must not be split
    // into a modifier and an empty key. Modifiers given in another order are sorted, as in
    // "shift+ctrl+z".
    const std::pair<const char*, const char*> known[] = {
        {"Escape", "Escape"},
        {"escape", "Escape"},
        {"F11", "F11"},
        {"tab", "Tab"},
        {"Return", "Return"},
        {"left", "Left"},
        {"a", "A"},
        {"Z", "Z"},
        {"ctrl+z", "Ctrl+Z"},
        {"Shift+Tab", "Shift+Tab"},
        {"shift+ctrl+z", "Ctrl+Shift+Z"},
        {"AC Back", "AC Back"},
        {"Keypad +", "Keypad +"},
        {"space", "Space"},
        {"1", "1"},
    };
    for (const auto& [name, canonical] : known) {
        const auto got = host->CanonicalKeyName(name);
        ASSERT_TRUE(got) << name;
        EXPECT_EQ(*got, canonical) << name;
    }
    // These cover no name at all, a modifier without a key, a cut-off name, a function key SDL
    // lacks and an unknown modifier.
    for (const char* bad : {"", "Ctrl+", "Escap", "F99", "Hyper+A"})
        EXPECT_FALSE(host->CanonicalKeyName(bad)) << bad;
    // Every name SDL gives a key comes back as itself.
    for (int sc = SDL_SCANCODE_UNKNOWN + 1; sc < SDL_NUM_SCANCODES; ++sc) {
        const SDL_Keycode key = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc));
        // The name is copied at once, because the pointer SDL_GetKeyName returns is only sure to
        // hold until its next call.
        const std::string name = SDL_GetKeyName(key);
        if (key == SDLK_UNKNOWN || name.empty()) continue;
        const auto got = host->CanonicalKeyName(name);
        ASSERT_TRUE(got) << name;
        EXPECT_EQ(*got, name);
    }
}

// Offscreen windows resize on request (the renderer's output follows), and fullscreen is kept as
// a state; vertical sync is not available without a display.
TEST_F(SdlHostEvents, OffscreenWindowResizesAndKeepsFullscreenState) {
    // SetUp changes nothing but the offscreen option, so this is the default size. The tap test's
    // expected positions rest on it too.
    EXPECT_EQ(host->WindowSize(), (Vector2{540, 960}));
    host->SetWindowSize(1280, 720);
    // The poll comes before the sizes are read, so the host may pick up the change from SDL's
    // event queue.
    host->PollEvents(engine);
    EXPECT_EQ(host->WindowSize(), (Vector2{1280, 720}));
    EXPECT_EQ(host->Screen().size, (Vector2{1280, 720}));
    EXPECT_FALSE(host->IsFullscreen());
    host->SetFullscreen(true);
    EXPECT_TRUE(host->IsFullscreen());
    host->SetFullscreen(false);
    EXPECT_FALSE(host->IsFullscreen());
    EXPECT_FALSE(host->SetVSync(true));
    EXPECT_FALSE(host->IsMinimized());
}

}  // namespace
}  // namespace Packs
