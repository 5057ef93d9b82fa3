/*
 * Checks that an effect request sent through the shared instance object reaches the particle area
 * registered there, and does nothing while none is registered.
 */
#include <gtest/gtest.h>

#include "board_view/particle_area.h"
#include "engine/scene.h"

namespace GameComponents {
namespace {

using Packs::Node;

struct SmallViewsTest : ::testing::Test {
    Packs::Scene scene{nullptr, "small"};
};

TEST_F(SmallViewsTest, ParticleAreaPlaysThroughItsInstance) {
    ParticleAreaInstance particles;
    particles.PlayEffect();  // nothing registered: nothing happens
    auto areaNode = std::make_unique<Node>("Particles");
    auto& area = areaNode->AddComponent<ParticleArea>(particles);
    int played = 0;
    area.actionPlay.Subscribe([&] { ++played; });
    // The instance is checked only after the node has joined the scene; one request must then
    // raise exactly one play event.
    scene.Root().AddChild(std::move(areaNode));
    EXPECT_EQ(particles.Instance, &area);
    particles.PlayEffect();
    EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace GameComponents
