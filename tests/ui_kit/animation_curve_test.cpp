#include "ui_kit/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using Packs::AnimationCurve;

TEST(AnimationCurveTest, LinearBetweenKeysAndFlatOutside) {
    // Keys given out of order are sorted.
    const AnimationCurve curve({{0.2f, 0.9f}, {0.0f, 1.0f}, {0.4f, 1.1f}});
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 0.4f);
    struct Case {
        float time;
        float value;
    };
    const Case cases[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.1f, 0.95f}, {0.2f, 0.9f},
                          {0.3f, 1.0f},  {0.4f, 1.1f}, {5.0f, 1.1f}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << "t=" << c.time;
}

TEST(AnimationCurveTest, EmptyAndSingleKey) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().LastKeyTime(), 0.0f);
    const AnimationCurve one({{0.5f, 2.0f}});
    EXPECT_FLOAT_EQ(one.Evaluate(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(one.Evaluate(1.0f), 2.0f);
}

}  // namespace
