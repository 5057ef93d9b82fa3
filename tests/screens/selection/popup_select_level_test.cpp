// The level screen on the null platform: for square and hexagonal packs, opened fresh or after
// another pack's screen (whose pages stay pooled), the header, the page on screen and the level a
// button opens agree on every board, stepping with the arrows both ways.

#include "screens/selection/popup_select_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../ui_kit/ui_fixture.h"
#include "core/i_text_source.h"
#include "engine/button.h"
#include "engine/rect_transform.h"
#include "game_view/game_view_instance.h"
#include "modes_fixture.h"
#include "session_fixtures.h"

using namespace GameComponents;

namespace {

class BoardTexts : public Packs::ITextSource {
  public:
    std::string Text(Packs::TextKey key) const override {
        if (std::string(key.name) == Packs::TextKeys::BoardOfBoards.name) return "Board {0} of {1}";
        return std::string(key.name);
    }
};

// A pack's level text with every level's cells of one shape (cellType 1: hexagons).
std::string LevelTextWithCells(const std::string& pack, const std::vector<ModesTests::BoardLayout>& boards) {
    std::string text = "[";
    for (const auto& b : boards)
        for (int n = 0; n < b.count; ++n) {
            if (text.size() > 1) text += ",";
            text += R"({"id":")" + ModesTests::LevelId(pack, b.idPage, n) + R"(","row":)" +
                    std::to_string(b.size) + R"(,"col":)" + std::to_string(b.size) + R"(,"idP":)" +
                    std::to_string(b.idPage) + R"(,"cls":[{"cT":)" + std::to_string(b.cellType) + "}]}";
        }
    return text + "]";
}

struct LevelScreen : ScreensTest::CanvasFixture {
    BoardTexts texts;
    ModesTests::Results results;
    ModesTests::PackSet packs;
    GameViewInstance session;
    GameViewTests::RecordingGameView board;
    Packs::UiStyle style;
    PopupSelectLevel* screen = nullptr;
    std::map<std::string, std::vector<ModesTests::BoardLayout>> packBoards;

