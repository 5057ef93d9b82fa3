// Engine work per frame on a busy scene: 2,000 active nodes (sprites, half of them spinning
// in Update), 200 running tasks, 200 tweens and a UI canvas of 100 images and texts; one frame
// is update, tasks, tweens, layout and the draw list, without rasterising. Also reports the
// resident memory the scene adds.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/null_platform.h"
#include "engine/rect_transform.h"
#include "engine/sprite_renderer.h"
#include "engine/text.h"
#include "engine/vertical_layout_group.h"

namespace {

using namespace Packs;

// Changes the node's rotation on every update; with the scene's fixed step of 1/60 that is 90 / 60
// = 1.5 per frame.
class Spin : public Component {
  protected:
    void Update(float dt) override { GetNode().SetLocalRotation(GetNode().LocalRotation() + 90 * dt); }
};

class Pulse : public Component {
  protected:
    void Start() override {
        // The lambda captures nothing and takes the component as a parameter. A coroutine keeps
        // its parameters in its own frame, while captures would be lost with the temporary lambda.
        // Only the reference is kept, so the component must outlive the task.
        StartTask([](Pulse& self) -> Task {
            for (;;) {
                co_await NextFrame();
                // The scale cycles through ten values, 1.000 to 1.009, so it differs from one
                // frame to the next and the task does real work on each resume.
                self.GetNode().SetLocalScale(1.0f + 0.001f * static_cast<float>(self.frames_++ % 10));
            }
        }(*this));
    }

  private:
    int frames_ = 0;
};

// The second field of statm is the resident size in pages. With 4096-byte pages the factor is 4,
// so 1,000 pages give 4,000 KB. If the file cannot be opened, both values stay 0 and the result is
// 0.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct BusyScene {
    static constexpr int kNodes = 2000;
    // The platform must be declared before the engine: the engine is built from its services and,
    // as members die in reverse order, is destroyed first.
    NullPlatform platform;
    Engine engine{platform.Services()};
    long residentBefore = 0;
    long residentAfter = 0;

    // The first memory reading comes before the scene is added and the second after one full step,
    // so the difference includes what the first frame allocates. That step also keeps first-frame
    // work out of the timed loops. The scene callback holds this, so the object must stay where it
    // is.
    BusyScene() {
        engine.Clock().SetFixedStep(1.0 / 60);
        residentBefore = ResidentKb();
        engine.Scenes().AddScene("Busy", [this](Scene& scene) { Build(scene); });
        engine.Scenes().LoadSceneNow(0);
        engine.Step(0);
        residentAfter = ResidentKb();
    }

    void Build(Scene& scene) {
        Node& root = scene.Root();
        Node& cam = root.CreateChild("camera");
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetOrthographicSize(12);
        // Running node count that decides how many UI rows are added. The 19 groups add 91 nodes
        // each (the group and 90 cells), which brings it to 1 + 1,729 = 1,730.
        int made = 1;
        // Boards of 20 groups × 90 cells in the world.
        for (int g = 0; g < 19; ++g) {
            Node& group = root.CreateChild("group");
            // Groups stand 4 units apart, five to a row: g = 7 lands at (0, -4). The cells of a
            // group span 3.6 by 3.2 between centres, so neighbouring groups do not overlap.
            group.SetLocalPosition({static_cast<float>(g % 5) * 4 - 8, static_cast<float>(g / 5) * 4 - 8, 0});
            ++made;
            for (int i = 0; i < 90; ++i, ++made) {
                Node& n = group.CreateChild("cell");
                n.SetLocalPosition({static_cast<float>(i % 10) * 0.4f, static_cast<float>(i / 10) * 0.4f, 0});
                auto& s =
                    n.AddComponent<SpriteRenderer>(i % 3 == 0 ? Shape::Circle() : Shape::RoundedRect(0.05f),
                                                   Vector2{0.35f, 0.35f}, Color::FromHex(0x3388CC));
                s.SetOrderInLayer(i % 4);
                if (i % 2 == 0) n.AddComponent<Spin>();
                // Remainders 0 and 4 of 9 never meet, so no cell has both a Pulse and a tween.
                // Each picks 10 of 90 cells, which makes 190 tasks and 190 tweens over 19 groups.
                if (i % 9 == 0) n.AddComponent<Pulse>();
                if (i % 9 == 4) engine.GetTweens().Move(n, {0, 0, 0}, 1e6f);
            }
        }
        Node& canvas = root.CreateChild("canvas");
        canvas.AddComponent<Canvas>();
        Node& list = canvas.CreateChild("list");
        list.AddComponent<RectTransform>().SetSizeDelta({1000, 1800});
        list.AddComponent<VerticalLayoutGroup>().SetSpacing(2);
        made += 3;
        // Each row adds two nodes, itself and its label. Starting from 1,733 the loop runs 134
        // times and ends with the count at 2,001.
        for (; made < kNodes; made += 2) {
            Node& row = list.CreateChild("row");
            row.AddComponent<RectTransform>().SetSizeDelta({1000, 16});
            row.AddComponent<Image>(Shape::RoundedRect(4), Color::FromHex(0x222222));
            Node& label = row.CreateChild("label");
            label.AddComponent<RectTransform>().Stretch();
            label.AddComponent<Text>("Row", 12);
        }
    }
};

void BM_EngineFrame2000Nodes(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) {
        scene.engine.Step(0);
        benchmark::DoNotOptimize(scene.engine.LastDrawList().TriangleCount());
    }
    // Counters are read after the loop, when the last draw list is that of a complete frame.
    state.counters["tasks"] = static_cast<double>(scene.engine.Tasks().Count());
    state.counters["tweens"] = static_cast<double>(scene.engine.GetTweens().Count());
    state.counters["triangles"] = static_cast<double>(scene.engine.LastDrawList().TriangleCount());
    state.counters["scene_rss_kb"] = static_cast<double>(scene.residentAfter - scene.residentBefore);
}
BENCHMARK(BM_EngineFrame2000Nodes)->Unit(benchmark::kMicrosecond);

// The same frame split: update only (no draw list), and the draw list only.
void BM_EngineUpdateOnly2000Nodes(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) {
        // The three calls must stay in this order to form a frame; the draw list is left out on
        // purpose, unlike in Step.
        scene.engine.BeginFrame(0);
        scene.engine.Update();
        scene.engine.EndFrame();
    }
}
BENCHMARK(BM_EngineUpdateOnly2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_EngineDrawListOnly2000Nodes(benchmark::State& state) {
    BusyScene scene;
    // No update runs between passes, so the list is built again from an unchanged scene.
    for (auto _ : state) benchmark::DoNotOptimize(scene.engine.BuildDrawList().TriangleCount());
}
BENCHMARK(BM_EngineDrawListOnly2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
