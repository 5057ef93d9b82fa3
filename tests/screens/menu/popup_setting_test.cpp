// The settings screen: the switches flip and keep their values, the open-screen checks, and the
// progress reset behind its confirmation (cancel keeps everything; confirm clears the results and
// reloads the scene, after the dialog has closed).

#include <gtest/gtest.h>

#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "progress/post_score_rank_store.h"

#include "../../ui_kit/key_texts.h"
#include "../../ui_kit/ui_fixture.h"
#include "data_manager/memory_data_storage.h"
#include "screens/menu/popup_setting.h"

namespace {

using GameComponents::PopupSetting;

// Holds a settings screen over saved values and a score store in memory, and counts the calls to
// its reload and themes callbacks. The member order matters: the storage first, then the two
// values the rank store is built from, then the score store built on both storage and rank.
struct SettingFixture : ScreensTest::CanvasFixture {
    ScreensTest::KeyTexts texts;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject postScoreRank{&storage, "PostScoreRank", 0};
    Packs::SavedDataStringObject stepEarn{&storage, "StepEarnPostScore", ""};
    GameComponents::PostScoreRankStore rank{{postScoreRank, stepEarn}};
    GameComponents::LevelScoreStore scores{storage, rank};
    Packs::SavedDataBoolObject sound{&storage, "SoundOn", true};
    Packs::SavedDataBoolObject music{&storage, "MusicOn", true};
    Packs::SavedDataBoolObject vibrate{&storage, "VibrateOn", false};
    int reloads = 0;
    int themes = 0;
    PopupSetting* settings = nullptr;