    LevelScreen() {
        session.RegisterGameView(&board);
        session.levelScoreStore = &results.scores;
        Packs::Node& node = canvasNode->CreateChild("Levels");
        node.AddComponent<Packs::RectTransform>().Stretch();
        screen = &node.AddComponent<PopupSelectLevel>(
            PopupSelectLevel::Deps{session, results.scores, texts, style, LevelButtonColor{}});
        node.SetActive(false);
        // Classic-like: five square boards of 5x5 to 9x9; hexagons: four and three boards.
        Add(1, "classic", {{0, 5, 12}, {1, 6, 12}, {2, 7, 12}, {3, 8, 12}, {4, 9, 12}});
        Add(2, "hex1", {{0, 5, 10, 1}, {1, 6, 10, 1}, {2, 7, 10, 1}, {3, 8, 10, 1}});
        Add(3, "hex2", {{0, 6, 8, 1}, {1, 7, 8, 1}, {2, 8, 8, 1}});
        Add(4, "single", {{0, 4, 6}});
        Frames(1);
    }
    void Add(int id, const std::string& name, std::vector<ModesTests::BoardLayout> boards) {
        packs.Add(id, name, boards);
        packs.texts.back().second = LevelTextWithCells(name, boards);
        packBoards[name] = std::move(boards);
    }
    LevelDataObject& Pack(const std::string& name) {
        for (const auto& p : packs.packs)
            if (p->addressableTextAsset() == name + ".json") return *p;
        throw std::runtime_error("no pack " + name);
    }
    void OpenScreen(const std::string& name) {
        screen->Open(Pack(name), Packs::Color::White());
        packs.ServeAll();
        Run(0.5);
    }
    void Press(const char* name) {
        Packs::Node* node = screen->GetNode().Find(std::string("Panel/") + name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<Packs::Button>()->Click();
        Run(0.5);
    }
    // One step to the next (+1) or previous (-1) board: by the arrow buttons, by moving the keyboard
    // focus onto a button of that board, or by a swipe of six tenths of a page that is let go.
    void Step(const std::string& way, int direction) {
        if (way == "buttons") {
            Press(direction > 0 ? "NextPage" : "PreviousPage");
            return;
        }
        if (way == "keys") {
            const std::vector<PageView*> pages = screen->Pages();
            const int to =
                std::clamp(screen->LastPageIndex() + direction, 0, static_cast<int>(pages.size()) - 1);
            screen->OnFocusMoved(*pages[static_cast<std::size_t>(to)]->Buttons().front()->GetButton());
            Run(0.5);
            return;
        }
        auto* content = screen->GetNode().Find("Panel/Pages/Content")->GetComponent<Packs::RectTransform>();
        const float page =
            screen->GetNode().Find("Panel/Pages")->GetComponent<Packs::RectTransform>()->Size().x;
        content->SetAnchoredPosition(content->AnchoredPosition() -
                                     Packs::Vector2{0.6f * page * static_cast<float>(direction), 0});
        screen->Snap()->velocity = {};
        screen->Snap()->DetectAndSnap();
        Run(0.5);
    }
    // The active page whose centre sits on the viewport's centre, or -1.
    int PageOnScreen() const {
        const Packs::Node* viewport = screen->GetNode().Find("Panel/Pages");
        const Packs::Vector2 centre = viewport->GetComponent<Packs::RectTransform>()->WorldRect().Center();
        const std::vector<PageView*> pages = screen->Pages();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Packs::Vector2 at =
                pages[i]->GetNode().GetComponent<Packs::RectTransform>()->WorldRect().Center();
            if (std::abs(at.x - centre.x) < 1.0f && std::abs(at.y - centre.y) < 1.0f)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Header, page on screen, its levels and the level its last button opens, for board `index`.
    void ExpectBoard(const std::string& name, int index) {
        const std::vector<ModesTests::BoardLayout>& boards = packBoards[name];
        const ModesTests::BoardLayout& want = boards[static_cast<std::size_t>(index)];
        SCOPED_TRACE(name + " board " + std::to_string(index + 1));
        EXPECT_EQ(screen->PageCountText(),
                  "Board " + std::to_string(index + 1) + " of " + std::to_string(boards.size()));
        EXPECT_EQ(screen->LastPageIndex(), index);
        const std::vector<PageView*> pages = screen->Pages();
        ASSERT_EQ(pages.size(), boards.size());
        ASSERT_EQ(PageOnScreen(), index) << "the page on screen is the one the header names";
        const PageView& page = *pages[static_cast<std::size_t>(index)];
        EXPECT_EQ(page.TitleText().GetText(), session.TitleGroupLevels(page.CurrentLevels()));
        const std::vector<LevelButton*> buttons = page.Buttons();
        ASSERT_EQ(buttons.size(), static_cast<std::size_t>(want.count));
        LevelButton& last = *buttons.back();
        EXPECT_EQ(last.HexaView->ActiveSelf(), want.cellType == 1);
        EXPECT_EQ(last.levelTexts.front()->GetText(), std::to_string(want.count));
        last.TriggerClick();
        ASSERT_FALSE(board.opened.empty());
        EXPECT_EQ(board.opened.back(), ModesTests::LevelId(name, want.idPage, want.count - 1));
        EXPECT_EQ(session.CurrentBoardPage(), want.idPage);
        // The level closed the screen: open it again on the same board for the next step.
        screen->Open(Pack(name), Packs::Color::White());
        packs.ServeAll();
        Run(0.5);
        screen->ShowPage(index, false);
        Run(0.1);
    }
};

TEST(LevelScreenTest, HeaderPageAndLevelsAgreeOnEveryBoardOfEveryPackFromEveryWayIn) {
    struct Case {
        std::vector<const char*> before;  // packs whose screens were shown first, each left on its last board
        const char* pack;
    };
    const Case cases[] = {
        {{}, "classic"},
        {{}, "hex1"},
        {{"classic"}, "hex1"},
        {{"classic"}, "hex2"},
        {{"classic", "hex1"}, "hex2"},
        {{"hex2"}, "classic"},
        {{"classic"}, "single"},
        {{"single", "hex1"}, "classic"},
    };
    for (const char* way : {"buttons", "keys", "swipe"}) {
        for (const Case& c : cases) {
            std::string trace = std::string(way) + ": ";
            for (const char* b : c.before) trace += std::string(b) + " > ";
            SCOPED_TRACE(trace + c.pack);
            LevelScreen fixture;
            for (const char* before : c.before) {
                fixture.OpenScreen(before);
                for (std::size_t i = 1; i < fixture.packBoards[before].size(); ++i) fixture.Step(way, 1);
                fixture.screen->Close();
                fixture.Run(0.5);
            }
            fixture.OpenScreen(c.pack);
            const int count = static_cast<int>(fixture.packBoards[c.pack].size());
            fixture.ExpectBoard(c.pack, 0);
            for (int i = 1; i < count; ++i) {
                fixture.Step(way, 1);
                fixture.ExpectBoard(c.pack, i);
            }
            fixture.Step(way, 1);
            fixture.ExpectBoard(c.pack, count - 1);  // stays on the last
            for (int i = count - 2; i >= 0; --i) {
                fixture.Step(way, -1);
                fixture.ExpectBoard(c.pack, i);
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
