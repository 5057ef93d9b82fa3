/*
 * Draws two win badges as meshes and plays one at a time on a node that grows, holds and shrinks.
 * Build creates the nodes once, Setup places, sizes and hides them, and Show swaps in a mesh and
 * starts two tweens. Position and board scale sit on the outer nodes, so the tweens change only
 * the badge's own scale.
 */
#include "board_view/win_effect_view.h"

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/mesh_renderer.h"
#include "engine/tweens.h"

namespace GameComponents {
namespace {

constexpr float kPi = 3.14159265f;

// Adds a line with round ends: a rectangle reaching half the thickness to each side of the
// segment. From (0, 0) to (4, 0) with thickness 2, n is (0, 1) and the corners span (0, -1) to (4,
// 1).
void Bar(Packs::Mesh& mesh, Packs::Vector2 a, Packs::Vector2 b, float thickness, Packs::Color color) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A zero length would divide by zero below; nothing is drawn then, not even the ends.
    if (length <= 0) return;
    const Packs::Vector2 n{-dy / length * thickness * 0.5f, dx / length * thickness * 0.5f};
    Packs::MeshBuilder::ConvexPolygon(
        mesh,
        {{a.x - n.x, a.y - n.y}, {b.x - n.x, b.y - n.y}, {b.x + n.x, b.y + n.y}, {a.x + n.x, a.y + n.y}},
        color);
    // Round ends.
    Packs::MeshBuilder::Circle(mesh, a, thickness * 0.5f, 16, color);
    Packs::MeshBuilder::Circle(mesh, b, thickness * 0.5f, 16, color);
}

// Corners alternate between the outer and inner radius every 36 degrees, starting at the top. A
// star is not convex, so it is cut into convex pieces.
void Star(Packs::Mesh& mesh, float outer, float inner, Packs::Color color) {
    std::vector<Packs::Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
        corners.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // The inner pentagon, then one triangle per point.
    std::vector<Packs::Vector2> pentagon;
    for (int i = 1; i < 10; i += 2) pentagon.push_back(corners[static_cast<std::size_t>(i)]);
    Packs::MeshBuilder::ConvexPolygon(mesh, pentagon, color);
    for (int i = 0; i < 10; i += 2) {
        // Wraps the index: for the top point, i = 0, the neighbour k = -1 becomes corner 9.
        const auto at = [&](int k) { return corners[static_cast<std::size_t>((k + 10) % 10)]; };
        Packs::MeshBuilder::ConvexPolygon(mesh, {at(i - 1), at(i), at(i + 1)}, color);
    }
}

}  // namespace

WinEffectView::WinEffectView() : winNormalSpr(NormalPicture()), winPerfectSpr(PerfectPicture()) {}

Packs::Mesh WinEffectView::NormalPicture() {
    Packs::Mesh mesh;
    const float r = kBadgeRadius;
    Packs::MeshBuilder::Circle(mesh, {0, 0}, r, 96, Packs::Color::FromHex(0x2E9E5B));
    Packs::MeshBuilder::Ring(mesh, {0, 0}, r, r * 0.88f, 96, Packs::Color::FromHex(0xE8F7EE));
    // A tick.
    const Packs::Color white = Packs::Color::White();
    Bar(mesh, {-r * 0.42f, r * 0.02f}, {-r * 0.12f, -r * 0.3f}, r * 0.16f, white);
    Bar(mesh, {-r * 0.12f, -r * 0.3f}, {r * 0.45f, r * 0.34f}, r * 0.16f, white);
    return mesh;
}

Packs::Mesh WinEffectView::PerfectPicture() {
    Packs::Mesh mesh;
    const float r = kBadgeRadius;
    Packs::MeshBuilder::Circle(mesh, {0, 0}, r, 96, Packs::Color::FromHex(0xF2B632));
    Packs::MeshBuilder::Ring(mesh, {0, 0}, r, r * 0.88f, 96, Packs::Color::FromHex(0xFFF4D6));
    Star(mesh, r * 0.62f, r * 0.26f, Packs::Color::White());
    return mesh;
}

void WinEffectView::Awake() {
    Build();
}

void WinEffectView::Build() {
    // Setup, InActive and Show also call Build, so they work before Awake; repeat calls stop here.
    if (storeTF_) return;
    storeTF_ = &GetNode().CreateChild("Scale");
    winViewNode_ = &storeTF_->CreateChild("Badge");
    winView_ = &winViewNode_->AddComponent<Packs::MeshRenderer>();
    // Over the board's cells, lines and dots.
    winView_->SetSortingLayer(kSortingLayer);
    winViewNode_->SetLocalScale(0.0f);
    winViewNode_->SetActive(false);
}

void WinEffectView::Setup(Packs::Vector3 position, bool isHexaPlaying, float orgCamera) {
    Build();
    GetNode().SetLocalPosition(position);
    // With the default factors, an orthographic size of 5 gives scale 1 on a square board and 0.86
    // on a hexagonal one.
    storeTF_->SetLocalScale(orgCamera / 5.0f * (isHexaPlaying ? HexaScale : squareScale));
    InActive();
}

void WinEffectView::InActive() {
    Build();
    if (Packs::Engine* engine = GetEngine()) engine->GetTweens().Cancel(winViewNode_);
    winViewNode_->SetActive(false);
}

void WinEffectView::ShowEffectWinNormal() {
    Show(winNormalSpr, kNormalPeak);
}

void WinEffectView::ShowEffectPerfect() {
    Show(winPerfectSpr, kPerfectPeak);
}

void WinEffectView::Show(const Packs::Mesh& picture, float peak) {
    Build();
    winView_->SetMesh(picture);
    winViewNode_->SetActive(true);
    winViewNode_->SetLocalScale(0.0f);
    Packs::Engine* engine = GetEngine();
    if (engine == nullptr) return;
    Packs::Tweens& tweens = engine->GetTweens();
    // Drops the tweens of an earlier badge, whose OnComplete would otherwise hide the new one
    // midway.
    tweens.Cancel(winViewNode_);
    tweens.Scale(*winViewNode_, {peak, peak, peak}, timeAnim)
        .From(Packs::Vector3{0, 0, 0})
        .SetEase(easeOutType);
    // The delay covers the growth plus an equal hold: at the default timeAnim of 1 the badge
    // shrinks from second 2 to second 3 and is then deactivated.
    tweens.Scale(*winViewNode_, {0, 0, 0}, timeAnim)
        .SetDelay(timeAnim * 2)
        .SetEase(easeInType)
        .OnComplete([this]() { winViewNode_->SetActive(false); });
}

}  // namespace GameComponents
