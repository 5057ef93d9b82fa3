#include "ui_kit/button_template_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine_fixture.h"
#include "ui_kit/scale_anim_button_template.h"

namespace {

using Packs::Button;
using Packs::ButtonTemplateElement;
using Packs::ButtonTemplateHelper;
using Packs::Node;
using Packs::ScaleAnimButtonTemplate;
using ScreensTest::EngineFixture;

class RecordingElement : public ButtonTemplateElement {
  public:
    std::vector<std::string> calls;
    std::vector<ButtonTemplateHelper*> helpers;
    void OnPointerDown(ButtonTemplateHelper& h) override { Note("down", h); }
    void OnPointerUp(ButtonTemplateHelper& h) override { Note("up", h); }
    void OnPointerClick(ButtonTemplateHelper& h) override { Note("click", h); }
    void OnViewDisable(ButtonTemplateHelper& h) override { Note("disable", h); }

  private:
    void Note(const char* what, ButtonTemplateHelper& h) {
        calls.push_back(what);
        helpers.push_back(&h);
    }
};

struct ButtonScene : EngineFixture {
    Node* node = nullptr;
    Button* button = nullptr;
    ButtonTemplateHelper* helper = nullptr;

    explicit ButtonScene(std::vector<ButtonTemplateElement*> elements, bool withButton = true) {
        auto made = std::make_unique<Node>("Button");
        if (withButton) button = &made->AddComponent<Button>();
        helper = &made->AddComponent<ButtonTemplateHelper>();
        helper->elements = std::move(elements);
        node = &Attach(std::move(made));
    }
};

TEST(ButtonTemplateHelperTest, ForwardsEveryPointerEventToEveryElementWithItself) {
    RecordingElement a, b;
    ButtonScene s({&a, nullptr, &b});
    s.helper->OnPointerDown({});
    s.helper->TriggerOnPointUp();
    s.helper->OnPointerClick({});
    s.node->SetActive(false);
    const std::vector<std::string> expected{"down", "up", "click", "disable"};
    EXPECT_EQ(a.calls, expected);
    EXPECT_EQ(b.calls, expected);
    for (ButtonTemplateHelper* h : a.helpers) EXPECT_EQ(h, s.helper);
}

TEST(ButtonTemplateHelperTest, InteractableFollowsTheControl) {
    ButtonScene with({});
    EXPECT_EQ(with.helper->Selectable(), with.button);
    EXPECT_TRUE(with.helper->Interactable());
    with.helper->SetInteractable(false);
    EXPECT_FALSE(with.button->Interactable());
    EXPECT_FALSE(with.helper->Interactable());

    ButtonScene without({}, /*withButton=*/false);
    EXPECT_EQ(without.helper->Selectable(), nullptr);
    without.helper->SetInteractable(false);  // no control: stays interactable
    EXPECT_TRUE(without.helper->Interactable());
}

ScaleAnimButtonTemplate Pulse() {
    ScaleAnimButtonTemplate zoom;
    zoom.curve = Packs::AnimationCurve({{0.0f, 1.0f}, {0.1f, 0.8f}, {0.2f, 1.2f}});
    return zoom;
}

TEST(ScaleAnimButtonTemplateTest, ZoomFollowsTheCurveAndEndsOnItsLastValue) {
    ScaleAnimButtonTemplate zoom = Pulse();
    zoom.resetWhenPointerUp = false;
    ButtonScene s({&zoom});
    s.node->SetLocalScale(2.0f);
    s.helper->TriggerOnPointDown();
    ASSERT_TRUE(zoom.DefaultScale().has_value());
    EXPECT_FLOAT_EQ(zoom.DefaultScale()->x, 2.0f);
    s.Frames(6);  // 0.1 s
    EXPECT_NEAR(s.node->LocalScale().x, 2.0f * 0.8f, 0.01f);
    s.Frames(12);
    EXPECT_FLOAT_EQ(s.node->LocalScale().x, 2.0f * 1.2f);  // held at the curve's end
    s.helper->TriggerOnPointUp();                          // no reset asked
    EXPECT_FLOAT_EQ(s.node->LocalScale().x, 2.0f * 1.2f);
    s.node->SetActive(false);  // disabling the view restores the default
    EXPECT_FLOAT_EQ(s.node->LocalScale().x, 2.0f);
}

TEST(ScaleAnimButtonTemplateTest, PointerUpStopsTheZoomAndRestoresTheDefault) {
    ScaleAnimButtonTemplate zoom = Pulse();
    ButtonScene s({&zoom});
    s.helper->TriggerOnPointDown();
    s.Frames(3);
    EXPECT_LT(s.node->LocalScale().x, 1.0f);
    s.helper->TriggerOnPointUp();
    EXPECT_FLOAT_EQ(s.node->LocalScale().x, 1.0f);
    s.Frames(10);  // the zoom does not come back
    EXPECT_FLOAT_EQ(s.node->LocalScale().x, 1.0f);
}

TEST(ScaleAnimButtonTemplateTest, NoZoomOnAnInactiveButtonAndSharedDefaultScale) {
    ScaleAnimButtonTemplate zoom = Pulse();
    ButtonScene first({&zoom});
    first.button->SetInteractable(false);
    first.node->SetLocalScale(3.0f);
    first.helper->TriggerOnPointDown();
    first.Frames(3);
    EXPECT_FLOAT_EQ(first.node->LocalScale().x, 3.0f);
    EXPECT_FALSE(zoom.DefaultScale().has_value());
    first.button->SetInteractable(true);
    first.helper->TriggerOnPointDown();
    first.helper->TriggerOnPointUp();
    // The default belongs to the shared effect: captured once, from the first button pressed.
    first.node->SetLocalScale(1.0f);
    first.helper->TriggerOnPointDown();
    first.helper->TriggerOnPointUp();
    EXPECT_FLOAT_EQ(first.node->LocalScale().x, 3.0f);
}

}  // namespace
