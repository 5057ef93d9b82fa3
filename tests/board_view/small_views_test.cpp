#include <gtest/gtest.h>

#include "board_view/finger_touch_trigger.h"
#include "board_view/particle_area.h"
#include "engine/scene.h"

namespace GameComponents {
namespace {

using Packs::Node;

struct SmallViewsTest : ::testing::Test {
    Packs::Scene scene{nullptr, "small"};
};

TEST_F(SmallViewsTest, FingerRelayPassesEveryFinger) {
    Packs::Input input;
    auto relayNode = std::make_unique<Node>("Relay");
    auto& relay = relayNode->AddComponent<FingerTouchTrigger>(&input);
    std::vector<std::string> seen;
    relay.onFingerDown.Subscribe(
        [&](const Packs::Finger& f) { seen.push_back("down" + std::to_string(f.id)); });
    relay.onFingerUpdate.Subscribe(
        [&](const Packs::Finger& f) { seen.push_back("update" + std::to_string(f.id)); });
    relay.onFingerUp.Subscribe([&](const Packs::Finger& f) { seen.push_back("up" + std::to_string(f.id)); });
    Node& live = scene.Root().AddChild(std::move(relayNode));

    input.QueueFinger(Packs::FingerAction::Down, 1, {10, 10});
    input.QueueFinger(Packs::FingerAction::Down, 2, {50, 50});
    input.ProcessFrame(0.016f, 960, nullptr);
    input.QueueFinger(Packs::FingerAction::Up, 1, {12, 10});
    input.ProcessFrame(0.016f, 960, nullptr);
    const std::vector<std::string> expected = {"down1", "down2", "update1", "update2", "up1", "update2"};
    EXPECT_EQ(seen, expected);

    live.SetActive(false);  // disabled: nothing relayed
    input.QueueFinger(Packs::FingerAction::Up, 2, {50, 50});
    input.ProcessFrame(0.016f, 960, nullptr);
    EXPECT_EQ(seen, expected);
}

TEST_F(SmallViewsTest, ParticleAreaPlaysThroughItsInstance) {
    ParticleAreaInstance particles;
    particles.PlayEffect();  // nothing registered: nothing happens
    auto areaNode = std::make_unique<Node>("Particles");
    auto& area = areaNode->AddComponent<ParticleArea>(particles);
    int played = 0;
    area.actionPlay.Subscribe([&] { ++played; });
    scene.Root().AddChild(std::move(areaNode));
    EXPECT_EQ(particles.Instance, &area);
    particles.PlayEffect();
    EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace GameComponents
