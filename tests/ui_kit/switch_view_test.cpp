/*
 * Checks a two-state switch bound to a stored boolean: a click or a trigger writes the inverted
 * value, and the view follows the value by sliding its knob and blending the knob's colour.
 * SwitchScene sets the stored value and the view's settings first and attaches the node to the
 * canvas last, because enabling shows the value at once. The tests then act through the view or
 * directly on the value, and run frames where a slide has to advance.
 */
#include "ui_kit/switch_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/button.h"
#include "engine/image.h"
#include "ui_fixture.h"

namespace {

using Packs::Color;
using Packs::LogCapture;
using Packs::LogLevel;
using Packs::Node;
using Packs::SavedDataBoolObject;
using Packs::SwitchView;
using Packs::Vector2;
using ScreensTest::CanvasFixture;

const Color kOff{0.5f, 0.5f, 0.5f, 1};
const Color kOn{0, 1, 0, 1};
constexpr float kLeft = -50;
constexpr float kRight = 50;

struct SwitchScene : CanvasFixture {
    // Must stay above sound, which is given its address: members are built in this order and
    // destroyed in reverse.
    Packs::MemoryDataStorage storage;
    SavedDataBoolObject sound{&storage, "SoundOn", false};
    Node* node = nullptr;
    SwitchView* view = nullptr;
    Packs::Button* button = nullptr;
    Packs::Image* knob = nullptr;
    int done = 0;

    explicit SwitchScene(bool stored) {
        sound.SetValue(stored);
        auto made = std::make_unique<Node>("Switch");
        ScreensTest::AddRect(*made, {.size = {200, 100}});
        made->AddComponent<Packs::Image>();
        button = &made->AddComponent<Packs::Button>();
        Node& knobNode = made->CreateChild("Knob");
        ScreensTest::AddRect(knobNode, {.size = {80, 80}});
        knob = &knobNode.AddComponent<Packs::Image>();
        view = &made->AddComponent<SwitchView>(SwitchView::Deps{sound, *knob});
        view->PosLeft = {kLeft, 0};
        view->PosRight = {kRight, 0};
        view->bgColorOff = kOff;
        view->bgColorOn = kOn;
        view->switchDoneEvent.Add([this] { ++done; });
        node = &canvasNode->AddChild(std::move(made));
    }
    float KnobX() const { return knob->GetNode().GetComponent<Packs::RectTransform>()->AnchoredPosition().x; }
};

TEST(SwitchViewTest, ShowsTheStoredValueAtOnceWhenEnabled) {
    for (bool stored : {false, true}) {
        SwitchScene s(stored);
        EXPECT_EQ(s.view->isCurrentValue, stored);
        EXPECT_FLOAT_EQ(s.KnobX(), stored ? kRight : kLeft);
        EXPECT_EQ(s.knob->GetColor(), stored ? kOn : kOff);
        EXPECT_FALSE(s.view->currentCoroutine.IsRunning());
    }
}

TEST(SwitchViewTest, ClickPersistsTheInvertedValueAndSlidesTheKnob) {
    SwitchScene s(false);
    // The value, the done event and isCurrentValue change within the call; only the knob and its
    // colour need frames.
    s.view->OnPointerClick({});
    EXPECT_TRUE(s.sound.Value());
    EXPECT_EQ(s.done, 1);
    EXPECT_TRUE(s.view->isCurrentValue);
    EXPECT_TRUE(s.view->currentCoroutine.IsRunning());
    s.Frames(7);  // about half of 0.25 s
    EXPECT_GT(s.KnobX(), kLeft + 20);
    EXPECT_LT(s.KnobX(), kRight - 20);
    EXPECT_GT(s.knob->GetColor().g, kOff.g);
    EXPECT_LT(s.knob->GetColor().g, kOn.g);
    // 17 frames in all are about 0.283 s, past the 0.25 s slide, so the knob must be exactly at
    // its end and the coroutine over.
    s.Frames(10);
    EXPECT_FLOAT_EQ(s.KnobX(), kRight);
    EXPECT_EQ(s.knob->GetColor(), kOn);
    EXPECT_FALSE(s.view->currentCoroutine.IsRunning());
}

TEST(SwitchViewTest, SecondToggleAnimatesTowardsTheLatestValueFromItsEndColours) {
    SwitchScene s(false);
    s.view->OnPointerClick({});
    s.Frames(4);  // on the way to on, the knob is near the left
    // The knob must still be left of the middle, or a restart from the right side could not be
    // told from a slide that goes on from its place.
    ASSERT_LT(s.KnobX(), 0.0f);
    // The slide lasts 15 frames and its first step is taken inside the call, so with no frame run
    // the knob is at 50 - 100 / 15, about 43.3.
    s.view->OnPointerClick({});
    EXPECT_FALSE(s.sound.Value());
    // The animation towards off starts from the on side, one frame in, not from the knob's place.
    EXPECT_NEAR(s.KnobX(), kRight - (kRight - kLeft) / 15.0f, 0.5f);
    EXPECT_GT(s.knob->GetColor().g, 0.9f);
    s.Frames(20);
    EXPECT_FLOAT_EQ(s.KnobX(), kLeft);
    EXPECT_EQ(s.knob->GetColor(), kOff);
    EXPECT_EQ(s.done, 2);
}

TEST(SwitchViewTest, ChangeFromElsewhereAnimatesTheView) {
    SwitchScene s(true);
    s.sound.SetValue(false);
    EXPECT_EQ(s.done, 0);  // not a user switch
    s.Frames(20);
    EXPECT_FLOAT_EQ(s.KnobX(), kLeft);
    // Setting the same value again changes nothing.
    s.sound.SetValue(false);
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.KnobX(), kLeft);
    EXPECT_FALSE(s.view->currentCoroutine.IsRunning());
}

TEST(SwitchViewTest, ClickNeedsAnInteractableControlTriggerSwitchDoesNot) {
    SwitchScene s(false);
    s.button->SetInteractable(false);
    EXPECT_FALSE(s.view->IsInteractable());
    // A click is refused while the button is not interactable and leaves both value and event
    // untouched. TriggerSwitch below goes past that check with the button still off.
    s.view->OnPointerClick({});
    EXPECT_FALSE(s.sound.Value());
    EXPECT_EQ(s.done, 0);
    LogCapture log;
    s.view->TriggerSwitch();
    EXPECT_TRUE(s.sound.Value());
    EXPECT_EQ(s.done, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Switch!"));
}

TEST(SwitchViewTest, StopsListeningWhileDisabled) {
    SwitchScene s(false);
    s.node->SetActive(false);
    s.sound.SetValue(true);
    // Longer than a whole slide, so a view that still followed the value would have reached the
    // right side by now.
    s.Frames(20);
    EXPECT_FLOAT_EQ(s.KnobX(), kLeft);
    s.node->SetActive(true);  // shows the value at once
    EXPECT_FLOAT_EQ(s.KnobX(), kRight);
    EXPECT_FALSE(s.view->currentCoroutine.IsRunning());
}

// A switch without its value or its knob is refused when it is built, not at its first click.
static_assert(!std::is_default_constructible_v<SwitchView>);
// Shows that the type can be built from its dependencies, so the check above does not hold merely
// because nothing can construct it.
static_assert(std::is_constructible_v<SwitchView, const SwitchView::Deps&>);

}  // namespace
