// The themes screen: one page shown at a time, every catalogue entry as a pooled tile (reused on
// rebuild), the mark on the current choice, and a tap that persists the choice and moves the mark
// without a rebuild.

#include <gtest/gtest.h>

#include "../../ui_kit/key_texts.h"
#include "../../ui_kit/ui_fixture.h"
#include "board_view/board_view_config.h"
#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "board_view/theme_catalogue.h"
#include "data_manager/memory_data_storage.h"
#include "engine/image.h"
#include "screens/menu/background_image_ui.h"
#include "screens/menu/item_theme_background.h"
#include "screens/menu/item_theme_dots.h"
#include "screens/menu/item_theme_lines.h"
#include "screens/menu/popup_themes.h"
#include "screens/menu/theme_item_builder.h"

namespace {

using GameComponents::ItemThemeView;
using GameComponents::PopupThemes;

// Three dot themes, two border colours and two backgrounds. The tests assert these counts, the
// order and several of the colours, so a change here needs the matching expectations changed as
// well.
constexpr const char* kCatalogue = R"({
  "dotThemes": [
    {"dotThemeType": "NoneBorder0", "displayName": "Classic", "thumnail": "circle", "colors": ["#E53935", "#1E88E5", "#43A047"]},
    {"dotThemeType": "LetterBorder", "displayName": "Letters", "thumnail": "circle", "colors": ["#FF0000", "#00FF00", "#0000FF"]},
    {"dotThemeType": "Neon", "displayName": "Neon", "thumnail": "neonRing", "colors": ["#FF00FF", "#00FFFF", "#FFFF00"]}
  ],
  "borderColors": ["#3B4466", "#FF8800"],
  "backgrounds": [{"name": "Night", "color": "#0E111C"}, {"name": "Dusk", "top": "#000000", "bottom": "#FFFFFF"}]
})";

// Builds a closed themes screen on a canvas, with real values and stores over in-memory storage.
// Storage is declared ahead of the saved page because members are built in declaration order and
// the page takes the storage's address.
struct ThemesFixture : ScreensTest::CanvasFixture {
    ScreensTest::KeyTexts texts;
    Packs::MemoryDataStorage storage;
    GameComponents::ThemeCatalogue catalogue;
    GameComponents::BoardViewConfig config;
    // Held by pointer because the stores need a parsed catalogue, and the parsing happens in the
    // constructor's body, after the members are built.
    std::unique_ptr<GameComponents::BoardViewValues> values;
    std::unique_ptr<GameComponents::BoardViewStores> stores;
    Packs::SavedDataIntObject page{&storage, "IdPagerActiveTheme", 0};
    PopupThemes* themes = nullptr;

    // The order matters: the catalogue is parsed, the values are built, the stores take both, and
    // the popup then gets references to the finished objects.
    ThemesFixture() {
        EXPECT_TRUE(catalogue.Parse(kCatalogue));
        values = std::make_unique<GameComponents::BoardViewValues>(&storage, config);
        stores = std::make_unique<GameComponents::BoardViewStores>(catalogue, *values);
        Packs::Node& node = canvasNode->CreateChild("PopupThemes");
        node.AddComponent<Packs::RectTransform>().Stretch();
        themes = &node.AddComponent<PopupThemes>(PopupThemes::Deps{texts, {}, *stores, *values, page});
        // Each test starts from a closed screen and calls Open itself, so a test can still set the
        // kept page beforehand.
        themes->CloseNoAnim();
    }
    // Reads the marks in tile order, so a result of {false, true} means that the second tile is
    // the marked one.
    std::vector<bool> Marks(const std::vector<ItemThemeView*>& items) {
        std::vector<bool> out;
        for (ItemThemeView* item : items) out.push_back(item->Marked());
        return out;
    }
};

