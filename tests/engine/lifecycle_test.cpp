/*
 * Checks the order in which component hooks run as nodes are attached, switched on and off,
 * detached and destroyed, and then the node hierarchy, transforms and cloning. In the lifecycle
 * tests, Recorder components append tag:hook strings to the fixture's log, the test changes the
 * tree or runs frames, and the log is compared entry by entry; clearing it separates the phases.
 * Destroy takes effect only at engine.EndFrame(), so a test has to end the frame before it looks
 * for the result. The hierarchy and transform tests use free-standing nodes and need no engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace Packs::testing {
namespace {

using ::testing::ElementsAre;
using Lifecycle = EngineFixture;

TEST_F(Lifecycle, ComponentRunsCreateEnableStartUpdateDisableDestroyInOrder) {
    Node& n = Root().CreateChild("n");
    n.AddComponent<Recorder>(log, "a");
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable"));
    // Start waits for the first frame and runs once, just ahead of the first Update, so two frames
    // give one Start and two Updates.
    Frames(2);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"));
    log.clear();
    n.SetActive(false);
    // The frame run while the node is inactive adds no Update, and reactivating gives OnEnable
    // without a second Awake.
    Frames(1);
    n.SetActive(true);
    EXPECT_THAT(log, ElementsAre("a:OnDisable", "a:OnEnable"));
    log.clear();
    n.Destroy();
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The node stays in the tree until EndFrame, so references to it such as n remain usable for
    // the rest of the frame.
    EXPECT_EQ(Root().ChildCount(), 1u);
    engine.EndFrame();
    EXPECT_THAT(log, ElementsAre("a:OnDisable", "a:OnDestroy"));
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(Lifecycle, ParentsGoBeforeChildrenAndChildrenFollowTheirParent) {
    auto parent = std::make_unique<Node>("p");
    parent->AddComponent<Recorder>(log, "p");
    Node& child = parent->CreateChild("c");
    child.AddComponent<Recorder>(log, "c");
    Node& hidden = parent->CreateChild("h");
    // Switched off before it joins the scene, so the wake-up pass skips it: no h entry may appear
    // in any log below, not even Awake.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(log, "h");
    EXPECT_TRUE(log.empty()) << "nodes outside a scene run no lifecycle";

    // Only the unique_ptr moves, not the node, so child still refers to the same object, while
    // parent is null from here on. Waking finishes Awake and OnEnable on one node before it goes
    // down to the children.
    Node& p = Root().AddChild(std::move(parent));
    EXPECT_THAT(log, ElementsAre("p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"));
    log.clear();

    p.SetActive(false);
    EXPECT_THAT(log, ElementsAre("p:OnDisable", "c:OnDisable"));
    // The two flags differ on purpose: deactivating the parent changes the child's effective state
    // but not its own flag, which is how the child comes back when the parent does.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    log.clear();

    p.SetActive(true);
    EXPECT_THAT(log, ElementsAre("p:OnEnable", "c:OnEnable")) << "an inactive child stays asleep";
    log.clear();

    p.Destroy();
    // Unlike waking, teardown makes two passes over the subtree: OnDisable on every awake
    // component first, then OnDestroy, parent before child in both.
    engine.EndFrame();
    EXPECT_THAT(log, ElementsAre("p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"))
        << "the never-awoken component gets no OnDestroy";
}

TEST_F(Lifecycle, DisabledComponentAwakesButNeitherEnablesNorStartsUntilEnabled) {
    auto n = std::make_unique<Node>("n");
    auto& r = n->AddComponent<Recorder>(log, "a");
    // Disabled before the node is attached, so the first wake-up already sees it that way. Awake
    // depends on the node being active, not on the component being enabled.
    r.SetEnabled(false);
    Root().AddChild(std::move(n));
    Frames(1);
    EXPECT_THAT(log, ElementsAre("a:Awake"));
    // Enabling makes up for the skipped hooks: OnEnable, then Start and Update within the next
    // frame.
    r.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update"));
}

// Changes the active state from inside the pass that is enabling the node, so that pass has to
// check the state again after each hook.
class DeactivatesOwnNode : public Component {
  protected:
    void OnEnable() override { GetNode().SetActive(false); }
};

TEST_F(Lifecycle, ComponentDeactivatingItsNodeInOnEnableStopsTheRestOfTheNode) {
    auto n = std::make_unique<Node>("n");
    // Has to be added before the Recorder: components wake in the order they were added, and the
    // node must already be off when b's turn comes. Neither b nor the child's c then gets as far
    // as Awake.
    n->AddComponent<DeactivatesOwnNode>();
    n->AddComponent<Recorder>(log, "b");
    n->CreateChild("child").AddComponent<Recorder>(log, "c");
    Node& added = Root().AddChild(std::move(n));
    EXPECT_FALSE(added.ActiveSelf());
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, DetachingLeavesTheSceneAndReattachingDoesNotAwakeTwice) {
    Node& n = Root().CreateChild("n");
    n.AddComponent<Recorder>(log, "a");
    // Detaching hands ownership to the caller and runs OnDisable but no OnDestroy, because the
    // node lives on outside the scene. Awake belongs to the component's lifetime, not to the stay
    // in a scene, so attaching again logs OnEnable alone.
    std::unique_ptr<Node> held = Root().DetachChild(n);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable"));
    EXPECT_EQ(held->GetScene(), nullptr);
    log.clear();
    Root().AddChild(std::move(held));
    EXPECT_THAT(log, ElementsAre("a:OnEnable"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void Update(float) override {
            // Without this guard every frame would add another Recorder, and the second frame
            // would log a second late:Awake.
            if (done) return;
            done = true;
            // Adds to the component list of the node being updated. Awake and OnEnable run inside
            // this call, while Start and Update wait for the next frame.
            GetNode().AddComponent<Recorder>(*log, "late");
        }
    };
    Node& n = Root().CreateChild("n");
    // On a live node the component is already awake when AddComponent returns, so log is set too
    // late for Awake. That works here because Update is the first to read it.
    n.AddComponent<Spawner>().log = &log;
    Frames(1);
    EXPECT_THAT(log, ElementsAre("late:Awake", "late:OnEnable"));
    Frames(1);
    EXPECT_THAT(log, ElementsAre("late:Awake", "late:OnEnable", "late:Start", "late:Update"));
}

TEST_F(Lifecycle, DestroyingParentAndChildInOneFrameIsSafe) {
    Node& p = Root().CreateChild("p");
    Node& c = p.CreateChild("c");
    c.AddComponent<Recorder>(log, "c");
    c.Destroy();
    p.Destroy();
    // The child is now due for destruction by its own two calls and through its parent. It still
    // exists, since nothing is freed before EndFrame, and each hook must run just once.
    c.Destroy();
    engine.EndFrame();
    EXPECT_THAT(log, ElementsAre("c:Awake", "c:OnEnable", "c:OnDisable", "c:OnDestroy"));
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(Lifecycle, SceneRootCannotBeDestroyed) {
    // Has to exist before the call that logs, or the warning would be missed.
    LogCapture capture;
    Root().Destroy();
    engine.EndFrame();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot destroy the root node"));
    EXPECT_NE(engine.Scenes().ActiveScene(), nullptr);
}

// ---- hierarchy and transforms --------------------------------------------------------------

TEST(NodeHierarchy, SiblingOrderFindAndReparent) {
    Node root("root");
    Node& a = root.CreateChild("a");
    Node& b = root.CreateChild("b");
    Node& c = root.CreateChild("c");
    // The order goes from a, b, c to b, c, a, which puts b at index 0. Moving c to index 0 below
    // then gives c, b, a.
    a.SetAsLastSibling();
    EXPECT_EQ(&root.Child(2), &a);
    EXPECT_EQ(b.SiblingIndex(), 0);
    c.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &c);
    Node& deep = b.CreateChild("x").CreateChild("y");
    EXPECT_EQ(root.Find("b/x/y"), &deep);
    EXPECT_EQ(root.Find("b/missing"), nullptr);
    // Moves y out of x and under a, so its path changes from b/x/y to a/y while the object stays
    // the same.
    deep.SetParent(a);
    EXPECT_EQ(deep.Parent(), &a);
    EXPECT_EQ(root.Find("a/y"), &deep);
    EXPECT_TRUE(deep.IsChildOf(root));
}

TEST(NodeTransform, WorldComposesScaleRotationAndTranslation) {
    Node root("root");
    root.SetLocalPosition({10, 0, 1});
    root.SetLocalScale(2.0f);
    root.SetLocalRotation(90);
    Node& child = root.CreateChild("child");
    child.SetLocalPosition({1, 0, 2});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and shifts to (10, 2). Depth is only added, not scaled: 1 + 2 = 3.
    const Vector3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(w.z, 3, 1e-4);
    const Vector3 back = root.InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // The way back undoes the steps in reverse: (10, 4) less (10, 0) is (0, 4), turned back it is
    // (4, 0), and halved it is (2, 0).
    child.SetWorldPosition({10, 4, 0});
    EXPECT_NEAR(child.LocalPosition().x, 2, 1e-4);
}

// ---- cloning -------------------------------------------------------------------------------

class Linker : public Cloneable<Linker> {
  public:
    Node* target = nullptr;
    int value = 0;
    // Runs on the copy, whose target still holds the original's pointer. Map returns the
    // counterpart for a node inside the cloned subtree and the same pointer for anything else.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }
};

TEST(NodeClone, CopiesTreeAndComponentsAndRemapsInnerReferences) {
    Node outside("outside");
    Node tpl("template");
    tpl.SetLocalScale(3.0f);
    Node& inner = tpl.CreateChild("inner");
    inner.SetActive(false);
    auto& link = tpl.AddComponent<Linker>();
    link.target = &inner;
    link.value = 7;
    // The second link points out of the subtree, so both outcomes of the remapping are covered by
    // one clone.
    auto& outer = inner.AddComponent<Linker>();
    outer.target = &outside;

    auto copy = tpl.Clone();
    EXPECT_EQ(copy->Name(), "template");
    EXPECT_EQ(copy->LocalScale().x, 3.0f);
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_FALSE(copy->Child(0).ActiveSelf());
    auto* copiedLink = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 7);
    EXPECT_EQ(copiedLink->target, &copy->Child(0)) << "a reference inside the subtree points at the copy";
    EXPECT_EQ(copy->Child(0).GetComponent<Linker>()->target, &outside) << "outside references are kept";
}

TEST_F(Lifecycle, CloneOfTemplateWakesOnlyWhenAttached) {
    struct Counted : Cloneable<Counted> {
        std::vector<std::string>* log = nullptr;
        void Awake() override { log->push_back("Awake"); }
    };
    Node tpl("tpl");
    // Set before cloning because the copy takes the pointer over from the template; Awake on the
    // copy would otherwise write through null.
    tpl.AddComponent<Counted>().log = &log;
    auto copy = tpl.Clone();
    EXPECT_TRUE(log.empty());
    Root().AddChild(std::move(copy));
    EXPECT_THAT(log, ElementsAre("Awake"));
}

}  // namespace
}  // namespace Packs::testing
