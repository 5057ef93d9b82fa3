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
// That phone-shaped fit assumes bars of a fixed share of a tall screen. A window of any shape with
// bars of their own size uses FitFreeRect instead: the board, with its padding around it, is as
// large as fits in the free rectangle between the bars (the limiting side touches) and is centred
// in it, so in a wide window it uses the height and nothing lies under a bar.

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

// An axis-aligned rectangle by its minimum corner and size (y up), in pixels or board units.
struct FitRect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Packs::Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const FitRect&) const = default;
};

struct FreeRectFitInput {
    Packs::Vector2 center;
    Packs::Vector2 boardSize;
    bool isHexaMap = false;
    Packs::Vector2 screen;           // the camera's window, pixels
    FitRect freeRect;                // the part the bars leave, window pixels, origin bottom-left
    float paddingHorizontal = 0.0f;  // board units kept free left and right of the board
    float paddingVertical = 0.0f;    // and above and below it
    std::optional<float> ratioRowColOfLevelBoard;
};

class CameraFit {
  public:
    // Tablet-shaped screens: height / width at most 1.61.
    static bool IsIpadTablet(float screenWidth, float screenHeight);
    // The canvas-ratio target for a canvas of the given size below a top safe area.
    static float Target(Packs::Vector2 sizeUICanvas, float heightViewTopSafeArea);
    static CameraFitResult Fit(const CameraFitInput& input);
    static CameraFitResult FitFreeRect(const FreeRectFitInput& input);
    // The rectangle the board's cells cover, in board units: the board size around its centre; a
    // hexagonal board of two or more columns reaches half a row higher (its odd columns are raised).
    static FitRect BoardBounds(Packs::Vector2 center, Packs::Vector2 boardSize, bool isHexaMap);
    // Where a board rectangle lands on a window of `screen` pixels for a camera at `position` with
    // `orthographicSize` (window pixels, origin bottom-left).
    static FitRect BoardOnScreen(const FitRect& bounds, Packs::Vector2 position, float orthographicSize,
                                 Packs::Vector2 screen);
};

}  // namespace GameComponents
