#pragma once
// UI building helpers for screen tests: an overlay canvas (1080×1920 reference on the 540×960
// window) and rectangles placed by anchors, pivot, size and anchored position.

#include <string>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine_fixture.h"

namespace ScreensTest {

struct RectSpec {
    Packs::Vector2 anchorMin{0.5f, 0.5f};
    Packs::Vector2 anchorMax{0.5f, 0.5f};
    Packs::Vector2 pivot{0.5f, 0.5f};
    Packs::Vector2 size{100, 100};
    Packs::Vector2 position{0, 0};
};

inline Packs::RectTransform& AddRect(Packs::Node& node, const RectSpec& layout) {
    auto* rect = node.GetComponent<Packs::RectTransform>();
    if (rect == nullptr) rect = &node.AddComponent<Packs::RectTransform>();
    rect->SetAnchors(layout.anchorMin, layout.anchorMax);
    rect->SetPivot(layout.pivot);
    rect->SetSize(layout.size);
    rect->SetAnchoredPosition(layout.position);
    return *rect;
}

inline Packs::RectTransform& MakeRect(Packs::Node& parent, const std::string& name, const RectSpec& layout) {
    return AddRect(parent.CreateChild(name), layout);
}

struct CanvasFixture : EngineFixture {
    Packs::Node* canvasNode = nullptr;
    Packs::Canvas* canvas = nullptr;

    CanvasFixture() {
        canvasNode = &Root().CreateChild("Canvas");
        canvasNode->AddComponent<Packs::RectTransform>();
        canvas = &canvasNode->AddComponent<Packs::Canvas>();
        Frames(1);
    }
    // Window pixels (origin top-left, as fingers arrive) of a canvas point given in canvas units
    // from the canvas centre.
    Packs::Vector2 WindowPoint(Packs::Vector2 canvasUnits) const {
        const float s = canvas->ScaleFactor();
        const Packs::Vector2 window = engine.GetScreen().size;
        return {window.x * 0.5f + canvasUnits.x * s, window.y * 0.5f - canvasUnits.y * s};
    }
};

}  // namespace ScreensTest
