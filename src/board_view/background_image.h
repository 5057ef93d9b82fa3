#pragma once
// BackgroundImage: the board background in the chosen background theme, scaled to cover the whole
// view of the board camera (cropping the longer side).

#include "board_view/background_theme_store.h"
#include "board_view/board_mesh.h"
#include "core/event.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/camera.h"
#include "engine/component.h"

namespace GameComponents {

class BackgroundImage : public Packs::Component {
  public:
    const BackgroundThemeStore* backgroundThemeStore = nullptr;
    Packs::SavedDataIntObject* currentBackgroundThemeIndex = nullptr;
    Packs::Event<const BackgroundPicture&> backgroundEvent;
    BoardMesh* targetRender = nullptr;  // a unit quad
    Packs::Camera* targetCamera = nullptr;

    // Shows the current background and scales it to cover the view.
    void Refresh();
    void Rescale();

    // A unit quad in the picture's colours (top and bottom rows for a gradient).
    static MeshData PictureMesh(const BackgroundPicture& picture);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription indexSubscription_;
};

}  // namespace GameComponents
