/*
 * Builds a small world scene and a canvas with one button, then adds a controller that logs input
 * and counts taps. Build creates the camera, the shapes and the UI first, because the controller
 * on the root needs the button, its image and its label. From then on everything runs through
 * events: the controller subscribes when enabled and lets go when disabled. The tap count passes
 * through the platform's preferences, so those must be set before the scene is built.
 */
#include "demo/engine_test_scene.h"

#include "core/log.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"

namespace Packs {

namespace {

constexpr Color kBackground = Color::FromHex(0x1E2230);
constexpr Color kButtonIdle = Color::FromHex(0x2F6FEB);
constexpr Color kButtonDone = Color::FromHex(0x2EA043);
constexpr const char* kTapsKey = "EngineTestTaps";  // stored preference: taps over all runs

// Logs fingers and pause, and reacts to the button.
class TestSceneController : public Component {
  public:
    TestSceneController(Image& image, Text& label, Button& button)
        : buttonImage(&image), buttonLabel(&label), button(&button) {}

    // Not owned: these point at components of other nodes under the same scene root.
    Image* buttonImage;
    Text* buttonLabel;
    Button* button;

  protected:
    // Reads the count afresh on each enable, with 0 when nothing is stored, so a disabled and
    // re-enabled controller carries on from the stored value.
    void OnEnable() override {
        Engine* engine = GetEngine();
        clicks_ = engine->GetPlatform().Prefs().GetInt(kTapsKey, 0);
        down_ = engine->GetInput().OnFingerDown.Scoped(
            [](const Finger& f) { Log::Info("Test scene: finger {0} down at {1}", f.id, f.screenPosition); });
        pause_ = engine->OnApplicationPause.Scoped(
            [](bool paused) { Log::Info("Test scene: paused {0}", paused); });
        click_ = button->onClick.Scoped([this] {
            // With 4 stored, the next tap stores 5 and shows "Tapped 5". The label keeps its
            // initial "Tap" until the first tap of a run, even if earlier runs left a count.
            ++clicks_;
            GetEngine()->GetPlatform().Prefs().SetInt(kTapsKey, clicks_);
            buttonImage->SetColor(kButtonDone);
            buttonLabel->SetText(Format("Tapped {0}", clicks_));
            Log::Info("Test scene: button clicked {0} times", clicks_);
        });
    }
    // Ends all three subscriptions, so a disabled controller neither logs nor counts, and enabling
    // it again does not handle a tap twice.
    void OnDisable() override {
        down_.Reset();
        pause_.Reset();
        click_.Reset();
    }

  private:
    Subscription down_, pause_, click_;
    int clicks_ = 0;
};

Node& AddUi(Node& parent, const std::string& name, Vector2 position, Vector2 size) {
    Node& n = parent.CreateChild(name);
    auto& rt = n.AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return n;
}

}  // namespace

void EngineTestScene::Build(Scene& scene, Engine& engine) {
    Node& root = scene.Root();
    Node& cameraNode = root.CreateChild("Camera");
    cameraNode.SetLocalPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(kBackground);

    Node& ring = root.CreateChild("Ring");
    ring.SetLocalPosition({-1.2f, 2.2f, 0});
    ring.AddComponent<SpriteRenderer>(Shape::Ring(0.18f), Vector2{1.4f, 1.4f}, Color::FromHex(0xF2A33A));
    Node& tile = root.CreateChild("Tile");
    tile.SetLocalPosition({1.2f, 2.2f, 0});
    tile.SetLocalRotation(15);
    tile.AddComponent<SpriteRenderer>(Shape::RoundedRect(0.25f), Vector2{1.4f, 1.4f},
                                      Color::FromHex(0xD03A5B));
    Node& dot = root.CreateChild("Dot");
    dot.SetLocalPosition({-2, 0, 0});
    auto& dotSprite =
        dot.AddComponent<SpriteRenderer>(Shape::Circle(), Vector2{0.8f, 0.8f}, Color::FromHex(0x5BC0EB));
    dotSprite.SetOrderInLayer(1);
    // Moves the dot from x -2 to x 2 along y 0, below the ring and the tile at y 2.2.
    engine.GetTweens().Move(dot, {2, 0, 0}, 1.0f).SetEase(Ease::InOutCubic);

    Node& canvasNode = root.CreateChild("Canvas");
    canvasNode.AddComponent<Canvas>();
    Node& title = AddUi(canvasNode, "Title", {0, 760}, {1000, 120});
    title.AddComponent<Text>("Pipework engine test", 64, Color::White());
    Node& buttonNode = AddUi(canvasNode, "Button", {0, -600}, {600, 160});
    auto& image = buttonNode.AddComponent<Image>(Shape::RoundedRect(40), kButtonIdle);
    auto& button = buttonNode.AddComponent<Button>();
    // The label is a child of the button with the same size and no offset, so it covers the button
    // exactly.
    Node& label = AddUi(buttonNode, "Label", {0, 0}, {600, 160});
    auto& text = label.AddComponent<Text>("Tap", 56, Color::White());

    // Components added to a live node wake at once, so the controller gets its references
    // through its constructor.
    root.AddComponent<TestSceneController>(image, text, button);
}

}  // namespace Packs