// Page numbers count from zero: 0 is dots, 1 is borders and 2 is backgrounds.
TEST(PopupThemes, UpdateViewShowsAndRebuildsOnePageAndHidesTheOthers) {
    ThemesFixture f;
    f.themes->Open();
    f.themes->UpdateView(1);
    const auto& pages = f.themes->Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(f.themes->DotsPage()->GetNode().ActiveSelf());
    EXPECT_TRUE(f.themes->BordersPage()->GetNode().ActiveSelf());
    EXPECT_FALSE(f.themes->BackgroundsPage()->GetNode().ActiveSelf());
    EXPECT_EQ(f.themes->BordersPage()->Items().size(), 2u);
    // The tab of the open page takes the active colour.
    auto tabColour = [&](int i) {
        // The tab nodes are named by the same zero-based number as the pages, so tabColour(1)
        // reads Tab1, the borders tab.
        return f.themes->GetNode()
            .Find("Panel/Tabs/Tab" + std::to_string(i))
            ->GetComponent<Packs::Image>()
            ->GetColor();
    };
    // The expected colours come from a default UiStyle and not from literals, so retuning the
    // palette does not touch this test.
    EXPECT_EQ(tabColour(1), Packs::UiStyle{}.accent);
    EXPECT_EQ(tabColour(0), Packs::UiStyle{}.button);
}

TEST(PopupThemes, EveryEntryIsAPooledTileReusedOnRebuild) {
    ThemesFixture f;
    f.themes->Open();
    f.themes->UpdateView(0);
    // A copy of the tile pointers, not a reference to the page's own list, so the later comparison
    // is between what was there before and after the rebuild.
    const std::vector<ItemThemeView*> first = f.themes->DotsPage()->Items();
    ASSERT_EQ(first.size(), 3u);
    std::vector<std::string> names;
    // The list holds base pointers, so each tile is cast to the dots type to read its theme name.
    for (ItemThemeView* item : first)
        names.push_back(dynamic_cast<GameComponents::ItemThemeDots*>(item)->ThemeName());
    EXPECT_EQ(names, (std::vector<std::string>{"NoneBorder0", "LetterBorder", "Neon"})) << "catalogue order";
    // Going to another page and back makes the dots page build a second time, which is the moment
    // when tiles could be made anew.
    f.themes->UpdateView(2);
    f.themes->UpdateView(0);
    EXPECT_EQ(f.themes->DotsPage()->Items(), first) << "the same tiles come back";
    // Counting the container's children finds surplus tiles that Items() would not list, such as
    // old ones left under the node.
    EXPECT_EQ(f.themes->DotsPage()->Container().ChildCount(), 3u) << "no extra tiles were made";
    EXPECT_EQ(f.themes->BackgroundsPage()->Items().size(), 2u);
}

