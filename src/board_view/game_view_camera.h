#pragma once
// GameViewCamera: fits the orthographic board camera to the board and to the part of the screen the
// game bars leave free (see CameraFit), and keeps the screen point of the top of the board up to
// date for the bars that anchor there. With `screenAreas` set, the board is fitted into the free
// rectangle the bars leave (CameraFit::FitFreeRect) and refitted whenever a bar's band changes or
// the window changes size; without it, the phone-shaped fit from the canvas ratio is used.
// The board never moves under a stroke: while the hold (SetRefitHold) says a stroke is being drawn,
// a refit asked for by a bar or the window waits, and is done in the first late update after the
// pen is lifted. Setup (a level opening) always fits at once.

#include <functional>
#include <optional>

#include "board_view/camera_fit.h"
#include "core/event.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_size_object.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/screen_areas.h"
#include "game_view/i_game_view_camera.h"

namespace GameComponents {

class GameViewCamera : public Packs::Component, public IGameViewCamera {
  public:
    struct Deps {
        Packs::Camera& targetCamera;
        Packs::SaveDataPositionObject& screenPointTopOfBoardLevel;
        Packs::SaveDataPositionObject& worldPointTopOfBoard;
        Packs::SavedDataSizeObject& sizeUICanvas;
        Packs::SavedDataFloatObject& heightViewTopSafeArea;
        Packs::SavedDataFloatObject* ratioRowColOfLevelBoard = nullptr;  // optional
        Packs::ScreenAreas* screenAreas = nullptr;                       // optional
    };
    explicit GameViewCamera(const Deps& deps)
        : targetCamera(&deps.targetCamera),
          screenPointTopOfBoardLevel(&deps.screenPointTopOfBoardLevel),
          worldPointTopOfBoard(&deps.worldPointTopOfBoard),
          sizeUICanvas(&deps.sizeUICanvas),
          heightViewTopSafeArea(&deps.heightViewTopSafeArea),
          ratioRowColOfLevelBoard(deps.ratioRowColOfLevelBoard),
          screenAreas(deps.screenAreas) {}

    // Scene values.
    float paddingHorizontal = 0.4f;
    float paddingHorizontalIpad = 1.2f;
    float paddingVertical = 0.35f;  // board units above and below the board (free-rectangle fit)

    Packs::Event<> onChanged;

    // IGameViewCamera
    void Setup(Packs::Vector2 center, Packs::Vector2 boardSize, bool isHexaMap) override;
    float orthographicCam() const override { return targetCamera->OrthographicSize(); }
    Packs::Vector2 ScreenToBoard(Packs::Vector2 screenPoint) const override;
    Packs::Vector2 BoardToScreen(Packs::Vector2 boardPoint) const override;

    // Fits again with the last fit's arguments (when there was one, without logging them); the
    // viewport points are unused. Waits for the pen-up while the hold is on.
    void RefreshView(Packs::Vector3 viewportTop, Packs::Vector3 viewportBot);
    // True while the board must keep still (a stroke is being drawn); none: never held.
    void SetRefitHold(std::function<bool()> held) { refitHeld_ = std::move(held); }
    // A refit waits for the stroke to end.
    bool RefitPending() const { return refitPending_; }

    Packs::Camera* Camera() const { return targetCamera; }  // never null
    Packs::Vector3 position() const;
    bool isIpadTablet() const { return isIpadTablet_; }
    bool isHexaMap() const { return isHexaMap_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A window that changes size (desktop) is fitted again with the last fit's arguments.
    void LateUpdate(float deltaTime) override;

  private:
    void UpdateScreenPointTopOfBoard();
    void Fit();
    CameraFitInput PhoneInput(Packs::Vector2 center, Packs::Vector2 boardSize, bool isHexaMap) const;
    void ApplyFit(const CameraFitResult& out, Packs::Vector2 boardSize);

    std::optional<Packs::Vector2> loadedCenter_;
    std::optional<Packs::Vector2> loadedBoardSize_;
    bool isIpadTablet_ = false;
    bool isHexaMap_ = false;
    bool refitPending_ = false;
    std::function<bool()> refitHeld_;
    Packs::Vector2 fittedPixels_;
    Packs::Subscription topOfBoardSubscription_;
    Packs::Subscription screenAreasSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    Packs::Camera* targetCamera;
    Packs::SaveDataPositionObject* screenPointTopOfBoardLevel;
    Packs::SaveDataPositionObject* worldPointTopOfBoard;
    Packs::SavedDataSizeObject* sizeUICanvas;
    Packs::SavedDataFloatObject* heightViewTopSafeArea;
    Packs::SavedDataFloatObject* ratioRowColOfLevelBoard;  // optional
    Packs::ScreenAreas* screenAreas;                       // optional
};

}  // namespace GameComponents
