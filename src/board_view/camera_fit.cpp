/*
 * Computes the orthographic size and position that frame a board, by two separate routes: Fit
 * works from the canvas ratio, FitFreeRect from a free rectangle in pixels. It is all static
 * arithmetic on the inputs, with no state kept between calls. FitFreeRect takes its rectangle from
 * BoardBounds and solves for the camera that BoardOnScreen would need to put that rectangle in the
 * free area.
 */
#include "board_view/camera_fit.h"

#include <algorithm>

namespace GameComponents {

namespace {
// Odd hexagonal columns sit half a row higher than the board size counts.
constexpr float kHexRaise = 0.433f;
// The smallest board span fitted (board units), for empty boards.
constexpr float kMinSpan = 0.01f;
}  // namespace

bool CameraFit::IsIpadTablet(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return false;
    return screenHeight / screenWidth <= 1.61f;
}

float CameraFit::Target(Packs::Vector2 sizeUICanvas, float heightViewTopSafeArea) {
    const float r = (sizeUICanvas.y - heightViewTopSafeArea) / sizeUICanvas.x;
    // A 1080 x 1920 canvas without a safe area has r = 1.78 and gets 1.08 here, where the formula
    // below would give 1.14.
    if (r >= 1.7f && r <= 1.8f) return 1.08f;
    return r * 1.14f * 1080.0f / 1920.0f;
}

CameraFitResult CameraFit::Fit(const CameraFitInput& in) {
    CameraFitResult out;
    const float width = in.boardSize.x;
    const float height = in.boardSize.y;

    out.ratioRowColOfLevelBoard = in.ratioRowColOfLevelBoard;
    if (width > 0.0f && out.ratioRowColOfLevelBoard) out.ratioRowColOfLevelBoard = height / width;

    const float pad = in.isIpadTablet ? in.paddingHorizontalIpad : in.paddingHorizontal;
    out.target = Target(in.sizeUICanvas, in.heightViewTopSafeArea);
    // With a target of 1.08, a 5 x 8 board (ratio 1.6) gets a span of 8 / 1.08 = 7.41, while a 5 x
    // 5 board keeps its width of 5.
    const float span = height / width >= out.target ? height / out.target : width;

    float size = (2.0f * pad + span) * 0.5f / in.aspect;
    // The size is half the visible height, so a smaller value would cut off the board's top and
    // bottom.
    size = std::max(size, height * 0.5f);
    out.orthographicSize = size;

    float y = in.center.y;
    if (!in.isHexaMap) {
        // Lowering the camera raises the board on screen: a size of 6 moves it up by half a unit.
        y -= size / 12.0f;
    } else if (out.ratioRowColOfLevelBoard && *out.ratioRowColOfLevelBoard >= 1.39f) {
        y -= size / 13.0f;
    }
    out.position = {in.center.x, y};
    return out;
}

FitRect CameraFit::BoardBounds(Packs::Vector2 center, Packs::Vector2 boardSize, bool isHexaMap) {
    float height = boardSize.y;
    float middle = center.y;
    if (isHexaMap && boardSize.x > 1.0f) {
        // The extra height lies wholly on the upper side, so the middle rises by half of it and
        // the lower edge stays where it was.
        height += kHexRaise;
        middle += kHexRaise * 0.5f;
    }
    return {center.x - boardSize.x * 0.5f, middle - height * 0.5f, boardSize.x, height};
}

FitRect CameraFit::BoardOnScreen(const FitRect& bounds, Packs::Vector2 position, float orthographicSize,
                                 Packs::Vector2 screen) {
    if (orthographicSize <= 0.0f) return {};
    const float k = screen.y / (2.0f * orthographicSize);  // pixels per board unit
    return {screen.x * 0.5f + (bounds.x - position.x) * k, screen.y * 0.5f + (bounds.y - position.y) * k,
            bounds.width * k, bounds.height * k};
}

CameraFitResult CameraFit::FitFreeRect(const FreeRectFitInput& in) {
    CameraFitResult out;
    out.ratioRowColOfLevelBoard = in.ratioRowColOfLevelBoard;
    if (in.boardSize.x > 0.0f && out.ratioRowColOfLevelBoard)
        out.ratioRowColOfLevelBoard = in.boardSize.y / in.boardSize.x;
    const FitRect bounds = BoardBounds(in.center, in.boardSize, in.isHexaMap);
    const float spanX = std::max(bounds.width + 2.0f * in.paddingHorizontal, kMinSpan);
    const float spanY = std::max(bounds.height + 2.0f * in.paddingVertical, kMinSpan);
    // Bars that leave (almost) nothing still leave a pixel, so the board never vanishes or flips.
    const float freeW = std::max(in.freeRect.width, 1.0f);
    const float freeH = std::max(in.freeRect.height, 1.0f);
    // The tighter axis decides: 800 x 600 free pixels for a span of 8 x 10 give min(100, 60) = 60.
    const float k = std::min(freeW / spanX, freeH / spanY);  // pixels per board unit
    const float screenH = std::max(in.screen.y, 1.0f);
    out.orthographicSize = screenH / (2.0f * k);
    // The board's centre goes to the free rectangle's centre.
    const Packs::Vector2 freeCenter = in.freeRect.Center();
    const Packs::Vector2 boardCenter = bounds.Center();
    // The offset is subtracted because the camera moves against the board: at k = 60, a free
    // centre 60 pixels above the screen's centre puts the camera one unit below the board's
    // centre.
    out.position = {boardCenter.x - (freeCenter.x - in.screen.x * 0.5f) / k,
                    boardCenter.y - (freeCenter.y - in.screen.y * 0.5f) / k};
    return out;
}

}  // namespace GameComponents
