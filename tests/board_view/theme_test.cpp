/*
 * Checks the visual theme data of the board in two layers: small hand-built themes and JSON
 * strings pin down the lookup and parsing rules, and the shipped files under assets are then
 * loaded and measured. The measuring tests turn colours into a perceptual distance or a luminance
 * contrast through the helpers between the tests, and compare the result with fixed floors. The
 * last test ties themes to level packs, so a change to either side can fail it. Tests on shipped
 * data find their files through PIPEWORK_SOURCE_DIR and first assert that lists are not empty,
 * because a loop over nothing would pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board_view/board_view_config.h"
#include "board_view/dot_theme.h"
#include "board_view/stroke_font.h"
#include "board_view/theme_catalogue.h"
#include "board_view/theme_params.h"
#include "core/log.h"
#include "level_data/pack_text_parser.h"
#include "level_data/text_file.h"

namespace GameComponents {
namespace {

using Packs::Color;

// Pins the mapping from theme kind to drawing switches, one row per kind. Neon turns on the same
// border switches as Border and differs only in the last value, 0 instead of -1. SmallLine has no
// row because it yields no parameters at all.
TEST(ThemeParamsTest, SwitchTable) {
    struct Row {
        DotThemeType kind;
        bool borderDot, borderLine, letter, number;
        int neon;
    };
    const Row rows[] = {
        {DotThemeType::NoneBorder0, false, false, false, false, -1},
        {DotThemeType::NoneBorder1, false, false, false, false, -1},
        {DotThemeType::Border, true, true, false, false, -1},
        {DotThemeType::LetterNoneBorder, false, false, true, false, -1},
        {DotThemeType::LetterBorder, true, true, true, false, -1},
        {DotThemeType::NumberNoneBorder, false, false, false, true, -1},
        {DotThemeType::NumberBorder, true, true, false, true, -1},
        {DotThemeType::BiaNoneBorder, false, false, false, false, -1},
        {DotThemeType::emojiNoneBorder, false, false, false, false, -1},
        {DotThemeType::BiaBorder, true, true, false, false, -1},
        {DotThemeType::emojiBorder, true, true, false, false, -1},
        {DotThemeType::Neon, true, true, false, false, 0},
    };
    // Every row gets a fresh theme with only the kind set, so the expected parameters can depend
    // on nothing but the kind.
    for (const Row& row : rows) {
        DotTheme theme;
        theme.dotThemeType = row.kind;
        const auto params = ThemeParams::ForTheme(&theme);
        ASSERT_TRUE(params) << DotThemeTypeName(row.kind);
        // Row lists its switches in the order in which ThemeParams is brace-initialised. Four
        // neighbouring bools would swap without a compile error, so both orders have to change
        // together.
        EXPECT_EQ(*params, (ThemeParams{row.borderDot, row.borderLine, row.letter, row.number, row.neon}))
            << DotThemeTypeName(row.kind);
    }
    DotTheme smallLine;
    smallLine.dotThemeType = DotThemeType::SmallLine;
    EXPECT_FALSE(ThemeParams::ForTheme(&smallLine));
    // A null theme is not treated like SmallLine: it gives default parameters, while SmallLine
    // gives an empty result that callers must test before dereferencing.
    EXPECT_EQ(ThemeParams::ForTheme(nullptr), ThemeParams{});
}

// Casting 0 to kDotThemeTypeCount - 1 relies on the enumerators being contiguous from zero. A new
// kind without a name, or with a name already taken, breaks the round trip here. Names are matched
// with case, so "letterborder" finds nothing.
TEST(DotThemeTypeTest, NamesRoundTrip) {
    for (int i = 0; i < kDotThemeTypeCount; ++i) {
        const auto type = static_cast<DotThemeType>(i);
        EXPECT_EQ(DotThemeTypeFromName(DotThemeTypeName(type)), type);
    }
    EXPECT_EQ(DotThemeTypeName(DotThemeType::LetterBorder), "LetterBorder");
    EXPECT_FALSE(DotThemeTypeFromName("letterborder"));
    EXPECT_FALSE(DotThemeTypeFromName(""));
}

TEST(DotThemeTest, ColourIndexIsClamped) {
    DotTheme theme;
    // Ten different reds make each index recognisable: 12 has to land on the last one (0.9) and -1
    // on the first (0.0), so an index beyond either end neither wraps around nor reads outside the
    // list.
    for (int i = 0; i < 10; ++i) theme.colors.push_back(Color(i / 10.0f, 0, 0));
    EXPECT_EQ(theme.color(12), theme.colors[9]);
    EXPECT_EQ(theme.color(-1), theme.colors[0]);
    EXPECT_EQ(theme.color(3), theme.colors[3]);
    EXPECT_EQ(DotTheme().color(2), Color::White());  // no colours at all
}

// The number of pictures decides the mode. With two, the list is ignored and index 1 gives
// "circle" instead of "heart"; the third picture switches to one picture per index, and from then
// on the index is clamped, so 7 gives "moon" and -2 gives "star".
TEST(DotThemeTest, TwoPicturesStillMeanTheTintedRoundDot) {
    DotTheme theme;
    theme.dotDefault = "circle";
    theme.dots = {"star", "heart"};
    EXPECT_TRUE(theme.isDefaultCircleDot());
    EXPECT_EQ(theme.GetDotSprite(1), "circle");
    theme.dots.push_back("moon");
    EXPECT_FALSE(theme.isDefaultCircleDot());
    EXPECT_EQ(theme.GetDotSprite(1), "heart");
    EXPECT_EQ(theme.GetDotSprite(7), "moon");
    EXPECT_EQ(theme.GetDotSprite(-2), "star");
}

TEST(ThemeCatalogueTest, SkipsBadEntriesAndKeepsGoodOnes) {
    Packs::LogCapture log;
    ThemeCatalogue catalogue;
    // Parse succeeds although several entries are bad, since damage is handled entry by entry. The
    // unreadable "nope" costs the Border theme one colour, leaving two, whereas the unknown kind
    // and the empty colour list cost the whole theme. The number 12 is dropped from the border
    // colours, and background "c" is dropped because it has a top but no bottom.
    ASSERT_TRUE(catalogue.Parse(R"({
        "dotThemes": [
            {"dotThemeType": "Border", "colors": ["#FF0000", "nope", "#00FF00"], "colorBorder": "#101010"},
            {"dotThemeType": "Sparkly", "colors": ["#FF0000"]},
            {"dotThemeType": "Neon", "colors": []}
        ],
        "borderColors": ["#000000", 12],
        "backgrounds": [{"name": "a", "color": "#112233"}, {"name": "b", "top": "#000000", "bottom": "#FFFFFF"},
                        {"name": "c", "top": "#000000"}]
    })"));
    // Asserted rather than expected, because the lines below index into the list and must not run
    // when it is empty.
    ASSERT_EQ(catalogue.dotThemes.size(), 1u);
    EXPECT_EQ(catalogue.dotThemes[0].dotThemeType, DotThemeType::Border);
    EXPECT_EQ(catalogue.dotThemes[0].colors.size(), 2u);
    EXPECT_EQ(catalogue.dotThemes[0].colorBorder, Color::FromHex(0x101010));
    EXPECT_EQ(catalogue.borderColors.size(), 1u);
    ASSERT_EQ(catalogue.backgrounds.size(), 2u);
    EXPECT_EQ(catalogue.backgrounds[0].kind, BackgroundPicture::Kind::Color);
    EXPECT_EQ(catalogue.backgrounds[1].kind, BackgroundPicture::Kind::Gradient);
    EXPECT_EQ(catalogue.backgrounds[1].bottom, Color::White());
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning, "Sparkly"));
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning, "Neon"));

    // Text that is not valid JSON fails as a whole, and the themes of the earlier successful call
    // are gone afterwards. A caller cannot count on the old catalogue surviving a failed Parse.
    EXPECT_FALSE(catalogue.Parse("[1, 2"));
    EXPECT_TRUE(catalogue.dotThemes.empty());
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Cannot Read Theme Catalogue"));
}

// CIE L*a*b* distance of two sRGB colours, to judge whether players can tell them apart.
float DeltaE(const Color& x, const Color& y) {
    // Converts in three steps: undo the sRGB gamma, mix the linear channels into XYZ relative to
    // the D65 white point, then apply the L*a*b* formulas. White reaches Y = 1 and so L = 116 * 1
    // - 16 = 100; black has f(0) = 16/116 and so L = 0. Their distance is therefore about 100,
    // which gives a scale for the floors used below.
    auto lab = [](const Color& c) {
        // The matrix below is only valid for linear light, so the gamma has to be removed first.
        // Dark values up to 0.04045 lie on the straight part of the sRGB curve, the rest on the
        // power part.
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        const float r = lin(c.r), g = lin(c.g), b = lin(c.b);
        const float X = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
        const float Y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        const float Z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
        // The cube root becomes infinitely steep near zero, so very dark values use the straight
        // line that continues it. Without that branch, tiny differences between near-black colours
        // would count as large distances.
        auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
        return std::array<float, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    };
    // Plain Euclidean distance in L*a*b*, so the order of the two colours does not matter and
    // equal colours give 0.
    const auto a = lab(x), b = lab(y);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

TEST(ThemeCatalogueTest, ShippedCatalogue) {
    Packs::LogCapture log;
    ThemeCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/themes.json"));
    // A skipped theme is reported as a warning, so an empty list here shows that nothing in the
    // shipped file was dropped for such a reason. Without this check a typo could quietly shorten
    // the catalogue.
    EXPECT_TRUE(log.Texts(Packs::LogLevel::Warning).empty());
    ASSERT_FALSE(catalogue.dotThemes.empty());

    // The first theme is the default: round dots, no border, 32 colours far enough apart.
    const DotTheme& first = catalogue.dotThemes.front();
    EXPECT_EQ(first.dotThemeType, DotThemeType::NoneBorder0);
    EXPECT_TRUE(first.isDefaultCircleDot());
    ASSERT_EQ(first.colors.size(), 32u);
    // Starting j at i + 1 visits each unordered pair once, 32 * 31 / 2 = 496 pairs, and never
    // compares a colour with itself, which would give distance 0 and fail.
    for (std::size_t i = 0; i < first.colors.size(); ++i) {
        for (std::size_t j = i + 1; j < first.colors.size(); ++j) {
            EXPECT_GT(DeltaE(first.colors[i], first.colors[j]), 20.0f) << "colours " << i << " and " << j;
        }
    }
    // Bordered, lettered, numbered and neon themes are on offer, each with enough colours.
    for (DotThemeType kind :
         {DotThemeType::Border, DotThemeType::LetterNoneBorder, DotThemeType::LetterBorder,
          DotThemeType::NumberNoneBorder, DotThemeType::NumberBorder, DotThemeType::Neon}) {
        int found = 0;
        for (const DotTheme& t : catalogue.dotThemes) {
            if (t.dotThemeType != kind) continue;
            ++found;
            EXPECT_GE(t.colors.size(), 16u) << DotThemeTypeName(kind);
        }
        // Exactly one theme of each listed kind is required. Adding a second Border theme, for
        // example, fails here even if its colours are fine.
        EXPECT_EQ(found, 1) << DotThemeTypeName(kind);
    }
    EXPECT_GE(catalogue.borderColors.size(), 3u);
    int gradients = 0;
    // The comparison adds 1 for a gradient and 0 for anything else.
    for (const auto& b : catalogue.backgrounds) gradients += b.kind == BackgroundPicture::Kind::Gradient;
    EXPECT_GE(catalogue.backgrounds.size(), 3u);
    EXPECT_GE(gradients, 1);
}

// Big boards use up to 32 colours, so every theme carries 32 that players can tell apart. The first 16
// of each theme are the long-standing ones; the 16 after them were picked to lie as far as possible
// from every other colour of the theme while keeping its style, so pairs with an added colour have
// their own, usually higher, floor.
constexpr std::size_t kThemeColours = 32;

// The floors are exclusive: a pair has to lie farther apart than the value, not just reach it.
struct ColourFloor {
    float anyPair;    // every two colours of the theme
    float addedPair;  // two colours of which at least one has index 16 or more
};

// Gives the minimum distances for a kind of theme. In a Neon theme, colours 1 and 14 need more
// than 6, but colours 1 and 20 need more than 16 because 20 is an added colour. Kinds without a
// case use 20 for both, so a new kind starts with the strict floors.
ColourFloor FloorFor(DotThemeType kind) {
    switch (kind) {
        case DotThemeType::NoneBorder1:  // pastel: soft colours sit closer together
            return {13.0f, 15.0f};
        case DotThemeType::Neon:  // bright on dark; its two blues (1 and 14) were always close
            return {6.0f, 16.0f};
        default:
            return {20.0f, 20.0f};
    }
}

TEST(ThemeCatalogueTest, EveryShippedThemeHas32DistinctColours) {
    ThemeCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/themes.json"));
    ASSERT_FALSE(catalogue.dotThemes.empty());
    for (const DotTheme& theme : catalogue.dotThemes) {
        // Distance failures only print colour indexes, so the trace adds which theme they belong
        // to.
        SCOPED_TRACE(theme.displayName);
        ASSERT_EQ(theme.colors.size(), kThemeColours);
        const ColourFloor floor = FloorFor(theme.dotThemeType);
        for (std::size_t i = 0; i < theme.colors.size(); ++i) {
            for (std::size_t j = i + 1; j < theme.colors.size(); ++j) {
                const float d = DeltaE(theme.colors[i], theme.colors[j]);
                // Because j is greater than i, testing j alone is enough to know whether the pair
                // contains an added colour. Pair (3, 14) uses anyPair, while (3, 20) and (18, 20)
                // use addedPair.
                EXPECT_GT(d, j >= 16 ? floor.addedPair : floor.anyPair) << "colours " << i << " and " << j;
            }
        }
        // Every dot stands out from every background.
        for (const BackgroundPicture& bg : catalogue.backgrounds) {
            for (std::size_t i = 0; i < theme.colors.size(); ++i) {
                // Only the two end shades of a background are measured here. The shades between
                // them are sampled by the luminance test further down.
                for (const Color& shade : {bg.top, bg.bottom}) {
                    EXPECT_GT(DeltaE(theme.colors[i], shade), 25.0f) << "colour " << i << " on " << bg.name;
                }
            }
        }
    }
}

// WCAG relative luminance of an sRGB colour.
float RelativeLuminance(const Color& c) {
    // Luminance is a sum of light, so the channels are made linear before they are weighted. The
    // weights add up to 1, which puts black at 0 and white at 1.
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// WCAG contrast ratio of two colours, 1 (same luminance) to 21 (black on white).
float ContrastRatio(const Color& x, const Color& y) {
    const float a = RelativeLuminance(x), b = RelativeLuminance(y);
    // Taking the larger luminance as the numerator makes the ratio independent of argument order
    // and at least 1. The 0.05 keeps the divisor above zero for black. Luminances 0.5 and 0.1 give
    // 0.55 / 0.15, about 3.67, which passes a floor of 3.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// A dot is a graphic the player has to find, so it keeps the 3:1 luminance contrast asked of
// non-text graphics against what surrounds it. The colour distance above can be large between two
// colours of almost the same brightness (a dark navy on a dark green), which the eye then finds
// faint; the luminance ratio catches that. Dots sit on the board's background picture: a plain
// colour or a vertical gradient, checked along its whole height.
TEST(ThemeCatalogueTest, EveryThemeColourStandsOutFromEveryBackground) {
    constexpr float kMinContrast = 3.0f;
    ThemeCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/themes.json"));
    // Without a background no shade would be collected, the worst ratio would keep its starting
    // value of 100 and every colour would pass.
    ASSERT_FALSE(catalogue.backgrounds.empty());
    std::vector<std::pair<std::string, Color>> shades;
    for (const BackgroundPicture& bg : catalogue.backgrounds) {
        constexpr int kSteps = 16;
        // The inclusive bound yields 17 samples, with t = 0 exactly at the top and t = 1 exactly
        // at the bottom. The blend works on the stored sRGB channels, not on linear light: halfway
        // from 0.2 to 0.6 is 0.4. A background with equal ends just contributes the same shade 17
        // times.
        for (int k = 0; k <= kSteps; ++k) {
            const float t = static_cast<float>(k) / kSteps;
            shades.emplace_back(bg.name, Color(bg.top.r + (bg.bottom.r - bg.top.r) * t,
                                               bg.top.g + (bg.bottom.g - bg.top.g) * t,
                                               bg.top.b + (bg.bottom.b - bg.top.b) * t, 1.0f));
        }
    }
    for (const DotTheme& theme : catalogue.dotThemes) {
        SCOPED_TRACE(theme.displayName);
        for (std::size_t i = 0; i < theme.colors.size(); ++i) {
            // The ratio cannot exceed 21, so starting at 100 makes the first shade replace the
            // value and fill in the background name. Keeping only the lowest ratio gives one
            // message per colour instead of up to 17 per background.
            float worst = 100.0f;
            std::string where;
            for (const auto& [name, shade] : shades) {
                const float ratio = ContrastRatio(theme.colors[i], shade);
                if (ratio < worst) {
                    worst = ratio;
                    where = name;
                }
            }
            EXPECT_GE(worst, kMinContrast) << "colour " << i << " on " << where;
        }
    }
}

// Covers four ways a number can be unusable, next to one good setting. 1e300 is beyond the range
// of a float, "wide" is not a number, 2.5 is not whole, and 4294967299 is 2^32 + 3, which would
// turn into a harmless-looking 3 if it were cut to 32 bits.
TEST(BoardViewConfigTest, SettingsOfTheWrongKindOrBeyondRangeKeepTheirDefaults) {
    BoardViewConfig config;
    const BoardViewConfig defaults;
    Packs::LogCapture log;
    // Parse still returns true, because a bad setting only loses itself: the valid fillScale in
    // the same object has to be applied.
    ASSERT_TRUE(config.Parse(R"({"cells": {"thinEdge": 1e300, "boldEdge": "wide", "fillOrder": 2.5,
                                           "edgeOrder": 4294967299, "fillScale": 0.75}})"));
    EXPECT_EQ(config.cells.thinEdge, defaults.cells.thinEdge);
    EXPECT_EQ(config.cells.boldEdge, defaults.cells.boldEdge);
    EXPECT_EQ(config.cells.fillOrder, defaults.cells.fillOrder);
    EXPECT_EQ(config.cells.edgeOrder, defaults.cells.edgeOrder);
    // Exact comparison is fine because 0.75 has an exact binary form.
    EXPECT_EQ(config.cells.fillScale, 0.75f);
    // Each rejected setting has to be named in its own warning, so that whoever edits the file can
    // find it.
    for (const char* key : {"thinEdge", "boldEdge", "fillOrder", "edgeOrder"})
        EXPECT_TRUE(log.Contains(Packs::LogLevel::Warning, std::string("Bad Board View Setting: ") + key))
            << key;
    EXPECT_FALSE(log.Contains("fillScale"));
}

TEST(ThemeCatalogueTest, LabelsCoverEveryThemeColour) {
    BoardViewConfig config;
    ASSERT_TRUE(config.LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/board_view.json"));
    for (const auto* labels : {&config.dots.letters, &config.dots.numbers}) {
        // A label is needed for each colour index up to 31, the highest a shipped theme uses.
        ASSERT_GE(labels->size(), kThemeColours);
        const std::set<std::string> distinct(labels->begin(), labels->end());
        // A set drops duplicates, so equal sizes mean that no two colours share a label.
        EXPECT_EQ(distinct.size(), labels->size());
        for (const std::string& label : *labels) {
            ASSERT_FALSE(label.empty());
            // The font is asked one character at a time, so a label such as "12" needs a glyph for
            // both digits. A character without strokes would leave the label incomplete.
            for (char c : label) EXPECT_FALSE(StrokeFont::Glyph(c).empty()) << "label " << label;
        }
    }
}

// Level content and themes may never drift apart: no shipped level uses more colours, or a higher
// colour index, than the smallest theme offers.
TEST(ThemeCatalogueTest, ShippedPacksFitTheSmallestTheme) {
    ThemeCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/themes.json"));
    ASSERT_FALSE(catalogue.dotThemes.empty());
    // The theme with the fewest colours sets the limit, because a level must be playable under
    // whichever theme is chosen. With themes of 32 and 24 colours, the highest permitted index
    // would be 23.
    std::size_t smallest = catalogue.dotThemes.front().colors.size();
    for (const DotTheme& theme : catalogue.dotThemes) smallest = std::min(smallest, theme.colors.size());
    // Kept as a signed int for comparison with the colour indexes: against an unsigned size, -1
    // would be converted to a huge number.
    const int limit = static_cast<int>(smallest);

    const std::filesystem::path folder = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "assets" / "packs";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no defined order, so sorting makes failures appear in the same order
    // on each machine.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    std::size_t levels = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        auto text = GameComponents::ReadTextFile(file.string());
        // An unreadable or unparsable pack ends the whole test at once, so later packs are not
        // checked until it is repaired.
        ASSERT_TRUE(text.ok) << text.error;
        const auto pack =
            PackTextParser::ParseLevels(GameComponents::TrimWhiteSpace(std::move(text.text)), 0);
        ASSERT_TRUE(pack.ok) << pack.error;
        for (const LevelData& level : pack.levels) {
            ++levels;
            // The number of colours and their values are checked separately, because a level with
            // two colours can still use index 40.
            EXPECT_LE(level.idLineColors.size(), smallest) << level.id;
            for (int colour : level.idLineColors) {
                EXPECT_TRUE(colour >= 0 && colour < limit) << level.id << ": colour " << colour;
            }
            for (const LevelCell& cell : level.cells) {
                EXPECT_LT(cell.idColor0, limit) << level.id << " cell " << cell.id;
                // The second colour is only examined on bridges and the black hole colour only on
                // black holes, so the values those fields hold on other cells do not matter here.
                if (cell.isBridge) {
                    EXPECT_LT(cell.idColor1, limit) << level.id << " cell " << cell.id;
                }
                if (cell.isBlackHole) {
                    EXPECT_LT(cell.blackHoleIdColor, limit) << level.id << " cell " << cell.id;
                }
            }
        }
    }
    // Packs that parse correctly but contain no levels would skip every check above, so at least
    // one level must have been seen.
    EXPECT_GT(levels, 0u);
}

}  // namespace
}  // namespace GameComponents
