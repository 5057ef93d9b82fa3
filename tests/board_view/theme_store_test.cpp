/*
 * Checks the theme catalogue and the colour lookup without a board scene. Picking a theme by name
 * writes a set of saved switches and the stored name, and the colour store combines those same
 * switches with its current theme to answer which colour or picture an index gets. Both work on
 * values backed by in-memory storage, so each test starts from the defaults.
 */
#include <gtest/gtest.h>

#include "board_view/color_store.h"
#include "board_view/dot_select_theme_store.h"
#include "data_manager/memory_data_storage.h"

namespace GameComponents {
namespace {

using Packs::Color;

// The second colour is blue in each theme, so an answer of blue shows that index 1, or a larger
// index clamped to it, was used.
DotTheme Theme(DotThemeType kind, Color first, Color border = Color::White()) {
    DotTheme t;
    t.dotThemeType = kind;
    t.colors = {first, Color(0, 0, 1)};
    t.colorBorder = border;
    return t;
}

// Members are initialised in the order written: the storage must come before the values that point
// to it, and the values before the store built from them.
struct ThemeStoreFixture : ::testing::Test {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataStringObject current{&storage, "CurrentDotsTheme", "NoneBorder0"};
    Packs::SavedDataBoolObject letter{&storage, "isEnableLetter", false};
    Packs::SavedDataBoolObject number{&storage, "isEnableNumber", false};
    Packs::SavedDataBoolObject borderLine{&storage, "isEnableBorderLine", false};
    Packs::SavedDataBoolObject borderDot{&storage, "isEnableBorderDot", false};
    Packs::SavedDataIntObject neon{&storage, "IndexNeonBorderDot", -1};
    DotSelectThemeStore::Deps Values() { return {current, letter, number, borderLine, borderDot, neon}; }
    DotSelectThemeStore store{Values()};

    void SetUp() override {
        // The lookup test relies on positions 0 and 4, and the unknown-name test relies on
        // NumberBorder being absent.
        store.dotThemes = {
            Theme(DotThemeType::NoneBorder0, Color(1, 0, 0)),
            Theme(DotThemeType::LetterBorder, Color(0, 1, 0)), Theme(DotThemeType::Neon, Color(1, 1, 0)),
            Theme(DotThemeType::SmallLine, Color(0, 1, 1)), Theme(DotThemeType::Border, Color(1, 0, 1))};
    }
};

TEST_F(ThemeStoreFixture, PickingAThemeSetsItsSwitchesAndStoresItsName) {
    int letterEvents = 0;
    // The subscription lasts as long as sub does. A single event means that listeners see the
    // switch go straight to its final value.
    auto sub = letter.OnDataChanged.Scoped([&](bool) { ++letterEvents; });
    store.SetupThemeParams("LetterBorder");
    EXPECT_TRUE(letter.Value());
    EXPECT_FALSE(number.Value());
    EXPECT_TRUE(borderLine.Value());
    EXPECT_TRUE(borderDot.Value());
    EXPECT_EQ(neon.Value(), -1);
    EXPECT_EQ(current.Value(), "LetterBorder");
    EXPECT_EQ(letterEvents, 1);

    store.SetupThemeParams("Neon");
    EXPECT_FALSE(letter.Value());
    EXPECT_TRUE(borderDot.Value());
    EXPECT_EQ(neon.Value(), 0);
    EXPECT_EQ(current.Value(), "Neon");
}

TEST_F(ThemeStoreFixture, UnknownNameTurnsEverythingOffButIsStored) {
    // Turning the switches on first proves that the unknown name really clears them.
    store.SetupThemeParams("LetterBorder");
    store.SetupThemeParams("NumberBorder");  // a kind the catalogue does not hold
    EXPECT_FALSE(letter.Value());
    EXPECT_FALSE(number.Value());
    EXPECT_FALSE(borderLine.Value());
    EXPECT_FALSE(borderDot.Value());
    EXPECT_EQ(neon.Value(), -1);
    EXPECT_EQ(current.Value(), "NumberBorder");
}

TEST_F(ThemeStoreFixture, SmallLineChangesNothing) {
    store.SetupThemeParams("Neon");
    // SmallLine is in the catalogue, yet picking it leaves both the switches and the stored name
    // as Neon set them.
    store.SetupThemeParams("SmallLine");
    EXPECT_EQ(current.Value(), "Neon");
    EXPECT_EQ(neon.Value(), 0);
    EXPECT_TRUE(borderDot.Value());
}

TEST_F(ThemeStoreFixture, LookupFallsBackToTheFirstTheme) {
    EXPECT_EQ(store.ThemeOrDefault("Border"), &store.dotThemes[4]);
    // Names are matched with their case, so "border" is unknown: FindTheme gives null and
    // ThemeOrDefault the first entry.
    EXPECT_EQ(store.ThemeOrDefault("border"), &store.dotThemes[0]);
    EXPECT_EQ(store.FindTheme("border"), nullptr);
    // With an empty catalogue there is no first theme to fall back to, so callers must expect
    // null.
    EXPECT_EQ(DotSelectThemeStore(Values()).ThemeOrDefault("Border"), nullptr);
}

TEST_F(ThemeStoreFixture, ColorStoreAnswersByThemeAndSwitches) {
    ColorStore colors({borderLine, borderDot});
    const Color grey(0.5f, 0.5f, 0.5f);
    DotTheme round = Theme(DotThemeType::Border, Color(1, 0, 0), grey);
    colors.setDotTheme(&round);

    // Switches off: every colour is the dot colour.
    EXPECT_EQ(colors.GetColor(0), Color(1, 0, 0));
    EXPECT_EQ(colors.GetColor(5), Color(0, 0, 1));  // clamped
    EXPECT_EQ(colors.GetColorBorder(0), Color(1, 0, 0));
    EXPECT_EQ(colors.GetColorBorderDot(0), Color(1, 0, 0));
    EXPECT_EQ(colors.GetColorDotSprite(1), Color(0, 0, 1));
    EXPECT_EQ(colors.GetDotSprite(1), "circle");

    borderLine.SetValue(true);
    EXPECT_EQ(colors.GetColorBorder(0), grey);
    EXPECT_EQ(colors.GetColorBorderDot(0), Color(1, 0, 0));  // dot ring follows its own switch
    borderDot.SetValue(true);
    EXPECT_EQ(colors.GetColorBorderDot(0), grey);

    DotTheme neonTheme = Theme(DotThemeType::Neon, Color(1, 1, 0), grey);
    colors.setDotTheme(&neonTheme);
    // Neon rings are white whatever the theme's own border colour is, here grey.
    EXPECT_EQ(colors.GetColorBorderDot(0), Color::White());

    DotTheme pictures = Theme(DotThemeType::emojiBorder, Color(0, 1, 0), grey);
    pictures.dots = {"a", "b", "c"};
    colors.setDotTheme(&pictures);
    // On a picture theme the ring keeps the dot colour even with the border switch on, and the
    // picture is tinted white so that its own colours show.
    EXPECT_EQ(colors.GetColorBorderDot(1), Color(0, 0, 1));
    EXPECT_EQ(colors.GetColorDotSprite(1), Color::White());
    EXPECT_EQ(colors.GetDotSprite(1), "b");
    EXPECT_EQ(colors.GetColorBorder(1), grey);  // line borders still follow the switch
}

}  // namespace
}  // namespace GameComponents
