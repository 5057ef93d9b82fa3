/*
 * Checks the arithmetic of a vertical grid: where an item goes by its index, and how large the
 * content is for a number of items. All tests start from one three-column config whose paddings
 * and spacings differ, so mixing up a side or an axis changes a result. Each works on its own copy
 * and may change the column count there.
 */
#include "ui_kit/vertical_grid_view_config.h"

#include <gtest/gtest.h>

namespace {

using Packs::Vector2;
using Packs::VerticalGridViewConfig;

VerticalGridViewConfig ThreeColumns() {
    VerticalGridViewConfig config;
    config.columnCount = 3;
    config.spacing = {100, 120};
    config.paddingLeft = 10;
    config.paddingTop = 20;
    config.paddingRight = 7;
    config.paddingBottom = 5;
    return config;
}

TEST(VerticalGridViewConfigTest, PlacesItemsRowByRowFromTopLeft) {
    const VerticalGridViewConfig config = ThreeColumns();
    struct Case {
        int index;
        Vector2 expected;
    };
    const Case cases[] = {
        {0, {10, -20}}, {1, {110, -20}}, {2, {210, -20}}, {3, {10, -140}}, {4, {110, -140}}, {8, {210, -260}},
    };
    for (const Case& c : cases) {
        // Item 8 is in column 8 % 3 = 2 and row 8 / 3 = 2: x = 10 + 2 x 100 and y = -(20 + 2 x
        // 120), negative because rows go down.
        EXPECT_EQ(config.GetAnchoredPosition(c.index), c.expected) << "item " << c.index;
    }
}

TEST(VerticalGridViewConfigTest, ContentSizeCountsStartedRows) {
    struct Case {
        int columns;
        int items;
        float height;  // paddings 20 + 5 plus rows × 120
    };
    const Case cases[] = {
        {3, 7, 25 + 360},                    // 3 rows, the last one holding a single item
        {3, 6, 25 + 240},                    // exactly two full rows
        {3, 1, 25 + 120}, {3, 0, 25 + 120},  // (0 - 1) / 3 truncates to 0: one row even without items
        {1, 0, 25},                          // (0 - 1) / 1 is -1: no row
        {1, 4, 25 + 480},
    };
    for (const Case& c : cases) {
        VerticalGridViewConfig config = ThreeColumns();
        config.columnCount = c.columns;
        const Vector2 size = config.GetSize(c.items);
        EXPECT_FLOAT_EQ(size.x, 10 + 7 + 100.0f * static_cast<float>(c.columns))
            << c.columns << " columns, " << c.items << " items";
        EXPECT_FLOAT_EQ(size.y, c.height) << c.columns << " columns, " << c.items << " items";
    }
}

TEST(VerticalGridViewConfigTest, ColumnCountBelowOneActsAsOne) {
    VerticalGridViewConfig config = ThreeColumns();
    // Zero columns must not reach the division. As a single column, item 2 is in the third row, at
    // -(20 + 240).
    config.columnCount = 0;
    EXPECT_EQ(config.GetAnchoredPosition(2), (Vector2{10, -260}));
    EXPECT_FLOAT_EQ(config.GetSize(2).y, 25 + 240);
}

}  // namespace