// Follows one tap all the way through: the event, the current theme, its switches, the storage and
// the marks on the tiles.
TEST(PopupThemes, ADotThemeTapPersistsItAndMovesTheMarkAtOnce) {
    ThemesFixture f;
    f.themes->Open();
    f.themes->UpdateView(0);
    const std::vector<ItemThemeView*> items = f.themes->DotsPage()->Items();
    EXPECT_EQ(f.Marks(items), (std::vector<bool>{true, false, false})) << "the default theme is the first";
    std::string raised;
    f.themes->DotsPage()->selectLineEvent.Subscribe([&](const std::string& name) { raised = name; });
    items[1]->GetNode().GetComponent<Packs::Button>()->Click();
    EXPECT_EQ(raised, "LetterBorder");
    // A dot theme is kept by its name, while borders and backgrounds are kept by index. Reordering
    // the dot themes in the catalogue therefore does not change the player's choice.
    EXPECT_EQ(f.values->CurrentDotsThemeStore.Value(), "LetterBorder");
    EXPECT_TRUE(f.values->isEnableLetter.Value()) << "the theme's switches are applied";
    EXPECT_TRUE(f.values->isEnableBorderDot.Value());
    // Reads the storage under the store's own key, which shows that the tap wrote the choice
    // through and did not only change the value in memory.
    EXPECT_EQ(f.storage.GetData<std::string>(f.values->CurrentDotsThemeStore.DataKey(), ""), "LetterBorder");
    EXPECT_EQ(f.Marks(items), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(f.themes->DotsPage()->Items(), items) << "no rebuild";
    // The letter theme's preview draws its letters and rings.
    EXPECT_TRUE(items[1]->GetNode().Find("Preview/Dot0/Label")->ActiveSelf());
    EXPECT_TRUE(items[1]->GetNode().Find("Preview/Dot0/Ring")->ActiveSelf());
    // Classic has the same Ring node, only switched off. A pooled tile must set this state both
    // ways when it is painted, or it would keep the look of an earlier theme.
    EXPECT_FALSE(items[0]->GetNode().Find("Preview/Dot0/Ring")->ActiveSelf());
    // Dot2 shows #1E88E5, the second of Classic's colours, so a dot's number is not its colour's
    // place in the list.
    EXPECT_EQ(items[0]->GetNode().Find("Preview/Dot2")->GetComponent<Packs::Image>()->GetColor(),
              Packs::Color::FromHex(0x1E88E5));
}

TEST(PopupThemes, BorderAndBackgroundTapsPersistTheirIndexes) {
    ThemesFixture f;
    f.themes->Open();
    // SelectPage is the call checked for writing the page number to the saved object, which is
    // what a later opening reads.
    f.themes->SelectPage(1);
    EXPECT_EQ(f.page.Value(), 1) << "the open page is kept";
    const auto borders = f.themes->BordersPage()->Items();
    ASSERT_EQ(borders.size(), 2u);
    // Tile 1 is the second entry of borderColors, #FF8800, and paints it on its Preview image.
    EXPECT_EQ(borders[1]->GetNode().Find("Preview")->GetComponent<Packs::Image>()->GetColor(),
              Packs::Color::FromHex(0xFF8800));
    // The tile is clicked directly here and the background below through its Button component;
    // both ways must end in a stored index.
    borders[1]->TriggerClick();
    EXPECT_EQ(f.values->currentBorderColorCellIndex.Value(), 1);
    EXPECT_EQ(f.Marks(borders), (std::vector<bool>{false, true}));

    f.themes->SelectPage(2);
    const auto backgrounds = f.themes->BackgroundsPage()->Items();
    ASSERT_EQ(backgrounds.size(), 2u);
    backgrounds[1]->GetNode().GetComponent<Packs::Button>()->Click();
    EXPECT_EQ(f.values->currentBackgroundThemeIndex.Value(), 1);
    EXPECT_EQ(f.Marks(backgrounds), (std::vector<bool>{false, true}));
    // The gradient runs from its top colour to its bottom one.
    const auto band = [&](int i) {
        // The gradient preview is a row of flat bands, numbered from Band0, and each has one
        // colour of its own.
        return backgrounds[1]
            ->GetNode()
            .Find("Preview/Band" + std::to_string(i))
            ->GetComponent<Packs::Image>()
            ->GetColor();
    };
    EXPECT_EQ(band(0), Packs::Color::FromHex(0x000000));
    // The last band is kGradientBands - 1. It must reach the bottom colour exactly, so the blend
    // has to be spread over one step fewer than there are bands.
    EXPECT_EQ(band(GameComponents::ThemeItemBuilder::kGradientBands - 1), Packs::Color::FromHex(0xFFFFFF));
    // A choice made elsewhere moves the marks too.
    f.values->currentBackgroundThemeIndex.SetValue(0);
    // No tile was tapped for this change, so the page has to listen to the saved index itself and
    // not only to its own clicks.
    EXPECT_EQ(f.Marks(backgrounds), (std::vector<bool>{true, false}));
}

// The builder's functions work on a bare node, with no popup or canvas. With a null picture the
// colour given as the last argument fills the preview, checked on an inner band.
TEST(PopupThemes, ABackgroundWithoutAPictureShowsTheDefaultColour) {
    Packs::Node tile("Tile");
    GameComponents::ThemeItemBuilder::BuildTile(tile, GameComponents::ThemeItemBuilder::Kind::Background, {});
    GameComponents::ThemeItemBuilder::PaintBackground(tile, nullptr, Packs::Color::FromHex(0x123456));
    EXPECT_EQ(tile.Find("Preview/Band3")->GetComponent<Packs::Image>()->GetColor(),
              Packs::Color::FromHex(0x123456));
}

TEST(PopupThemes, OpeningShowsTheKeptPage) {
    ThemesFixture f;
    // Set while the screen is closed, so it is Open that has to read the saved page and not a
    // change handler on a visible screen.
    f.page.SetValue(2);
    f.themes->Open();
    EXPECT_TRUE(f.themes->BackgroundsPage()->GetNode().ActiveSelf());
    EXPECT_FALSE(f.themes->DotsPage()->GetNode().ActiveSelf());
    // The title names the open page.
    EXPECT_EQ(f.themes->GetNode().Find("Panel/Title/Text")->GetComponent<Packs::Text>()->GetText(),
              "ThemesPageBackgrounds");
    // Changing page on an open screen must rewrite the title too, not only the tabs and pages.
    f.themes->SelectPage(0);
    EXPECT_EQ(f.themes->GetNode().Find("Panel/Title/Text")->GetComponent<Packs::Text>()->GetText(),
              "ThemesPageDots");
}

}  // namespace

