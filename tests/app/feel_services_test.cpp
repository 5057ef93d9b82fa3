// The sound and vibration managers behind their shared event objects, and the pooled toasts.

#include <gtest/gtest.h>

#include "../ui_kit/engine_fixture.h"
#include "app/sound_manager.h"
#include "app/toast_controller.h"
#include "app/vibrate_manager.h"
#include "data_manager/memory_data_storage.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "recording_audio.h"

namespace {

using Packs::HapticType;

// Outlives the scene (as the composition root's objects do).
struct SoundObjects {
    TestApp::RecordingAudio audio;
    Packs::MemoryDataStorage storage;
    // Members are built in declaration order, so storage has to stay above the two switches that
    // are given its address.
    Packs::SavedDataBoolObject soundOn{&storage, "SoundOn", true};
    Packs::SavedDataBoolObject musicOn{&storage, "MusicOn", true};
    Packs::SoundManagerEvent event;
};

// Bases are built left to right and destroyed in reverse, so the engine and its scene go away
// while the event and switches from SoundObjects still exist. Putting EngineFixture first would
// tear the managers down after the objects they were given.
struct SoundFixture : ::testing::Test, SoundObjects, ScreensTest::EngineFixture {
    SoundFixture() { platform.Services().SetAudio(audio); }
    // Adds a new "Sound" node on each call. Tests set the switches before calling it when the
    // manager has to start from a given state.
    Packs::SoundManager& Manager() {
        return Root().CreateChild("Sound").AddComponent<Packs::SoundManager>(
            Packs::SoundManager::Deps{event, soundOn, musicOn});
    }
};

TEST_F(SoundFixture, EventDoesNothingWithoutAManager) {
    event.PlayEffect("a.wav");
    event.StopLoop(std::string("m.wav"));
    // Callers of PlayLoop have to allow for null, which is the answer while no manager exists.
    EXPECT_EQ(event.PlayLoop("m.wav"), nullptr);
    EXPECT_TRUE(audio.calls.empty());
}

// Sound off means volume 0, not a skipped play: both passes expect two voices and differ in volume
// alone.
TEST_F(SoundFixture, EffectsFollowTheSoundSwitchWithoutRestarting) {
    struct Case {
        bool soundOn;
        float volume;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.soundOn);
        soundOn.SetValue(c.soundOn);
        // Drops the voices of the previous pass, so the count of two below covers this pass alone.
        audio.voices.clear();
        Packs::SoundManager& manager = Manager();
        ASSERT_EQ(event.SoundManager(), &manager);
        event.PlayEffect("join.wav");
        event.PlayEffect("join.wav");  // overlapping plays are two voices
        ASSERT_EQ(audio.PlaysOf("join.wav").size(), 2u);
        EXPECT_FLOAT_EQ(audio.PlaysOf("join.wav")[0].volume, c.volume);
        EXPECT_FALSE(audio.PlaysOf("join.wav")[0].loop);
        manager.GetNode().Destroy();
        // Destroy is followed by a frame so that the old manager is gone before the next one is
        // made.
        Frames(1);
    }
    // Switching sound back on sets the effect volume; nothing is played again by it.
    Packs::SoundManager& manager = Manager();
    // The loop ended with the switch off, so this manager starts muted and the change to true
    // below is a real one.
    const std::size_t plays = audio.voices.size();
    soundOn.SetValue(true);
    EXPECT_FLOAT_EQ(manager.SoundVolume(), 1.0f);
    EXPECT_EQ(audio.voices.size(), plays);
}

