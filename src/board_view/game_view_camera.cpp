/*
 * Turns a board's centre and size into the camera's position and zoom, and converts points between
 * screen and board. Setup records the board and fits at once, while later triggers go through
 * RefreshView, which fits or leaves a mark that LateUpdate retries. A fit ends in ApplyFit, which
 * moves the camera, publishes the top-of-board screen point and then raises onChanged, so its
 * listeners read the finished view.
 */
#include "board_view/game_view_camera.h"

namespace GameComponents {

using Packs::Vector2;
using Packs::Vector3;

namespace {
// The depth at which a finger's screen point becomes a point of the board plane.
constexpr float kFingerDepth = 10.0f;
}  // namespace

// Without screenAreas this single measurement decides the tablet padding from then on; the
// free-rectangle fit measures again each time.
void GameViewCamera::Awake() {
    const Vector2 pixels = targetCamera->PixelSize();
    isIpadTablet_ = CameraFit::IsIpadTablet(pixels.x, pixels.y);
}

void GameViewCamera::OnEnable() {
    if (screenAreas)
        screenAreasSubscription_ = screenAreas->OnChanged.Scoped([this] { RefreshView({}, {}); });
    // Computed at once rather than waiting for the first change of the world point.
    UpdateScreenPointTopOfBoard();
    topOfBoardSubscription_ = worldPointTopOfBoard->OnDataChanged.Scoped(
        [this](const Packs::SerializedPosition&) { UpdateScreenPointTopOfBoard(); });
}

// Both handlers capture this, so they must not stay subscribed while the component is disabled or
// gone.
void GameViewCamera::OnDisable() {
    topOfBoardSubscription_.Reset();
    screenAreasSubscription_.Reset();
}

void GameViewCamera::UpdateScreenPointTopOfBoard() {
    const Vector3 screen = targetCamera->WorldToScreenPoint(worldPointTopOfBoard->Value().ToVector3());
    screenPointTopOfBoardLevel->SetValue(Packs::SerializedPosition(screen));
}

void GameViewCamera::Setup(Vector2 center, Vector2 boardSize, bool isHexaMap) {
    loadedCenter_ = center;
    loadedBoardSize_ = boardSize;
    isHexaMap_ = isHexaMap;
    Fit();
}

void GameViewCamera::Fit() {
    // Any fit settles a waiting one, so a Setup made during a hold leaves nothing to retry after
    // it.
    refitPending_ = false;
    // Before the first Setup there is no board, and a bar or window event does nothing.
    if (!loadedCenter_ || !loadedBoardSize_) return;
    const Vector2 center = *loadedCenter_;
    const Vector2 boardSize = *loadedBoardSize_;
    const bool isHexaMap = isHexaMap_;
    // LateUpdate compares the window with this size to notice a resize.
    fittedPixels_ = targetCamera->PixelSize();
    CameraFitResult out;
    if (screenAreas) {
        // A desktop window changes shape: the padding follows the shape it has now.
        isIpadTablet_ = CameraFit::IsIpadTablet(fittedPixels_.x, fittedPixels_.y);
        FreeRectFitInput in;
        in.center = center;
        in.boardSize = boardSize;
        in.isHexaMap = isHexaMap;
        in.screen = fittedPixels_;
        const Packs::Rect free = screenAreas->FreeRect(fittedPixels_);
        in.freeRect = {free.x, free.y, free.width, free.height};
        in.paddingHorizontal = isIpadTablet_ ? paddingHorizontalIpad : paddingHorizontal;
        in.paddingVertical = paddingVertical;
        if (ratioRowColOfLevelBoard) in.ratioRowColOfLevelBoard = ratioRowColOfLevelBoard->Value();
        out = CameraFit::FitFreeRect(in);
    } else {
        out = CameraFit::Fit(PhoneInput(center, boardSize, isHexaMap));
    }
    ApplyFit(out, boardSize);
}

CameraFitInput GameViewCamera::PhoneInput(Vector2 center, Vector2 boardSize, bool isHexaMap) const {
    CameraFitInput in;
    in.center = center;
    in.boardSize = boardSize;
    in.isHexaMap = isHexaMap;
    in.aspect = targetCamera->Aspect();
    in.isIpadTablet = isIpadTablet_;
    in.paddingHorizontal = paddingHorizontal;
    in.paddingHorizontalIpad = paddingHorizontalIpad;
    const Packs::SerializedVector2 canvas = sizeUICanvas->Value();
    in.sizeUICanvas = {canvas.x, canvas.y};
    in.heightViewTopSafeArea = heightViewTopSafeArea->Value();
    if (ratioRowColOfLevelBoard) in.ratioRowColOfLevelBoard = ratioRowColOfLevelBoard->Value();
    return in;
}

void GameViewCamera::ApplyFit(const CameraFitResult& out, Vector2 boardSize) {
    // The ratio is written back only when the fit returns one and the board has a width; otherwise
    // the stored value stays for the next fit to read.
    if (ratioRowColOfLevelBoard && out.ratioRowColOfLevelBoard && boardSize.x > 0.0f) {
        ratioRowColOfLevelBoard->SetValue(*out.ratioRowColOfLevelBoard);
    }
    targetCamera->SetOrthographicSize(out.orthographicSize);
    Packs::Node& node = targetCamera->GetNode();
    // The fit gives only x and y, so the camera's present z is carried over.
    const Vector3 depth = node.WorldPosition();
    node.SetWorldPosition({out.position.x, out.position.y, depth.z});
    // Must follow the new zoom and position, because the projection of the world point depends on
    // both.
    UpdateScreenPointTopOfBoard();
    onChanged.Raise();
}

void GameViewCamera::LateUpdate(float) {
    // During a hold this calls RefreshView every frame, which sets the mark again and returns; the
    // first call after the hold ends does the fit.
    if (refitPending_ || (loadedCenter_ && targetCamera->PixelSize() != fittedPixels_)) RefreshView({}, {});
}

void GameViewCamera::RefreshView(Vector3, Vector3) {
    // The function is tested first because calling an empty std::function throws.
    if (refitHeld_ && refitHeld_()) {
        refitPending_ = true;
        return;
    }
    Fit();
}

Vector3 GameViewCamera::position() const {
    return targetCamera->GetNode().WorldPosition();
}

Vector2 GameViewCamera::ScreenToBoard(Vector2 screenPoint) const {
    // The y axes of the two screen systems run in opposite directions: in a window 1000 pixels
    // high, y 200 is passed to the camera as 800. BoardToScreen applies the same flip on the way
    // back.
    const float height = targetCamera->PixelSize().y;
    const Vector3 world =
        targetCamera->ScreenToWorldPoint({screenPoint.x, height - screenPoint.y, kFingerDepth});
    return world.xy();
}

Vector2 GameViewCamera::BoardToScreen(Vector2 boardPoint) const {
    const Vector3 screen = targetCamera->WorldToScreenPoint({boardPoint.x, boardPoint.y, 0.0f});
    return {screen.x, targetCamera->PixelSize().y - screen.y};
}

}  // namespace GameComponents
