#include "board_view/camera_fit.h"

#include <algorithm>

namespace GameComponents {

bool CameraFit::IsIpadTablet(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return false;
    return screenHeight / screenWidth <= 1.61f;
}

float CameraFit::Target(Packs::Vector2 sizeUICanvas, float heightViewTopSafeArea) {
    const float r = (sizeUICanvas.y - heightViewTopSafeArea) / sizeUICanvas.x;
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
    const float span = height / width >= out.target ? height / out.target : width;

    float size = (2.0f * pad + span) * 0.5f / in.aspect;
    size = std::max(size, height * 0.5f);
    out.orthographicSize = size;

    float y = in.center.y;
    if (!in.isHexaMap) {
        y -= size / 12.0f;
    } else if (out.ratioRowColOfLevelBoard && *out.ratioRowColOfLevelBoard >= 1.39f) {
        y -= size / 13.0f;
    }
    out.position = {in.center.x, y};
    return out;
}

}  // namespace GameComponents
