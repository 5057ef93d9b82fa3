#include "ui_kit/interface_object.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui_kit/i_list_view_config.h"
#include "ui_kit/type_name.h"
#include "ui_kit/vertical_grid_view_config.h"

namespace {

using Packs::IListViewConfig;
using Packs::InterfaceObject;
using Packs::LogCapture;
using Packs::LogLevel;
using Packs::Node;

class ConfigComponent : public Packs::Cloneable<ConfigComponent>, public IListViewConfig {
  public:
    Packs::Vector2 GetAnchoredPosition(int) const override { return {1, 2}; }
    Packs::Vector2 GetSize(int) const override { return {3, 4}; }
};
class Unrelated : public Packs::Cloneable<Unrelated> {};

TEST(InterfaceObjectTest, ResolvesObjectsComponentsAndNodes) {
    LogCapture log;
    Packs::VerticalGridViewConfig grid;
    InterfaceObject<IListViewConfig> direct(&grid);
    EXPECT_EQ(direct.Value(), &grid);

    Node node("List");
    node.AddComponent<Unrelated>();
    auto& component = node.AddComponent<ConfigComponent>();
    InterfaceObject<IListViewConfig> byNode(&node);  // the node's first component that is a T
    EXPECT_EQ(byNode.Value(), &component);
    InterfaceObject<IListViewConfig> byComponent(static_cast<Packs::Component*>(&component));
    EXPECT_EQ(byComponent.Value(), &component);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(direct.TargetType(), std::type_index(typeid(IListViewConfig)));
}

TEST(InterfaceObjectTest, MissingOrWrongTargetsLogAndGiveNothing) {
    LogCapture log;
    InterfaceObject<IListViewConfig> empty;
    EXPECT_EQ(empty.Value(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, Packs::TypeName<IListViewConfig>() + " cannot be null!"));

    log.Clear();
    Node plain("Plain");
    plain.AddComponent<Unrelated>();
    InterfaceObject<IListViewConfig> wrongNode(&plain);
    EXPECT_EQ(wrongNode.Value(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Can't cast Packs::Node to " + Packs::TypeName<IListViewConfig>()));

    log.Clear();
    Unrelated& unrelated = *plain.GetComponent<Unrelated>();
    InterfaceObject<IListViewConfig> wrongComponent(static_cast<Packs::Component*>(&unrelated));
    EXPECT_EQ(wrongComponent.Value(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't cast"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unrelated"));
}

TEST(InterfaceObjectTest, TargetThatWentAwayCountsAsUnset) {
    LogCapture log;
    InterfaceObject<IListViewConfig> ref;
    {
        Node node("Gone");
        node.AddComponent<ConfigComponent>();
        ref.SetTarget(&node);
        EXPECT_NE(ref.Value(), nullptr);
    }
    EXPECT_FALSE(ref.HasTarget());
    EXPECT_EQ(ref.Value(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be null!"));
}

}  // namespace