namespace {

// The starting index is 1, so a component that ignored the saved value and took the first entry
// would show the wrong colours.
TEST(BackgroundImageUI, ShowsTheChosenBackgroundAndFollowsTheChoice) {
    ScreensTest::CanvasFixture f;
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject index(&storage, "Bg", 1);
    GameComponents::BackgroundThemeStore store;
    // Plain has the same colour at both ends, so a flat colour and a gradient can be painted by
    // the same bands. With two entries the valid indexes are 0 and 1.
    store.sprites = {{"Plain", GameComponents::BackgroundPicture::Kind::Color,
                      Packs::Color::FromHex(0x112233), Packs::Color::FromHex(0x112233)},
                     {"Fade", GameComponents::BackgroundPicture::Kind::Gradient,
                      Packs::Color::FromHex(0x000000), Packs::Color::FromHex(0xFFFFFF)}};
    Packs::Node& node = f.canvasNode->CreateChild("Backdrop");
    node.AddComponent<Packs::RectTransform>().Stretch();
    auto& bg = node.AddComponent<GameComponents::BackgroundImageUI>(index, store);
    // Nothing has called Refresh yet: adding the component is enough to paint the chosen
    // background.
    ASSERT_TRUE(bg.Shown());
    EXPECT_EQ(bg.Bands().front()->GetColor(), Packs::Color::FromHex(0x000000));
    EXPECT_EQ(bg.Bands().back()->GetColor(), Packs::Color::FromHex(0xFFFFFF));
    // The component follows the saved index without a Refresh, and the last band changes from
    // white to Plain's colour.
    index.SetValue(0);
    EXPECT_EQ(bg.Bands().back()->GetColor(), Packs::Color::FromHex(0x112233));
    index.SetValue(9);  // clamped to the last
    EXPECT_EQ(bg.Bands().back()->GetColor(), Packs::Color::FromHex(0xFFFFFF));
    // The saved index is still 9 here. With an empty list there is no last entry to clamp to, so
    // the backdrop must hide before it indexes anything. Refresh is called by hand after the list
    // is changed.
    store.sprites.clear();
    bg.Refresh();
    EXPECT_FALSE(bg.Shown());
    EXPECT_FALSE(node.Find("ImgBG")->ActiveSelf()) << "nothing to show: hidden";
}

}  // namespace
