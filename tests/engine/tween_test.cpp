/*
 * Checks the easing curves, the Tweens manager and the Animator. Tweens::Update takes two time
 * steps, scaled and unscaled, and a tween advances by one of them. The calls chained after Scale,
 * Move or Value set delay, ease, start value or callback before the tween first advances at a
 * later Update. A finished tween lands exactly on its end value, reports once and leaves the
 * manager. The Animator test runs on the engine fixture and samples clips frame by frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animator.h"
#include "engine/easing.h"
#include "engine/sprite_renderer.h"
#include "engine/tweens.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

TEST(Easing, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOut curves join two halves at 0.5: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and
    // mirrors it to 0.875 at 0.75. Back and elastic curves leave the 0 to 1 range, so users of the
    // result must accept values outside it.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4);
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Relies on the enum running without gaps from Linear to InOutElastic; a curve placed after
    // the last one would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        SCOPED_TRACE(e);
        // Compared exactly, not within a tolerance: an exponential such as 2^(10t - 10) is about
        // 0.001 at zero, so the ends need handling of their own. Input outside 0 to 1 is clamped
        // to the nearer end.
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), -3.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(static_cast<Ease>(e), 7.0f), 1.0f);
    }
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(Easing::TryParse("OutBack", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    // Names are matched with their case.
    EXPECT_FALSE(Easing::TryParse("outback", parsed));
}

TEST(TweenManager, ScaleRunsAfterItsDelayAndCompletesOnceWithTheExactEndValue) {
    Tweens tweens;
    Node node("n");
    node.SetLocalScale(0.0f);
    int completed = 0;
    tweens.Scale(node, {1, 1, 1}, 0.4f).SetDelay(0.2f).OnComplete([&] { ++completed; });
    // Still within the delay, so the scale is untouched. The next step passes the delay's end, and
    // the 0.1 s left over counts: 0.1 / 0.4 = 0.25, with linear easing by default.
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(node.LocalScale().x, 0.0f);
    tweens.Update(0.2f, 0.2f);  // 0.1 s into the tween
    EXPECT_NEAR(node.LocalScale().x, 0.25f, 1e-5);
    tweens.Update(0.2f, 0.2f);
    EXPECT_NEAR(node.LocalScale().x, 0.75f, 1e-5);
    EXPECT_EQ(completed, 0);
    // Goes well past the end (0.8 s of 0.4 s), yet the scale must be exactly 1 and the callback
    // must run once.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_EQ(completed, 1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST(TweenManager, StartValueIsReadWhenTheTweenBeginsUnlessFromIsGiven) {
    Tweens tweens;
    Node a("a"), b("b");
    tweens.Move(a, {10, 0, 0}, 1.0f).SetDelay(0.5f);
    tweens.Move(b, {10, 0, 0}, 1.0f).From(Vector3{-10, 0, 0});
    // The tween starts from 5, not from the 0 it had when created, so half-way it stands at 5 +
    // (10 - 5) * 0.5 = 7.5. Reading the start too early would give 5.
    a.SetLocalPosition({5, 0, 0});  // moved before the delay ends
    tweens.Update(0.5f, 0.5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_NEAR(a.LocalPosition().x, 7.5f, 1e-5);
    EXPECT_NEAR(b.LocalPosition().x, 10.0f, 1e-5) << "b finished: 1 s of 1 s";
}

TEST(TweenManager, CancelByTargetStopsOnlyThatTargetAndMayComplete) {
    Tweens tweens;
    Node a("a"), b("b");
    // Serves only as a target address, the key by which the value tween is cancelled.
    SpriteRenderer sprite;
    int doneA = 0, doneB = 0;
    tweens.Scale(a, {2, 2, 2}, 1.0f).OnComplete([&] { ++doneA; });
    tweens.Move(a, {3, 0, 0}, 1.0f);
    tweens.Scale(b, {2, 2, 2}, 1.0f).OnComplete([&] { ++doneB; });
    float value = 0;
    tweens.Value(
        0, 1, 1.0f, [&](float v) { value = v; }, &sprite);
    tweens.Update(0.5f, 0.5f);
    // Ends both the scale and the move of a, skips the completion callback and leaves the scale
    // half-way between 1 and 2.
    tweens.Cancel(&a);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_TRUE(tweens.IsTweening(&b));
    // With true the tween jumps to its end first, so the setter receives 1 although only half the
    // time has passed.
    tweens.Cancel(&sprite, true);
    EXPECT_EQ(value, 1.0f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_NEAR(a.LocalScale().x, 1.5f, 1e-5) << "a cancelled tween stays where it was";
}

TEST(TweenManager, DeletedTargetsAreDroppedAndCallbacksMayStartTweens) {
    Tweens tweens;
    auto gone = std::make_unique<Node>("gone");
    tweens.Scale(*gone, {2, 2, 2}, 1.0f);
    // The tween is still pending, so the next Update has to notice that its target is gone and
    // drop it without touching the node.
    gone.reset();
    Node n("n");
    std::vector<float> seen;
    tweens.Value(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        // Adds to the manager while it is working through its tweens. The new one is left out of
        // that pass and first advances in the next Update, to 5 + 0.5 = 5.5.
        tweens.Value(5, 6, 1.0f, [&](float v) { seen.push_back(v); });
    });
    tweens.Update(0.1f, 0.1f);
    EXPECT_TRUE(seen.empty()) << "a tween made during a tick starts at the next";
    tweens.Update(0.5f, 0.5f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 5.5f, 1e-5);
    EXPECT_EQ(tweens.Count(), 1u);
}

TEST(TweenManager, UnscaledTweensRunWhileTimeIsFrozen) {
    Tweens tweens;
    Node a("a"), b("b");
    tweens.Move(a, {1, 0, 0}, 1.0f);
    tweens.Move(b, {1, 0, 0}, 1.0f).SetUnscaled().SetEase(Ease::InQuad);
    // No scaled time passes but 0.5 s of unscaled time does: a stays put, and b stands at 0.5
    // squared, 0.25.
    tweens.Update(0.0f, 0.5f);
    EXPECT_EQ(a.LocalPosition().x, 0.0f);
    EXPECT_NEAR(b.LocalPosition().x, 0.25f, 1e-5);
}

// ---- animator ------------------------------------------------------------------------------

using AnimatorTest = EngineFixture;

TEST_F(AnimatorTest, TriggersPlayNamedClipsAndOneShotsReturnToTheDefault) {
    Node& n = Root().CreateChild("dot");
    auto& anim = n.AddComponent<Animator>();
    std::vector<std::string> finished;
    anim.OnClipFinished.Subscribe([&](const std::string& name) { finished.push_back(name); });
    anim.AddClip("Idle", {1.0f, true, [](Node& node, float t) { node.SetLocalRotation(t); }});
    // The sampler gets seconds into the clip, not a 0 to 1 fraction, so the end of this 0.25 s
    // clip gives a scale of 1.25.
    anim.AddClip("Vibrate", {0.25f, false, [](Node& node, float t) { node.SetLocalScale(1 + t); }});
    anim.SetDefaultClip("Idle");
    anim.SetTrigger("Idle");
    Frames(3);
    EXPECT_EQ(anim.CurrentClip(), "Idle");
    EXPECT_NEAR(n.LocalRotation(), 0.3f, 1e-4);
    anim.SetTrigger("Vibrate");
    // At 0.1 s per frame the clip is at 0.2 s, just short of its end. The third frame would reach
    // 0.3 s, so the time is held at 0.25 for a last sample before the default clip takes over.
    Frames(2);
    EXPECT_EQ(anim.CurrentClip(), "Vibrate");
    Frames(1);
    EXPECT_NEAR(n.LocalScale().x, 1.25f, 1e-5) << "the last sample is the clip's end";
    EXPECT_EQ(anim.CurrentClip(), "Idle");
    EXPECT_EQ(finished, std::vector<std::string>{"Vibrate"});

    LogCapture capture;
    // An unknown name is only warned about and does not interrupt the clip being played.
    anim.SetTrigger("Connected");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Animator on dot has no clip Connected"));
    EXPECT_EQ(anim.CurrentClip(), "Idle");
}

}  // namespace
}  // namespace Packs::testing
