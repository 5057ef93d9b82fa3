// The level code screen: typed text and Return, the keyboard focus ring's buttons, Ctrl+V and the
// Paste button, and what a refused code leaves on the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui_kit/key_texts.h"
#include "../../ui_kit/ui_fixture.h"
#include "screens/modes/popup_level_code.h"
#include "ui_kit/text_field.h"

namespace {

using GameComponents::PopupLevelCode;

// Puts the code screen on a canvas with a scripted answer to each request and a clipboard that is
// a plain string. Tests drive it through queued input, as a player would.
struct CodeFixture : ScreensTest::CanvasFixture {
    ScreensTest::KeyTexts texts;
    std::vector<std::string> asked;  // every code Open asked for
    bool accept = false;
    std::string clipboard;
    PopupLevelCode* screen = nullptr;

    // Without a paste function the std::function stays empty, and that is how the screen is told
    // that there is no clipboard.
    explicit CodeFixture(bool withPaste = true) {
        Packs::Node& node = canvasNode->CreateChild("PopupLevelCode");
        node.AddComponent<Packs::RectTransform>().Stretch();
        std::function<std::string()> paste;
        // Reads the string when it is called, so a test can change the clipboard after the screen
        // is built.
        if (withPaste) paste = [this]() { return clipboard; };
        // Each request is recorded before it is answered, so refused codes are counted too. The
        // message is filled in only on a refusal.
        screen = &node.AddComponent<PopupLevelCode>(
            PopupLevelCode::Deps{texts,
                                 {},
                                 [this](const std::string& code, std::string& message) {
                                     asked.push_back(code);
                                     if (!accept) message = "refused " + code;
                                     return accept;
                                 },
                                 paste});
        Frames(1);
    }
    // Input is queued first and reaches the screen in the frame that follows, so each helper runs
    // one frame.
    void Type(const std::string& text) {
        engine.GetInput().QueueText(text);
        Frames(1);
    }
    void Key(const std::string& key) {
        engine.GetInput().QueueKey(key);
        Frames(1);
    }
    // Gives null both when the path is missing and when the node there has no button.
    Packs::Button* Button(const char* path) {
        Packs::Node* node = screen->GetNode().Find(path);
        return node ? node->GetComponent<Packs::Button>() : nullptr;
    }
};

TEST(PopupLevelCode, ReturnAsksOnceForTheTrimmedTextAndARefusalKeepsTextAndMessage) {
    CodeFixture f;
    f.Type("  S7-1K3Q ");
    f.Key("Return");
    // Trimming applies to the code that is sent; the field keeps the spaces as typed.
    ASSERT_EQ(f.asked, std::vector<std::string>{"S7-1K3Q"});
    EXPECT_TRUE(f.screen->Showing());
    EXPECT_EQ(f.screen->Message(), "refused S7-1K3Q") << "the answer's own message";
    EXPECT_EQ(f.screen->Field().GetText(), "  S7-1K3Q ");

    // The focus ring on Open presses it by the same Return: still one request.
    f.asked.clear();
    f.screen->OnFocusMoved(*f.screen->OpenButton());
    // Queued directly and not through Key, which would run a frame at once. This way the click and
    // the Return meet before a single frame has passed, and together they may make only one
    // request.
    f.engine.GetInput().QueueKey("Return");
    f.screen->OpenButton()->Click();
    f.Frames(1);
    EXPECT_EQ(f.asked.size(), 1u);
    // On another button Return is that button's: no request.
    f.asked.clear();
    f.screen->OnFocusMoved(*f.Button("Panel/Close"));
    f.Key("Return");
    EXPECT_TRUE(f.asked.empty());

    // An empty field asks for nothing and says so.
    f.screen->OnFocusMoved(*f.screen->OpenButton());
    f.screen->Field().SetText("");
    // Spaces alone are trimmed to nothing, so they count as an empty field and no request is made.
    f.Type("   ");
    f.Key("Return");
    EXPECT_TRUE(f.asked.empty());
    EXPECT_EQ(f.screen->Message(), "LevelCodeEmpty");

    // Accepted: the screen closes.
    f.accept = true;
    // SetText replaces what is there. Type would add to the spaces left from the step before.
    f.screen->Field().SetText("H9-0");
    f.Key("Return");
    EXPECT_EQ(f.asked, std::vector<std::string>{"H9-0"});
    EXPECT_FALSE(f.screen->Showing());
    EXPECT_EQ(f.screen->Message(), "");
}

TEST(PopupLevelCode, PasteReplacesTheTextAndAnEmptyClipboardSaysSo) {
    CodeFixture f;
    Packs::Node& placeholder = *f.screen->GetNode().Find("Panel/CodeField/Placeholder");
    EXPECT_TRUE(placeholder.ActiveSelf()) << "an empty field says what goes in it";
    f.Type("S7");
    EXPECT_FALSE(placeholder.ActiveSelf());
    // The pasted text is trimmed at both ends, keeps its lower case, and takes the place of the
    // typed "S7" instead of following it.
    f.clipboard = "\n h12-abc \n";
    f.Key("Ctrl+V");
    EXPECT_EQ(f.screen->Field().GetText(), "h12-abc");
    // A clipboard with only white space counts as empty once trimmed, so the field is left alone
    // and a message appears.
    f.clipboard = " \n";
    ASSERT_NE(f.screen->PasteButton(), nullptr);
    f.screen->PasteButton()->Click();
    EXPECT_EQ(f.screen->Field().GetText(), "h12-abc") << "nothing to paste keeps the text";
    EXPECT_EQ(f.screen->Message(), "LevelCodeClipboardEmpty");
    f.Type("d");
    EXPECT_EQ(f.screen->Message(), "") << "editing takes the message away";
    // Longer text than any code is cut, not taken whole.
    f.clipboard = std::string(100, '7');
    // One hundred characters are cut to kMaxLength, so a paste cannot get past the field's limit.
    f.Key("Ctrl+V");
    EXPECT_EQ(f.screen->Field().GetText().size(), PopupLevelCode::kMaxLength);
    EXPECT_TRUE(f.asked.empty()) << "pasting asks for nothing";

    CodeFixture without(false);
    EXPECT_EQ(without.screen->PasteButton(), nullptr) << "no clipboard, no Paste button";
    without.Type("S5-1");
    // With no paste function the shortcut must do nothing: the typed text stays, and the empty
    // function must not be called.
    without.Key("Ctrl+V");
    EXPECT_EQ(without.screen->Field().GetText(), "S5-1");
}

TEST(PopupLevelCode, ARefusalAfterClosingShowsTheCodeAndMessageAgain) {
    CodeFixture f;
    // Brings back a refusal that arrives from outside the screen's own request. Editing the field
    // clears the message, so the message has to be in place after the text is set.
    f.screen->ShowRefused("S7-ZZ", "No level");
    EXPECT_EQ(f.screen->Field().GetText(), "S7-ZZ");
    EXPECT_EQ(f.screen->Message(), "No level") << "setting the text does not wipe the message given with it";
}

}  // namespace
