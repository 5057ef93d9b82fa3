#pragma once
// CameraFit: the board camera's fit, as plain arithmetic so it can be checked without a window.
// GameViewCamera feeds it the screen, canvas and persisted values and applies the result.
//
//   target = 1.08 when 1.7 <= r <= 1.8, else r * 1.14 * 1080 / 1920, where r is the height of the
//            canvas below the top safe area over its width;
//   span   = height / target for boards at least that tall, else width;
//   size   = max((2 pad + span) / 2 / aspect, height / 2)   (orthographic half height);
//   camera = board centre, lowered by size / 12 on square boards and by size / 13 on tall hexagonal
//            boards (height / width >= 1.39).

#include <optional>

#include "core/vector2.h"

namespace GameComponents {

struct CameraFitInput {
    Packs::Vector2 center;
    Packs::Vector2 boardSize;
    bool isHexaMap = false;
    float aspect = 1.0f;  // camera width / height
    bool isIpadTablet = false;
    float paddingHorizontal = 0.0f;
    float paddingHorizontalIpad = 0.0f;
    Packs::Vector2 sizeUICanvas{1080.0f, 1920.0f};
    float heightViewTopSafeArea = 0.0f;
    // The persisted board height / width; nothing when that value is not configured.
    std::optional<float> ratioRowColOfLevelBoard;
};

struct CameraFitResult {
    float orthographicSize = 0.0f;
    Packs::Vector2 position;                       // camera x and y; the depth is kept by the caller
    float target = 0.0f;                           // the canvas-ratio target used for the fit
    std::optional<float> ratioRowColOfLevelBoard;  // the value to persist (unchanged when width is 0)
};

class CameraFit {
  public:
    // Tablet-shaped screens: height / width at most 1.61.
    static bool IsIpadTablet(float screenWidth, float screenHeight);
    // The canvas-ratio target for a canvas of the given size below a top safe area.
    static float Target(Packs::Vector2 sizeUICanvas, float heightViewTopSafeArea);
    static CameraFitResult Fit(const CameraFitInput& input);
};

}  // namespace GameComponents
