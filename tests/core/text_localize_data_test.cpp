/*
 * Checks which entry a localised text returns for a requested language, and how language values
 * convert to and from their names. The lookups run on small hand-built lists whose order matters,
 * because duplicates and the last fallback are settled by position.
 */
#include "core/text_localize_data.h"

#include <gtest/gtest.h>

using namespace Packs;

TEST(TextLocalizeDataTest, LookupFallsBackToTheDefaultLanguageThenTheFirstEntry) {
    TextLocalizeData text;
    text.data = {{SystemLanguage::Japanese, "ja"},
                 {SystemLanguage::Vietnamese, "vi"},
                 {SystemLanguage::English, "en"}};
    EXPECT_EQ(text.GetText(SystemLanguage::Vietnamese), "vi");
    EXPECT_EQ(text.GetText(SystemLanguage::French), "en");  // default language English
    EXPECT_EQ(text.GetText(), "en");

    // French is still absent, so only the new default can turn the answer from "en" into "vi".
    text.defaultLanguage = SystemLanguage::Vietnamese;
    EXPECT_EQ(text.GetText(SystemLanguage::French), "vi");

    // No English entry and English as default: the first entry.
    TextLocalizeData noEnglish;
    noEnglish.data = {{SystemLanguage::Japanese, "ja"}, {SystemLanguage::Vietnamese, "vi"}};
    EXPECT_EQ(noEnglish.GetText(), "ja");

    // Duplicates: the first entry of a language wins.
    TextLocalizeData twice;
    twice.data = {{SystemLanguage::English, "one"}, {SystemLanguage::English, "two"}};
    EXPECT_EQ(twice.GetText(), "one");

    // With no entries there is no first one to fall back to, and the result is an empty string.
    EXPECT_EQ(TextLocalizeData().GetText(), "");
}

TEST(TextLocalizeDataTest, LanguageNames) {
    // Pinned numbers: inserting or reordering enumerators so that these shift fails here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Vietnamese), 39);
    EXPECT_EQ(ToString(SystemLanguage::Vietnamese), "Vietnamese");
    EXPECT_EQ(ParseSystemLanguage("Japanese"), SystemLanguage::Japanese);
    EXPECT_EQ(ParseSystemLanguage("Unknown"), SystemLanguage::Unknown);
    // Parsing is case sensitive. An unmatched name gives no value, which differs from the text
    // "Unknown", a name that parses to an enumerator.
    EXPECT_FALSE(ParseSystemLanguage("english").has_value());
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(99)), "Unknown");
}
