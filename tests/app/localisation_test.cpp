/*
 * Checks the path a text takes to a label: the catalogue finds an entry by key, the entry picks a
 * language, a pattern fills its slots, and a component puts the result on screen. The table of
 * language codes and the stored language choice are covered as well. Errors are observed through
 * LogCapture, which has to be created before the call whose lines it should hold. Component tests
 * set the fields of a node first and attach it to the running scene afterwards, because the
 * components read those fields once they are live.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/color_text_format_view.h"
#include "app/current_language.h"
#include "app/current_language_object.h"
#include "app/languages_code.h"
#include "app/text_catalog.h"
#include "app/text_format_view.h"
#include "app/text_localize.h"
#include "app/text_pattern.h"
#include "app_fixture.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "engine/memory_prefs.h"
#include "engine/text.h"

namespace Packs {
namespace {

using AppTest::EngineFixture;

// ---- text entries and the catalogue ------------------------------------------------------------

TEST(TextCatalogTest, EntriesFallBackToTheDefaultLanguageThenTheFirstRecord) {
    std::string error;
    // The first two entries hold the same records and differ in default language alone, so a
    // different answer for English can come from the default and nothing else. The other two are
    // the short form, a bare string, and an entry with no records.
    auto catalog = TextCatalog::LoadText(R"({
        "NoEnglish": {"defaultLanguage": "English",
                      "data": [{"language": "Japanese", "text": "ja"}, {"language": "Vietnamese", "text": "vi"}]},
        "DefaultVi": {"defaultLanguage": "Vietnamese",
                      "data": [{"language": "Japanese", "text": "ja"}, {"language": "Vietnamese", "text": "vi"}]},
        "Plain": "Just English",
        "Empty": {"data": []}
    })",
                                         "texts", error);
    ASSERT_TRUE(catalog) << error;
    const TextLocalizeData* noEnglish = catalog->Find("NoEnglish");
    ASSERT_NE(noEnglish, nullptr);
    EXPECT_EQ(noEnglish->GetText(SystemLanguage::English), "ja");  // no English, default English: first
    EXPECT_EQ(noEnglish->GetText(SystemLanguage::Vietnamese), "vi");
    // English is missing here too, but the default, Vietnamese, has a record and so beats the
    // first one in the list.
    EXPECT_EQ(catalog->Find("DefaultVi")->GetText(SystemLanguage::English), "vi");
    // A bare string answers with its one text even when another language is asked for.
    EXPECT_EQ(catalog->Find("Plain")->GetText(SystemLanguage::Japanese), "Just English");
    // With no record left to fall back to, the answer is an empty string and loading still
    // succeeds.
    EXPECT_EQ(catalog->Find("Empty")->GetText(SystemLanguage::English), "");
}

// Each row pairs a bad input with a fragment the error must contain, and the fragment leads to the
// faulty spot: A.data[0].language for an unknown language, C.data[0] for a record without text.
// Row B shows that language names are case-sensitive. The last two inputs, an array and a text
// that breaks off, fail as a whole, so no key is named.
TEST(TextCatalogTest, MalformedEntriesAreRefusedNamingTheKey) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"A": {"data": [{"language": "Klingon", "text": "x"}]}})", "A.data[0].language"},
        {R"({"B": {"defaultLanguage": "english", "data": []}})", "B.defaultLanguage"},
        {R"({"C": {"data": [{"language": "English"}]}})", "C.data[0]"},
        {R"({"D": 12})", "D"},
        {R"({"E": {"text": "no data list"}})", "E"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"F": )", "not a JSON object"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a fragment can't be found in the message of an earlier
        // one.
        std::string error;
        EXPECT_FALSE(TextCatalog::LoadText(c.text, "texts.json", error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        // The source name passed to LoadText has to appear as well, to tell which file is at
        // fault.
        EXPECT_NE(error.find("texts.json"), std::string::npos) << error;
    }
}

TEST(TextCatalogTest, TheShippedCatalogueHoldsEveryKeyTheCodeNames) {
    std::string error;
    // The path starts from the source directory, so the test doesn't depend on the directory it is
    // run from.
    auto catalog = TextCatalog::LoadFile(std::string(PIPEWORK_SOURCE_DIR) + "/assets/text/texts.json", error);
    ASSERT_TRUE(catalog) << error;
    LogCapture log;
    EXPECT_EQ(catalog->CheckKeys(TextKeys::All), std::vector<std::string>{});
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    std::set<std::string_view> names;
    for (const TextKey& key : TextKeys::All) {
        // insert reports false in second when the name is already in the set, which is how a key
        // listed twice shows up.
        EXPECT_TRUE(names.insert(key.name).second) << "listed twice: " << key.name;
        EXPECT_FALSE(catalog->Text(key).empty()) << key.name;
    }
    // These two pin the exact wording, including the runs of three spaces, so an edit to either
    // text in the catalogue has to be repeated here.
    EXPECT_EQ(catalog->Text(TextKeys::NoHintsLeft), "No hints left");
    EXPECT_EQ(catalog->Text(TextKeys::MovesBestPairs), "Moves {0}   Best {1}   Pairs {2}");
}

TEST(TextCatalogTest, AMissingKeyIsReportedOnceAndReadsAsItsName) {
    TextCatalog catalog;
    catalog.Add("NoHintsLeft", TextLocalizeData("No hints left"));
    LogCapture log;
    const std::vector<std::string> missing = catalog.CheckKeys(TextKeys::All);
    // One key of the list was added above, so the rest are missing. Each of them gets one error
    // line, which the count below confirms.
    EXPECT_EQ(missing.size(), std::size(TextKeys::All) - 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing Text: EveryBoardDone"));
    const auto errors = log.Texts(LogLevel::Error).size();
    EXPECT_EQ(errors, missing.size());
    EXPECT_EQ(catalog.Text(TextKeys::EveryBoardDone), "EveryBoardDone");  // visible, not blank
    catalog.CheckKeys(TextKeys::All);
    // The count covers both calls since it was taken: neither reading a missing text nor a second
    // CheckKeys adds a line for a key already reported.
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), errors);  // already reported
    EXPECT_EQ(catalog.Text(TextKeys::NoHintsLeft), "No hints left");

    // This catalogue never runs CheckKeys, so it shows that Text alone reports a missing key, and
    // does so once over two reads.
    TextCatalog other;
    LogCapture log2;
    EXPECT_EQ(other.Text(TextKeys::ButtonUndo), "ButtonUndo");
    EXPECT_EQ(other.Text(TextKeys::ButtonUndo), "ButtonUndo");
    EXPECT_EQ(log2.Texts(LogLevel::Error), std::vector<std::string>{"Missing Text: ButtonUndo"});
}

// ---- language codes ----------------------------------------------------------------------------

TEST(LanguagesCodeTest, StoreHoldsTheIsoCodesInOrder) {
    // Adjacent literals are joined into one, so each piece except the last ends in a space.
    // Without it, co and cr would be read as the single code cocr.
    const char* expected =
        "ab aa af ak sq am ar an hy as av ae ay az bm ba eu be bn bh bi bs br bg my ca ch ce ny zh cv kw co "
        "cr "
        "hr cs da dv nl en eo et ee fo fj fi fr ff gl ka de el gn gu ht ha he hz hi ho hu ia id ie ga ig ik "
        "io "
        "is it iu ja jv kl kn kr ks kk km ki rw ky kv kg ko ku kj la lb lg li ln lo lt lu lv gv mk mg ms ml "
        "mt "
        "mi mr mh mn na nv nb nd ne ng nn no ii nr oc oj cu om or os pa pi fa pl ps pt qu rm rn ro ru sa sc "
        "sd "
        "se sm sg sr gd sn si sk sl so st es su sw ss sv ta te tg th ti bo tk tl tn to tr ts tt tw ty ug uk "
        "ur "
        "uz ve vi vo wa cy wo fy xh yi yo za";
    std::istringstream in(expected);
    std::vector<std::string> codes;
    for (std::string code; in >> code;) codes.push_back(code);
    // Pins the length of the list above, so a dropped code or a lost space fails here instead of
    // as a long run of mismatched rows.
    ASSERT_EQ(codes.size(), 182u);
    const auto& store = LanguagesCode::Store();
    // Comparing by index checks the order as well as the content; GetCode takes the first match,
    // so moving a row could change its answer.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(store[i].first, codes[i]) << "row " << i;
        EXPECT_FALSE(store[i].second.empty()) << codes[i];
    }
    // An unknown code gives an empty string, which then fails the comparison with the expected
    // name.
    auto name = [&](std::string_view code) {
        for (const auto& [c, n] : store)
            if (c == code) return std::string(n);
        return std::string();
    };
    EXPECT_EQ(name("en"), "English");
    EXPECT_EQ(name("el"), "Greek, Modern");
    EXPECT_EQ(name("es"), "Spanish; Castilian");
    EXPECT_EQ(name("nb"), "Norwegian Bokm\u00e5l");
    EXPECT_EQ(name("nn"), "Norwegian Nynorsk");
    EXPECT_EQ(name("no"), "Norwegian");
    // The row says "Slovene", not "Slovenian", which is why SystemLanguage::Slovenian finds no
    // code in the next test.
    EXPECT_EQ(name("sl"), "Slovene");
}

TEST(LanguagesCodeTest, GetCodeTakesTheFirstRowNamingTheLanguageElseEnglishWithAnError) {
    struct Case {
        SystemLanguage language;
        const char* code;
        bool error;
    };
    // Norwegian shows what the first match means: the nb row, "Norwegian Bokmål", comes before the
    // no row, "Norwegian", and wins although its name is longer than the one sought. Greek matches
    // "Greek, Modern" in the same way. The last three languages have no matching row, so they get
    // "en" along with an error.
    const Case cases[] = {
        {SystemLanguage::English, "en", false},    {SystemLanguage::Japanese, "ja", false},
        {SystemLanguage::Vietnamese, "vi", false}, {SystemLanguage::Chinese, "zh", false},
        {SystemLanguage::Norwegian, "nb", false},  {SystemLanguage::Greek, "el", false},
        {SystemLanguage::Spanish, "es", false},    {SystemLanguage::Catalan, "ca", false},
        {SystemLanguage::Hebrew, "he", false},     {SystemLanguage::Slovak, "sk", false},
        {SystemLanguage::Slovenian, "en", true},   {SystemLanguage::ChineseSimplified, "en", true},
        {SystemLanguage::Unknown, "en", true},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the error of one language from counting against the
        // next.
        LogCapture log;
        EXPECT_EQ(LanguagesCode::GetCode(c.language), c.code) << ToString(c.language);
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        if (c.error) {
            // The whole line is compared, so the two spaces after "Of" are part of the expected
            // message.
            EXPECT_EQ(errors, std::vector<std::string>{"Cannot Find Language Code Of  " +
                                                       std::string(ToString(c.language))});
        } else {
            EXPECT_TRUE(errors.empty()) << ToString(c.language);
        }
    }
}

// ---- the selected language ---------------------------------------------------------------------

TEST(CurrentLanguageTest, FixedToEnglishButStoresAndAnnouncesChanges) {
    MemoryPrefs prefs;
    // The stored language is Japanese and the device language Vietnamese, so an answer of English
    // can come from neither of them.
    prefs.SetString("CurrentLanguage", "Japanese");
    CurrentLanguage language(prefs, SystemLanguage::Vietnamese);
    CurrentLanguageObject object(language);
    EXPECT_EQ(language.SelectedLanguage(), SystemLanguage::English);

    std::vector<SystemLanguage> raised;
    auto sub = language.OnChangedLanguage.Scoped([&](SystemLanguage l) { raised.push_back(l); });
    object.SetVietnamese();
    EXPECT_EQ(prefs.GetString("CurrentLanguage"), "Vietnamese");
    object.SetJapanese();
    EXPECT_EQ(prefs.GetString("CurrentLanguage"), "Japanese");
    // Both changes are announced in order with the newly set language, although reading the
    // selection back still gives English.
    EXPECT_EQ(raised, (std::vector<SystemLanguage>{SystemLanguage::Vietnamese, SystemLanguage::Japanese}));
    EXPECT_EQ(object.GetSelectedLanguage(), SystemLanguage::English);
}

TEST(CurrentLanguageTest, WithMoreLanguagesReadsTheStoredNameElseTheDeviceLanguage) {
    MemoryPrefs prefs;
    CurrentLanguage language(prefs, SystemLanguage::Vietnamese);
    // English-only is on by default; with it on, neither the stored nor the device language would
    // show.
    language.isOnlyUseEnglishLanguage = false;
    EXPECT_EQ(language.SelectedLanguage(), SystemLanguage::Vietnamese);  // nothing stored
    EXPECT_FALSE(prefs.HasKey("CurrentLanguage"));                       // reading stores nothing
    language.SetSelectedLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(language.SelectedLanguage(), SystemLanguage::Japanese);
    prefs.SetString("CurrentLanguage", "japanese");  // not a member name
    // The stored name is read again on this call, so a value written straight to prefs takes
    // effect. As it isn't recognised, the device language is used, not the Japanese set earlier.
    EXPECT_EQ(language.SelectedLanguage(), SystemLanguage::Vietnamese);
}

// ---- patterns and numbers ----------------------------------------------------------------------

TEST(TextPatternTest, SlotsAreFilledByIndexAndOthersKept) {
    struct Case {
        const char* pattern;
        std::vector<std::string> inputs;
        const char* expected;
    };
    // Slots may repeat or come out of order, and surplus inputs are dropped. A slot without an
    // input stays as written, and so do a name in braces, empty braces and a brace that is never
    // closed. {10} is read as index ten and takes the eleventh input, not as slot 1 followed by a
    // 0.
    const Case cases[] = {
        {"Level {0}/{1}", {"3", "20"}, "Level 3/20"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"Only {0}", {"x", "unused"}, "Only x"},
        {"No input for {1}", {"x"}, "No input for {1}"},
        {"{0}", {"{1}"}, "{1}"},  // an input is never filled again
        {"{01} {x} {} {0", {"a"}, "{01} {x} {} {0"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"Plain", {}, "Plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextPattern::Fill(c.pattern, c.inputs), c.expected) << c.pattern;
}

TEST(TextPatternTest, DoublesShowAtMostOneDecimal) {
    struct Case {
        double value;
        const char* expected;
    };
    // Halves round away from zero: -1.25 is exact in binary, so rounding half to even would give
    // -1.2 where -1.3 is expected. A zero decimal is dropped, as 2.04 becomes "2", and a value
    // that rounds to zero loses its sign, as -0.04 becomes "0".
    const Case cases[] = {{2.5, "2.5"}, {3, "3"},       {2.46, "2.5"},
                          {2.04, "2"},  {0.05, "0.1"},  {-1.25, "-1.3"},
                          {-0.04, "0"}, {-0.5, "-0.5"}, {1234567.89, "1234567.9"},
                          {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(TextPattern::FormatDouble(c.value), c.expected) << c.value;
}

// ---- label components --------------------------------------------------------------------------

struct LabelFixture : EngineFixture {
    // The base is complete before this member is built, so platform.prefs already exists when it
    // is passed in.
    CurrentLanguage language{platform.prefs};
    TextLocalizeData text;
    LabelFixture() { text.data = {{SystemLanguage::English, "Undo"}, {SystemLanguage::Japanese, "ja-undo"}}; }
};

TEST(TextLocalizeTest, ShowsTheTextWhenEnabledAndFollowsLanguageChangesOnlyWhileEnabled) {
    LabelFixture f;
    // While English-only is on, the change to Japanese below would have no visible effect.
    f.language.isOnlyUseEnglishLanguage = false;
    f.language.SetSelectedLanguage(SystemLanguage::English);
    auto node = std::make_unique<Node>("Label");
    auto& loc = node->AddComponent<TextLocalize>(f.language);
    loc.data = &f.text;
    loc.upperCaseText = true;
    std::vector<std::string> shown;
    // Added before the node is attached, because attaching enables the component and triggers the
    // first text.
    loc.actionSetText.Add([&](const std::string& s) { shown.push_back(s); });
    Node& live = f.Attach(std::move(node));
    EXPECT_EQ(shown, std::vector<std::string>{"UNDO"});

    f.language.SetSelectedLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(shown.back(), "JA-UNDO");
    live.SetActive(false);
    f.language.SetSelectedLanguage(SystemLanguage::English);
    // The two are "UNDO" on attaching and "JA-UNDO" on the change; the switch back to English came
    // while the node was inactive.
    EXPECT_EQ(shown.size(), 2u);  // not listening while disabled
    live.SetActive(true);
    // Enabling looks the text up afresh, so the change missed while inactive is caught up on.
    EXPECT_EQ(shown.back(), "UNDO");
}

TEST(TextLocalizeTest, WithoutDataLogsTextNullAndKeepsTheLabel) {
    LabelFixture f;
    auto node = std::make_unique<Node>("HintLabel");
    auto& loc = node->AddComponent<TextLocalize>(f.language);
    int calls = 0;
    loc.actionSetText.Add([&](const std::string&) { ++calls; });
    LogCapture log;
    // data is still null at this point, so enabling the component logs an error and never calls
    // the listener. A label fed by that action would keep its old text.
    f.Attach(std::move(node));
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
    // test.
    EXPECT_EQ(log.Texts(LogLevel::Error)[0].rfind("TEXT_NULL: ", 0), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HintLabel"));
}

TEST(TextFormatViewTest, FillsTheLocalisedPatternOnTheLabel) {
    LabelFixture f;
    TextLocalizeData pattern("Score {0}");
    auto node = std::make_unique<Node>("Score");
    auto& label = node->AddComponent<Text>("old");
    auto& view = node->AddComponent<TextFormatView>(f.language);
    view.format = &pattern;
    view.textView = &label;
    // Moving the unique_ptr passes on ownership without moving the node itself, so label and view
    // remain valid references.
    f.Attach(std::move(node));

    view.SetDouble(2.5);
    EXPECT_EQ(label.GetText(), "Score 2.5");
    view.SetDouble(3);
    EXPECT_EQ(label.GetText(), "Score 3");
    // The earlier "2.5" is gone: the list holds the inputs of the latest call and doesn't build
    // up.
    EXPECT_EQ(view.lastInputs_, std::vector<std::string>{"3"});
    view.SetInt(-42);
    EXPECT_EQ(label.GetText(), "Score -42");
    view.SetAString("{0}");
    // An input that looks like a slot is shown as it is and not filled a second time.
    EXPECT_EQ(label.GetText(), "Score {0}");
    // This call bypasses the pattern: "Score" disappears, the first string is shown with its
    // braces untouched and the second is ignored. An empty list, as in the next call, leaves the
    // label alone.
    view.SetFirstString({"raw {0}", "ignored"});
    EXPECT_EQ(label.GetText(), "raw {0}");
    view.SetFirstString({});
    EXPECT_EQ(label.GetText(), "raw {0}");

    // Without a format the label keeps its last text and the call logs an error.
    view.format = nullptr;
    LogCapture log;
    view.SetInt(1);
    EXPECT_EQ(label.GetText(), "raw {0}");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TEXT_NULL: "));
}

TEST(ColorTextFormatViewTest, ColoursEachLetterInTurnKeepingUpToThreeSpaces) {
    const std::vector<Color> two = {Color(1, 0, 0), Color(0, 1, 0)};
    const std::string red = "<color=#FF0000>", green = "<color=#00FF00>", end = "</color>";
    // Spaces pass through without a tag and use up no colour: C is the third letter, so with two
    // colours it is red again.
    EXPECT_EQ(ColorTextFormatView::ColorText("AB  C", two, false),
              red + "A" + end + green + "B" + end + "  " + red + "C" + end);
    // Leading and trailing spaces are dropped, and the five between A and B are cut to three.
    EXPECT_EQ(ColorTextFormatView::ColorText("  A     B ", two, false),
              red + "A" + end + "   " + green + "B" + end);
    // Each accented letter is two bytes in UTF-8 but gets one tag; colouring byte by byte would
    // split the character.
    EXPECT_EQ(ColorTextFormatView::ColorText("\u00e9t\u00e9", {Color(0, 0, 1)}, false),
              "<color=#0000FF>\u00e9</color><color=#0000FF>t</color><color=#0000FF>\u00e9</color>");
    // Components are clamped to the range 0 to 1, so 1.5 gives FF and -0.2 gives 00. Then 0.5 *
    // 255 = 127.5 is cut to 127, which is 7F, not rounded up to 80.
    EXPECT_EQ(ColorTextFormatView::ColorText("x", {Color(1.5f, -0.2f, 0.5f)}, false),
              "<color=#FF007F>x</color>");
    EXPECT_EQ(ColorTextFormatView::ColorText("   ", two, false), "");
    // With no colours to use, the text comes back unchanged, outer spaces included.
    EXPECT_EQ(ColorTextFormatView::ColorText(" ab c ", {}, false), " ab c ");
    // Passing true upper-cases the text and returns it without tags, even though colours were
    // given; the outer spaces stay as well.
    EXPECT_EQ(ColorTextFormatView::ColorText(" ab c ", two, true), " AB C ");
}

TEST(ColorTextFormatViewTest, ShowsItsLocalisedTextColouredAtStartAndAppendsPlainText) {
    LabelFixture f;
    TextLocalizeData title("Hi");
    auto node = std::make_unique<Node>("Title");
    auto& label = node->AddComponent<Text>();
    auto& view = node->AddComponent<ColorTextFormatView>(f.language);
    view.colors = {Color(1, 1, 1)};
    view.textLocalize = &title;
    view.textView = &label;
    f.Attach(std::move(node));
    // The component fills the label at start, so a frame is run before the label is checked.
    f.Frames(1);
    EXPECT_EQ(label.GetText(), "<color=#FFFFFF>H</color><color=#FFFFFF>i</color>");
    // Just the first argument is coloured. The second is appended without tags and keeps its
    // leading space.
    view.setText("A", " 12");
    EXPECT_EQ(label.GetText(), "<color=#FFFFFF>A</color> 12");
}

}  // namespace
}  // namespace Packs
