#include "ui_kit/lazy_load_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/log.h"
#include "engine/rect_mask.h"
#include "ui_fixture.h"
#include "ui_kit/obj_pooler.h"
#include "ui_kit/vertical_grid_view_config.h"

namespace {

using Packs::LazyLoadView;
using Packs::LogLevel;
using Packs::Node;
using Packs::ObjPoolerStatus;
using Packs::RectTransform;
using Packs::Vector2;
using Packs::VerticalGridViewConfig;
using ScreensTest::CanvasFixture;

class Row : public Packs::Cloneable<Row, Packs::ObjPooler> {
  public:
    int index = -1;
};
class OtherRow : public Packs::Cloneable<OtherRow, Packs::ObjPooler> {};

// A list viewport of `viewSize` canvas units at the canvas centre; the content's top-left corner at
// the viewport's top-left; a hidden row template of `rowSize` with its pivot at its top-left.
struct ListScene : CanvasFixture {
    VerticalGridViewConfig grid;
    LazyLoadView* list = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    Row* templ = nullptr;
    std::vector<int> setupCalls;

    explicit ListScene(Vector2 viewSize = {600, 1000}, Vector2 rowSize = {600, 100}, int columns = 1) {
        grid.columnCount = columns;
        grid.spacing = rowSize;
        auto made = std::make_unique<Node>("List");
        viewport = &ScreensTest::AddRect(*made, {.size = viewSize});
        made->AddComponent<Packs::RectMask>();
        content = &ScreensTest::MakeRect(
            *made, "Content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = viewSize});
        Node& templNode = content->GetNode().CreateChild("RowTemplate");
        ScreensTest::AddRect(templNode, {.pivot = {0, 1}, .size = rowSize});
        templ = &templNode.AddComponent<Row>();
        templNode.SetActive(false);
        list = &made->AddComponent<LazyLoadView>(LazyLoadView::Deps{*viewport, *content});
        list->listViewConfig.SetTarget(&grid);
        list->itemTemplate.SetTarget(static_cast<Packs::ObjPooler*>(templ));
        canvasNode->AddChild(std::move(made));
    }

    void Setup(int count) {
        list->Setup<Row>(count, [this](int i, Row& row) {
            row.index = i;
            setupCalls.push_back(i);
            row.Active();
        });
        Frames(1);  // the list fills at the end of the frame
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& [i, item] : list->ShowingItems()) out.push_back(i);
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    std::size_t RowsMade() const { return content->GetNode().ChildCount() - 1; }  // less the template
};

TEST(LazyLoadViewTest, SetupSizesTheContentAndShowsOnlyRowsInView) {
    ListScene s;
    s.Setup(1000);
    EXPECT_EQ(s.content->Size(), (Vector2{600, 100000}));
    EXPECT_EQ(s.content->AnchorMin(), (Vector2{0, 1}));
    // Row 10 only touches the viewport's bottom edge: not visible.
    EXPECT_EQ(s.Shown(), ListScene::Range(0, 9));
    EXPECT_EQ(s.setupCalls, ListScene::Range(0, 9));
    EXPECT_EQ(s.RowsMade(), 10u);
    for (const auto& [i, item] : s.list->ShowingItems()) {
        auto& row = dynamic_cast<Row&>(*item);
        EXPECT_EQ(row.index, i);
        EXPECT_EQ(row.PoolerStatus(), ObjPoolerStatus::Active);
        const auto* rect = row.GetNode().GetComponent<RectTransform>();
        EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, -100.0f * static_cast<float>(i)}));
        EXPECT_EQ(rect->Size(), (Vector2{600, 100}));
    }
    EXPECT_FALSE(s.templ->GetNode().ActiveSelf());
}

TEST(LazyLoadViewTest, ScrollingRecyclesRowsThatLeftTheView) {
    ListScene s;
    s.Setup(1000);
    s.setupCalls.clear();
    s.content->SetAnchoredPosition({0, 250});  // scrolled up by two and a half rows
    s.list->TriggerUpdateView();
    EXPECT_EQ(s.Shown(), ListScene::Range(2, 12));
    EXPECT_EQ(s.setupCalls, ListScene::Range(10, 12));
    // Rows 0 and 1 went back to the pool and came out again as 10 and 11: one new row only.
    EXPECT_EQ(s.RowsMade(), 11u);
    // Far down the list, and back to the top.
    s.content->SetAnchoredPosition({0, 50000});
    s.list->TriggerUpdateView();
    EXPECT_EQ(s.Shown(), ListScene::Range(500, 509));
    s.content->SetAnchoredPosition({0, 0});
    s.list->TriggerUpdateView();
    EXPECT_EQ(s.Shown(), ListScene::Range(0, 9));
    EXPECT_LE(s.RowsMade(), 21u);
}

TEST(LazyLoadViewTest, GridRowsAndShortLists) {
    ListScene s({600, 1000}, {200, 100}, 3);
    s.Setup(10);
    EXPECT_EQ(s.content->Size(), (Vector2{600, 400}));
    EXPECT_EQ(s.Shown(), ListScene::Range(0, 9));
    const auto* fifth = s.list->ShowingItems().at(4)->GameObject().GetComponent<RectTransform>();
    EXPECT_EQ(fifth->AnchoredPosition(), (Vector2{200, -100}));
}

TEST(LazyLoadViewTest, RowsOutsideTheWindowAreNotShown) {
    // A viewport taller than the 1920-unit canvas: only rows the window shows come alive.
    ListScene s({600, 4000});
    s.Setup(100);
    EXPECT_EQ(s.Shown(), ListScene::Range(10, 29));
}

TEST(LazyLoadViewTest, SetupAgainReleasesTheEarlierRows) {
    ListScene s;
    s.Setup(1000);
    s.Setup(3);
    EXPECT_EQ(s.Shown(), ListScene::Range(0, 2));
    int active = 0;
    for (std::size_t i = 0; i < s.content->GetNode().ChildCount(); ++i) {
        if (s.content->GetNode().Child(i).ActiveSelf()) ++active;
    }
    EXPECT_EQ(active, 3);
}

TEST(LazyLoadViewTest, WrongItemTypeAndNothingInViewAreLogged) {
    ListScene s;
    s.list->Setup<OtherRow>(5, [](int, OtherRow& row) { row.Active(); });
    s.Frames(1);
    EXPECT_TRUE(s.quiet.Contains(LogLevel::Error, "Wrong Cast!"));
    for (const auto& [i, item] : s.list->ShowingItems()) {
        EXPECT_EQ(item->PoolerStatus(), ObjPoolerStatus::DontKnow) << "row " << i << " stays unset";
    }
    ListScene far;
    far.Setup(5);
    far.content->SetAnchoredPosition({0, 100000});
    far.list->TriggerUpdateView();
    EXPECT_TRUE(far.Shown().empty());
    EXPECT_TRUE(far.quiet.Contains(LogLevel::Error, "Cannot Find An Item Need Show"));
}

}  // namespace