// A loop asked for while music is off still gets a source and plays at volume 0. That is what lets
// the switch raise the volume of a running voice instead of starting the clip over.
TEST_F(SoundFixture, OneLoopingSourcePerClipFollowingTheMusicSwitch) {
    musicOn.SetValue(false);
    Packs::SoundManager& manager = Manager();
    Packs::AudioSource* first = event.PlayLoop("music.wav");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(audio.PlaysOf("music.wav").size(), 1u);
    EXPECT_TRUE(audio.PlaysOf("music.wav")[0].loop);
    EXPECT_FLOAT_EQ(audio.PlaysOf("music.wav")[0].volume, 0.0f);

    // Music on: the playing loop gets louder in place.
    musicOn.SetValue(true);
    EXPECT_FLOAT_EQ(audio.voices.back().volume, 1.0f);
    EXPECT_TRUE(audio.voices.back().playing);

    // Stopped, then asked again: the same source plays the clip again.
    event.StopLoop(std::string("music.wav"));
    EXPECT_FALSE(first->IsPlaying());
    // Sources are kept by clip name: asking again for music.wav returns the same pointer and
    // leaves one entry, while other.wav gets its own source and makes it two.
    EXPECT_EQ(event.PlayLoop("music.wav"), first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(manager.LoopDict().size(), 1u);
    EXPECT_NE(event.PlayLoop("other.wav"), first);
    EXPECT_EQ(manager.LoopDict().size(), 2u);
}

TEST_F(SoundFixture, DestroyedManagerIsNoLongerCalled) {
    Packs::SoundManager& manager = Manager();
    manager.GetNode().Destroy();
    // By the end of this frame the event must have let go of the manager; a pointer left behind
    // would send the PlayEffect below into a destroyed component.
    Frames(1);
    EXPECT_EQ(event.SoundManager(), nullptr);
    event.PlayEffect("a.wav");
    EXPECT_TRUE(audio.PlaysOf("a.wav").empty());
    // A switch change after the manager went away touches nothing.
    soundOn.SetValue(false);
}

struct VibrateObjects {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataBoolObject vibrateOn{&storage, "VibrateOn", true};
    Packs::VibrateManagerEvent event;
};

// The base order matters as in SoundFixture: the switch and the event have to outlive the scene
// that holds the manager.
struct VibrateFixture : ::testing::Test, VibrateObjects, ScreensTest::EngineFixture {
    Packs::VibrateManager& Manager() {
        return Root().CreateChild("Vibrate").AddComponent<Packs::VibrateManager>(
            Packs::VibrateManager::Deps{event, vibrateOn});
    }
    // Refers to the live record, which grows with further haptics and may move its elements, so
    // tests remember sizes rather than iterators.
    const std::vector<HapticType>& Played() { return platform.haptics.Played(); }
};

TEST_F(VibrateFixture, HapticsOnlyWhileTheSwitchIsOn) {
    Manager();
    event.selectionVibrate();
    event.successVibrate();
    event.warningVibrate();
    event.failureVibrate();
    event.lightImpactVibrate();
    EXPECT_EQ(Played(),
              (std::vector<HapticType>{HapticType::Selection, HapticType::Success, HapticType::Warning,
                                       HapticType::Failure, HapticType::LightImpact}));
    vibrateOn.SetValue(false);
    event.successVibrate();
    event.mediumImpactVibrate();
    event.heavyImpactVibrate();
    // Still the five from before the switch went off; the success, medium and heavy calls added
    // nothing.
    EXPECT_EQ(Played().size(), 5u);
    // The plain vibrations ignore the switch.
    event.defaultVibrate();
    // The two plain calls land once each in separate counters and add nothing to Played(), so the
    // last check expects 5 + 1 = 6.
    event.Vibrate();
    EXPECT_EQ(platform.haptics.DeviceVibrations(), 1);
    EXPECT_EQ(platform.haptics.Vibrations(), 1);
    vibrateOn.SetValue(true);
    event.selectionVibrate();
    EXPECT_EQ(Played().size(), 6u);
}

// A medium impact is two haptics, the second of them light when lighterImpactPlatform is set along
// with the flag below. A heavy impact is a single medium one in both cases.
TEST_F(VibrateFixture, MediumTwiceAndHeavyAsMedium) {
    struct Case {
        bool lighterPlatform;
        std::vector<HapticType> medium;
        std::vector<HapticType> heavy;
    };
    const Case cases[] = {
        {false, {HapticType::MediumImpact, HapticType::MediumImpact}, {HapticType::MediumImpact}},
        {true, {HapticType::MediumImpact, HapticType::LightImpact}, {HapticType::MediumImpact}},
    };
    Manager();
    event.isIosShouldImpactLighterAndroid = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lighterPlatform);
        event.lighterImpactPlatform = c.lighterPlatform;
        // The record isn't cleared between cases, so each check compares just the tail added since
        // the remembered size. In the second case before is 3 and mid is 5.
        const std::size_t before = Played().size();
        event.mediumImpactVibrate();
        EXPECT_EQ(std::vector<HapticType>(Played().begin() + static_cast<long>(before), Played().end()),
                  c.medium);
        const std::size_t mid = Played().size();
        event.heavyImpactVibrate();
        EXPECT_EQ(std::vector<HapticType>(Played().begin() + static_cast<long>(mid), Played().end()),
                  c.heavy);
    }
}

