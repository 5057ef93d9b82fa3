#include "ui_kit/pooler.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/log.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui_kit/obj_pooler.h"

namespace {

using Packs::Cloneable;
using Packs::IObjPooler;
using Packs::Node;
using Packs::ObjPooler;
using Packs::ObjPoolerStatus;
using Packs::Pooler;

class TestItem : public Cloneable<TestItem, ObjPooler> {
  public:
    int label = 0;
};

// A content node holding a hidden item template, as lists keep them.
struct Fixture {
    Node content{"Content"};
    TestItem* templ = nullptr;

    explicit Fixture(const char* name = "Item") {
        Node& node = content.CreateChild(name);
        templ = &node.AddComponent<TestItem>();
        templ->label = 7;
        node.SetActive(false);
    }
};

TEST(PoolerTest, FreshCopyIsUnknownHiddenLikeItsTemplateAndNotReusedUntilReleased) {
    Fixture f;
    Pooler pooler;
    TestItem* first = pooler.GetObj(f.templ);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, f.templ);
    EXPECT_EQ(first->label, 7);  // a copy of the template's settings
    EXPECT_EQ(first->PoolerStatus(), ObjPoolerStatus::DontKnow);
    EXPECT_FALSE(first->GetNode().ActiveSelf());  // as visible as the template
    EXPECT_EQ(first->GetNode().Parent(), &f.content);
    // Neither Active nor Inactive: the pool cannot know it is free, so it makes another.
    TestItem* second = pooler.GetObj(f.templ);
    EXPECT_NE(second, first);
    EXPECT_EQ(pooler.GetPooler(f.templ)->ListObj().size(), 2u);
}

TEST(PoolerTest, InactiveItemIsHandedOutAgainUntilTaken) {
    Fixture f;
    Pooler pooler;
    TestItem* item = pooler.GetObj(f.templ);
    item->Active();
    EXPECT_TRUE(item->GetNode().ActiveSelf());
    EXPECT_EQ(item->PoolerStatus(), ObjPoolerStatus::Active);
    EXPECT_NE(pooler.GetObj(f.templ), item);  // taken: not handed out
    item->Inactive();
    EXPECT_FALSE(item->GetNode().ActiveSelf());
    // The pool never activates: the same free item comes back until a caller takes it.
    EXPECT_EQ(pooler.GetObj(f.templ), item);
    EXPECT_EQ(pooler.GetObj(f.templ), item);
    EXPECT_EQ(item->PoolerStatus(), ObjPoolerStatus::Inactive);
}

TEST(PoolerTest, FirstFreeItemInCreationOrderWins) {
    Fixture f;
    Pooler pooler;
    TestItem* items[3];
    for (TestItem*& item : items) {
        item = pooler.GetObj(f.templ);
        item->Active();
    }
    items[2]->Inactive();
    items[1]->Inactive();
    EXPECT_EQ(pooler.GetObj(f.templ), items[1]);
    EXPECT_EQ(pooler.GetPooler(f.templ)->ListActive(), (std::vector<IObjPooler*>{items[0]}));
}

TEST(PoolerTest, InActiveAllReleasesEveryItemOfEveryTemplate) {
    Fixture a("A");
    Fixture b("B");
    Pooler pooler;
    TestItem* a1 = pooler.GetObj(a.templ);
    a1->Active();
    TestItem* a2 = pooler.GetObj(a.templ);  // never taken: DontKnow
    TestItem* b1 = pooler.GetObj(b.templ);
    b1->Active();
    ASSERT_EQ(pooler.GetListPoolerStore().size(), 2u);
    EXPECT_EQ(pooler.GetListPoolerStore()[0], pooler.GetPooler(a.templ));
    pooler.InActiveAll();
    for (TestItem* item : {a1, a2, b1}) {
        EXPECT_EQ(item->PoolerStatus(), ObjPoolerStatus::Inactive);
        EXPECT_FALSE(item->GetNode().ActiveSelf());
    }
    EXPECT_TRUE(pooler.GetPooler(a.templ)->ListActive().empty());
    // Stores are per template: A's items never come from B's store.
    EXPECT_EQ(pooler.GetObj(b.templ), b1);
    EXPECT_EQ(pooler.GetObj(a.templ), a1);
}

TEST(PoolerTest, GetObjWithParentMovesTheItem) {
    Fixture f;
    Node list("List");
    Pooler pooler;
    TestItem* item = pooler.GetObj(f.templ, list);
    EXPECT_EQ(item->GetNode().Parent(), &list);
    item->Active();
    item->Inactive();
    Node other("Other");
    EXPECT_EQ(pooler.GetObj(f.templ, other), item);
    EXPECT_EQ(item->GetNode().Parent(), &other);
    EXPECT_EQ(list.ChildCount(), 0u);
}

TEST(PoolerTest, ParentlessTemplateCopiesWaitInTheStoreUntilPlaced) {
    Node templNode("Loose");
    TestItem& templ = templNode.AddComponent<TestItem>();
    Pooler pooler;
    TestItem* held = pooler.GetObj(&templ);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetNode().Parent(), nullptr);
    held->Inactive();
    Node list("List");
    EXPECT_EQ(pooler.GetObj(&templ, list), held);
    EXPECT_EQ(held->GetNode().Parent(), &list);
    EXPECT_EQ(list.ChildCount(), 1u);
}

TEST(PoolerTest, NoTemplateGivesNothingAndDestroyedItemsAreForgotten) {
    Pooler pooler;
    EXPECT_EQ(pooler.GetObj(static_cast<TestItem*>(nullptr)), nullptr);
    EXPECT_EQ(pooler.GetPooler(static_cast<TestItem*>(nullptr)), nullptr);
    Fixture f;
    TestItem* item = pooler.GetObj(f.templ);
    item->Active();
    item->Inactive();
    item->GetNode().Destroy();  // outside a scene: gone at once
    TestItem* next = pooler.GetObj(f.templ);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pooler.GetPooler(f.templ)->ListObj().size(), 1u);
    EXPECT_EQ(next->PoolerStatus(), ObjPoolerStatus::DontKnow);
}

// Derives without Cloneable: copying it as a plain ObjPooler would hand out the wrong kind.
class NotCloneableItem : public ObjPooler {};

TEST(PoolerTest, TemplateThatCannotBeCopiedGivesNothingWithAnError) {
    Packs::LogCapture log;
    Node content("Content");
    Node& node = content.CreateChild("Broken");
    auto& templ = node.AddComponent<NotCloneableItem>();
    Pooler pooler;
    EXPECT_EQ(pooler.GetObj(&templ), nullptr);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Cannot Copy Pooled Template: Broken"));
    EXPECT_EQ(content.ChildCount(), 1u);  // no stray copy left behind
    // A plain ObjPooler copies fine.
    Node& plainNode = content.CreateChild("Plain");
    auto& plain = plainNode.AddComponent<ObjPooler>();
    EXPECT_NE(pooler.GetObj(&plain), nullptr);
}

}  // namespace
