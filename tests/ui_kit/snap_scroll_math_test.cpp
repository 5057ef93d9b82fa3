#include "ui_kit/snap_scroll_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/log.h"

namespace {

namespace Snap = Packs::SnapScroll;
using Packs::Vector2;

// The same sum written the long way, to compare against.
Vector2 Coast(Vector2 v, float rate, float step) {
    Vector2 d;
    while (std::sqrt(v.x * v.x + v.y * v.y) > 1.0f) {
        d.x += v.x * step;
        d.y += v.y * step;
        v.x *= std::pow(rate, step);
        v.y *= std::pow(rate, step);
    }
    return d;
}

TEST(SnapScrollMathTest, DriftFollowsVelocityAndShrinksWithRate) {
    const Vector2 slow = Snap::GetMovedDeltaByVelocity({-1000, 0}, 0.135f, 0.02f);
    EXPECT_LT(slow.x, -100.0f);
    EXPECT_FLOAT_EQ(slow.y, 0.0f);
    const Vector2 expected = Coast({-1000, 0}, 0.135f, 0.02f);
    EXPECT_NEAR(slow.x, expected.x, 0.5f);
    // Close to the continuous limit v / -ln(rate).
    EXPECT_NEAR(slow.x, -1000.0f / -std::log(0.135f), 15.0f);
    // A rate nearer 1 coasts further.
    EXPECT_LT(Snap::GetMovedDeltaByVelocity({-1000, 0}, 0.5f, 0.02f).x, slow.x);
}

TEST(SnapScrollMathTest, NoDriftBelowUnitSpeedOrForBadInput) {
    Packs::LogCapture log;
    EXPECT_EQ(Snap::GetMovedDeltaByVelocity({0.6f, 0.6f}, 0.5f, 0.02f), (Vector2{}));
    EXPECT_EQ(Snap::GetMovedDeltaByVelocity({500, 0}, 0.5f, 0.0f), (Vector2{}));  // would never end
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Snap::GetMovedDeltaByVelocity({500, 0}, 0.99f, 0.02f), (Vector2{}));
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "DecelerationRate Need < 0.99f!"));
}

TEST(SnapScrollMathTest, SmoothingMovesTowardsInstantVelocity) {
    EXPECT_EQ(Snap::SmoothVelocity({100, 0}, {200, 40}, 0.75f), (Vector2{125, 10}));
    EXPECT_EQ(Snap::SmoothVelocity({100, 0}, {200, 40}, 1.5f), (Vector2{100, 0}));    // clamped to 0
    EXPECT_EQ(Snap::SmoothVelocity({100, 0}, {200, 40}, -1.0f), (Vector2{200, 40}));  // clamped to 1
}

TEST(SnapScrollMathTest, ChoosesChildNearestTheCentreEarlierOnTie) {
    EXPECT_EQ(Snap::ChooseNearestToCentre({}), -1);
    EXPECT_EQ(Snap::ChooseNearestToCentre({{-0.5f, 0.5f}, {0.45f, 0.5f}, {1.5f, 0.5f}}), 1);
    // 0.3 and 0.7 are equally far from the centre: the earlier sibling wins, whichever side it is on.
    EXPECT_EQ(Snap::ChooseNearestToCentre({{0.3f, 0.5f}, {0.7f, 0.5f}}), 0);
    EXPECT_EQ(Snap::ChooseNearestToCentre({{0.7f, 0.5f}, {0.3f, 0.5f}}), 0);
    // Both axes count.
    EXPECT_EQ(Snap::ChooseNearestToCentre({{0.5f, 0.9f}, {0.6f, 0.6f}}), 1);
}

TEST(SnapScrollMathTest, NormalisedPlaceAddsDriftInViewportUnits) {
    // Viewport rect from (-270, -480), size 540 × 960; a child at the origin is at the centre.
    EXPECT_EQ(Snap::NormalisedPlace({}, {0, 0}, {-270, -480}, {540, 960}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(Snap::NormalisedPlace({-270, 0}, {540, 0}, {-270, -480}, {540, 960}), (Vector2{1.0f, 0.5f}));
}

TEST(SnapScrollMathTest, MoveTimeIsDistanceOverSpeedCappedAtFourTenths) {
    struct Case {
        Vector2 distance;
        Vector2 velocity;
        float expected;
    };
    const Case cases[] = {
        {{100, 0}, {1000, 0}, 0.1f}, {{300, 400}, {0, 2500}, 0.2f},
        {{540, 0}, {100, 0}, 0.4f},  {{540, 0}, {0, 0}, 0.4f},  // from rest
        {{0, 0}, {0, 0}, 0.0f},                                 // nothing to move, from rest
        {{0, 0}, {300, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Snap::MoveTime(c.distance, c.velocity), c.expected)
            << c.distance << " at " << c.velocity;
    }
}

TEST(SnapScrollMathTest, MoveEaseIsCircularOut) {
    EXPECT_FLOAT_EQ(Snap::MoveEase(0.0f, 0.4f), 0.0f);
    EXPECT_FLOAT_EQ(Snap::MoveEase(0.2f, 0.4f), std::sqrt(0.75f));
    EXPECT_FLOAT_EQ(Snap::MoveEase(0.4f, 0.4f), 1.0f);
    EXPECT_FLOAT_EQ(Snap::MoveEase(0.7f, 0.4f), 1.0f);  // past the end (clamped)
    EXPECT_FLOAT_EQ(Snap::MoveEase(0.0f, 0.0f), 1.0f);
}

}  // namespace