// The switch starts on here, so the silence comes from the missing manager and not from the
// switch.
TEST_F(VibrateFixture, EventWithoutManagerDoesNothing) {
    event.mediumImpactVibrate();
    event.defaultVibrate();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(platform.haptics.DeviceVibrations(), 0);
}

struct ToastObjects {
    Packs::ToastEvent event;
};

struct ToastFixture : ::testing::Test, ToastObjects, ScreensTest::EngineFixture {
    Packs::ToastMessageView* templ = nullptr;
    Packs::Node* toasts = nullptr;

    ToastFixture() {
        toasts = &Root().CreateChild("Toasts");
        toasts->AddComponent<Packs::RectTransform>();
        Packs::Node& node = toasts->CreateChild("Message");
        node.AddComponent<Packs::RectTransform>().SetAnchoredPosition({0, -300});
        node.CreateChild("Label").AddComponent<Packs::Text>("");
        templ = &node.AddComponent<Packs::ToastMessageView>();
        templ->showTime = 1.0f;
        // The template is hidden before the view receives it; messages appear as copies of it, and
        // it must stay inactive itself.
        node.SetActive(false);
        auto& view = toasts->AddComponent<Packs::ToastView>(*templ);
        toasts->AddComponent<Packs::ToastController>(event, view);
    }
    // Returns the active copies in child order, which the test relies on when it expects "first"
    // ahead of "second". The template is left out even if it were active.
    std::vector<Packs::ToastMessageView*> Shown() const {
        std::vector<Packs::ToastMessageView*> out;
        for (const auto& child : toasts->Children())
            if (auto* m = child->GetComponent<Packs::ToastMessageView>();
                m && m != templ && child->ActiveSelf())
                out.push_back(m);
        return out;
    }
};

TEST_F(ToastFixture, MessagesShowTogetherHideAfterTheirTimeAndAreReused) {
    event.InvokeEventShowToast("first");
    Frames(30);  // 0.5 s
    event.InvokeEventShowToast("second");
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->TextView()->GetText(), "first");
    EXPECT_EQ(shown[1]->TextView()->GetText(), "second");
    // A copy keeps the position set on the template.
    EXPECT_EQ(shown[0]->GetNode().GetComponent<Packs::RectTransform>()->AnchoredPosition().y, -300);
    EXPECT_FALSE(templ->GetNode().ActiveSelf());

    // The first message has now had 65 frames, about 1.08 s against a showTime of 1 s, and the
    // second 35 frames, about 0.58 s.
    Frames(35);  // the first is past its second, the second is not
    shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->TextView()->GetText(), "second");

    // The hidden copy is handed out again rather than a new one.
    const std::size_t copies = toasts->ChildCount();
    // An unchanged child count proves reuse, and two are shown because "second" still has time
    // left.
    event.InvokeEventShowToast("third");
    EXPECT_EQ(toasts->ChildCount(), copies);
    EXPECT_EQ(Shown().size(), 2u);
    // Seventy frames is about 1.17 s, enough to outlast "third", the newest message.
    Frames(70);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
