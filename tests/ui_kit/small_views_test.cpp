// The kit's small views: text-length checks and the label background that fits its text.

#include <gtest/gtest.h>

#include "key_texts.h"
#include "ui_fixture.h"
#include "ui_kit/background_wrap_text.h"
#include "ui_kit/check_text_count.h"

namespace {

using ScreensTest::CanvasFixture;
using ScreensTest::EngineFixture;

// Each row names one outcome, but the loop checks both events: the one that fits must fire exactly
// once and the other must not fire.
struct CountCase {
    const char* text;
    int count;
    bool equal;
};

TEST(CheckTextCount, CountsCharactersNotBytes) {
    const CountCase cases[] = {
        {"7", 1, true},
        {"12", 1, false},
        {"", 0, true},
        {"", 1, false},
        {"\xC3\xA9t\xC3\xA9", 3, true},  // "été"
        {"\xC3\xA9t\xC3\xA9", 5, false},
    };
    for (const CountCase& c : cases) {
        // A new node and new counters for each row, so one row's events can't count in the next.
        Packs::Node node("Count");
        auto& check = node.AddComponent<Packs::CheckTextCount>(c.count);
        int equal = 0, notEqual = 0;
        check.countTextEqualEvent.Subscribe([&] { ++equal; });
        check.countTextNotEqualEvent.Subscribe([&] { ++notEqual; });
        // In UTF-8 "é" takes two bytes, so "été" is 5 bytes but 3 characters: a wanted count of 3
        // must match and one of 5 must not.
        check.CheckCountText(c.text);
        EXPECT_EQ(equal, c.equal ? 1 : 0) << '"' << c.text << "\" vs " << c.count;
        EXPECT_EQ(notEqual, c.equal ? 0 : 1) << '"' << c.text << "\" vs " << c.count;
    }
}

TEST(BackgroundWrapText, SizesTheBackgroundToTheText) {
    struct Case {
        Packs::Vector2 preferred;
        int characters;
        Packs::Vector2 expected;
    };
    const Case cases[] = {
        {{300, 60}, 9, {336, 72}},   // short text: + 36
        {{300, 60}, 10, {356, 72}},  // ten characters or more: + 56
        {{100, 40}, 3, {220, 52}},   // never narrower than 220
        {{164, 40}, 12, {220, 52}},  // 164 + 56 = 220 exactly
    };
    for (const Case& c : cases) {
        // The height grows by 12 in each row whatever the length, 60 to 72 and 40 to 52; only the
        // width depends on the character count.
        const Packs::Vector2 size = Packs::BackgroundWrapText::BackgroundSize(c.preferred, c.characters);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.preferred.x << " " << c.characters;
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.preferred.x << " " << c.characters;
    }
}

TEST(BackgroundWrapText, RefitsWhenItStartsAndAfterEverySetText) {
    CanvasFixture f;
    Packs::Node& back = f.canvasNode->CreateChild("Back");
    auto& rect = ScreensTest::AddRect(back, {});
    Packs::Node& label = back.CreateChild("Label");
    ScreensTest::AddRect(label, {});
    auto& text = label.AddComponent<Packs::Text>("Dots", 50.0f);
    auto& wrap = back.AddComponent<Packs::BackgroundWrapText>(text, rect);
    f.Frames(1);
    // The engine's measurer: 0.6 em a character, 1.2 em a line.
    EXPECT_FLOAT_EQ(rect.Size().x, 220);  // 4 x 30 + 36 = 156, raised to 220
    EXPECT_FLOAT_EQ(rect.Size().y, 72);
    // Eleven characters pass the limit of ten, so the wider margin applies. No frame runs before
    // the check: setText must refit within the call.
    wrap.setText("Backgrounds");  // 11 x 30 + 56
    EXPECT_FLOAT_EQ(rect.Size().x, 386);
    ScreensTest::KeyTexts texts;
    wrap.setText(texts, Packs::TextKeys::ButtonOk);  // "ButtonOk": 8 x 30 + 36
    EXPECT_EQ(text.GetText(), "ButtonOk");
    EXPECT_FLOAT_EQ(rect.Size().x, 276);
    wrap.setTextColor(Packs::Color::FromHex(0xFF0000));
    EXPECT_EQ(text.GetColor(), Packs::Color::FromHex(0xFF0000));
}

}  // namespace
