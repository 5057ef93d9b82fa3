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
    struct Deps {
        const BackgroundThemeStore& backgroundThemeStore;
        Packs::SavedDataIntObject& currentBackgroundThemeIndex;
        BoardMesh& targetRender;
        Packs::Camera& targetCamera;
    };
    explicit BackgroundImage(const Deps& deps)
        : backgroundThemeStore(&deps.backgroundThemeStore),
          currentBackgroundThemeIndex(&deps.currentBackgroundThemeIndex),
          targetRender(&deps.targetRender),
          targetCamera(&deps.targetCamera) {}

    Packs::Event<const BackgroundPicture&> backgroundEvent;

    // Shows the current background and scales it to cover the view.
    void Refresh();
    void Rescale();
    BoardMesh& TargetRender() const { return *targetRender; }

    // A unit quad in the picture's colours (top and bottom rows for a gradient).
    static MeshData PictureMesh(const BackgroundPicture& picture);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Packs::Subscription indexSubscription_;

  private:
    // Set by the constructor; the required ones are never null.
    const BackgroundThemeStore* backgroundThemeStore;
    Packs::SavedDataIntObject* currentBackgroundThemeIndex;
    BoardMesh* targetRender;
    Packs::Camera* targetCamera;
};

}  // namespace GameComponents