    // Leaves the screen closed without animation, so a test can subscribe first and then call Open
    // itself. The node owns the screen; the returned reference lasts as long as that node.
    PopupSetting& Build() {
        Packs::Node& node = canvasNode->CreateChild("PopupSetting");
        node.AddComponent<Packs::RectTransform>().Stretch();
        settings = &node.AddComponent<PopupSetting>(PopupSetting::Deps{
            texts, {}, scores, sound, music, vibrate, [this]() { ++reloads; }, [this]() { ++themes; }});
        settings->CloseNoAnim();
        return *settings;
    }
    // Writes straight to the store, so results can be in place before the screen is built.
    void Win(const char* id, GameComponents::PassedEnum result) {
        GameComponents::LevelData level;
        level.id = id;
        scores.SetLevelScore(level, result);
    }
};

TEST(PopupSetting, EachSwitchRowFlipsItsValueAndTheSwitchFollows) {
    SettingFixture f;
    PopupSetting& settings = f.Build();
    settings.Open();
    f.Run(0.5);
    // Sound and music start on and vibration off, so the loop covers both directions of the flip.
    const std::pair<const char*, Packs::SavedDataBoolObject*> rows[] = {
        {"Sound", &f.sound}, {"Music", &f.music}, {"Vibration", &f.vibrate}};
    for (const auto& [name, value] : rows) {
        const bool before = value->Value();
        Packs::Button* row = settings.RowButton(name);
        ASSERT_NE(row, nullptr) << name;
        row->Click();
        // The storage is read next with the old value as its default: if the flip had not been
        // written, that default would come back and the check would fail.
        EXPECT_EQ(value->Value(), !before) << name;
        // The value is in the storage, where the next run reads it.
        EXPECT_EQ(f.storage.GetData<bool>(value->DataKey(), before), !before) << name;
        // The value changes within the click, while the switch on screen is given time to follow
        // it.
        f.Run(0.5);
        auto* view = settings.GetNode()
                         .Find(std::string("Panel/") + name + "/Switch")
                         ->GetComponent<Packs::SwitchView>();
        EXPECT_EQ(view->isCurrentValue, !before) << name;
    }
    // Another value change (from elsewhere) is shown too.
    f.sound.SetValue(true);
    // The loop left sound off, so setting it on is a real change, made without touching the row.
    f.Run(0.5);
    EXPECT_TRUE(
        settings.GetNode().Find("Panel/Sound/Switch")->GetComponent<Packs::SwitchView>()->isCurrentValue);
}

TEST(PopupSetting, OpeningRaisesTheEventsOfTheSwitchesThatAreOn) {
    SettingFixture f;
    PopupSetting& settings = f.Build();
    int sound = 0, music = 0, vibrate = 0;
    // The listeners must be in place before Open, which raises the events during the call; this
    // test runs no frame.
    settings.soundOnEvent.Subscribe([&] { ++sound; });
    settings.musicOnEvent.Subscribe([&] { ++music; });
    settings.vibrateOnEvent.Subscribe([&] { ++vibrate; });
    settings.Open();
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(vibrate, 0) << "vibration is off";
}

TEST(PopupSetting, CancellingTheResetKeepsEverything) {
    SettingFixture f;
    f.Win("a", GameComponents::PassedEnum::PassedPerfect);
    f.Win("b", GameComponents::PassedEnum::Passed);
    PopupSetting& settings = f.Build();
    settings.Open();
    f.Run(0.5);
    // The click itself brings up the dialog and locks the rows; only the scaling takes time.
    settings.RowButton("Reset")->Click();
    EXPECT_TRUE(settings.ConfirmShowing());
    EXPECT_FLOAT_EQ(settings.ConfirmDialog()->LocalScale().x, 0.0f) << "the dialog scales in";
    EXPECT_FALSE(settings.RowButton("Reset")->Interactable()) << "only the dialog takes presses";
    f.Run(0.3);
    EXPECT_NEAR(settings.ConfirmDialog()->LocalScale().x, 1.0f, 1e-4);
    settings.ConfirmDialog()->Find("Cancel")->GetComponent<Packs::Button>()->Click();
    // Cancel only starts the closing. The dialog counts as showing until it has scaled out, and
    // Reset is checked as free again after that.
    EXPECT_TRUE(settings.ConfirmShowing()) << "until the dialog has scaled out";
    f.Run(0.3);
    EXPECT_FALSE(settings.ConfirmShowing());
    EXPECT_TRUE(settings.RowButton("Reset")->Interactable());
    // Two levels with different results show that each kept its own value.
    EXPECT_EQ(f.scores.GetLevelScore("a"), GameComponents::PassedEnum::PassedPerfect);
    EXPECT_EQ(f.scores.GetLevelScore("b"), GameComponents::PassedEnum::Passed);
    EXPECT_EQ(f.reloads, 0);
    EXPECT_TRUE(settings.Showing());
}

TEST(PopupSetting, ConfirmingTheResetClearsTheResultsThenReloads) {
    SettingFixture f;
    f.Win("a", GameComponents::PassedEnum::PassedPerfect);
    // Progress is more than results: the level being played in a pack is stored too and must go
    // with the reset.
    f.scores.SetIdLevelPlayingOfPack(7, "a");
    PopupSetting& settings = f.Build();
    settings.Open();
    f.Run(0.5);
    // Raises the question through the screen's method and not through the row, and the same dialog
    // must appear.
    settings.askConfirmResetProgressData();
    f.Run(0.3);
    // The press only settles the answer. Clearing and reloading wait for the dialog to close, so
    // the perfect win must still be there right after it.
    settings.ConfirmDialog()->Find("ConfirmReset")->GetComponent<Packs::Button>()->Click();
    EXPECT_EQ(f.scores.GetLevelScore("a"), GameComponents::PassedEnum::PassedPerfect)
        << "not before the dialog closes";
    EXPECT_EQ(f.reloads, 0);
    f.Run(0.3);
    EXPECT_FALSE(settings.ConfirmShowing());
    EXPECT_EQ(f.scores.GetLevelScore("a"), GameComponents::PassedEnum::None);
    EXPECT_EQ(f.scores.IdLevelPlayingOfPack(7), "");
    // One confirmation asks for exactly one reload; a cancelled reset asks for none.
    EXPECT_EQ(f.reloads, 1);
    // The switches are settings, not progress.
    EXPECT_TRUE(f.sound.Value());
}

TEST(PopupSetting, TheThemesButtonOpensTheThemes) {
    SettingFixture f;
    PopupSetting& settings = f.Build();
    settings.Open();
    // Pressed right after Open with no frame run, so the row must take presses at once.
    settings.RowButton("Themes")->Click();
    EXPECT_EQ(f.themes, 1);
}

}  // namespace
