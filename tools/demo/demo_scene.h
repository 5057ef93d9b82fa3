#pragma once
// DemoScene: a scene that shows the screen kit working together (`pipework-demo`):
//   - a pager of three pages that snaps to the page nearest the centre ("Pager");
//   - a switch bound to a persisted bool ("DemoSwitch" in demo.json of the data folder);
//   - a button that opens a popup through the popup event; the popup scales in, and its Close
//     button scales it out;
//   - a virtualised grid of 1,000 rows in a vertical scroll view ("List").
// It logs plain lines a scripted run can check ("Demo Page: Page2", "Demo Switch: True", "Demo Popup
// Opened", "Demo Popup Shown", "Demo Popup Closed", and the list's figures at quit).
//
// The object holds the scene's configured objects, so it must outlive the engine that runs the
// scene:
//   DemoScene demo(dataFolder);
//   Engine engine(platform);
//   engine.Scenes().AddScene("Demo", [&](Scene& s) { demo.Build(s); });

#include <memory>
#include <string>

#include "core/event.h"
#include "data_manager/data_manager.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "ui_kit/lazy_load_view.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/popup_manager.h"
#include "ui_kit/scale_anim_button_template.h"
#include "ui_kit/snap_scroll_rect.h"
#include "ui_kit/switch_view.h"
#include "ui_kit/vertical_grid_view_config.h"

namespace Packs {

class DemoScene {
  public:
    static constexpr int kRowCount = 1000;

    explicit DemoScene(const std::string& dataFolder);
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // Fills the scene's root; the scene's engine must be set.
    void Build(Scene& scene);

    // Configured objects of the scene.
    PopupEvent popupEvent;
    JsonDataStorage storage;
    SavedDataBoolObject switchValue;
    DataManager dataManager;
    VerticalGridViewConfig grid;
    ScaleAnimButtonTemplate pressZoom;

    // What the scene built, for tests and the quit report (valid while the scene lives).
    PopupManager* popupManager = nullptr;
    SnapScrollRect* pager = nullptr;
    SwitchView* switchView = nullptr;
    LazyLoadView* list = nullptr;
    const Node* popupTemplate() const { return popupTemplate_.get(); }

  private:
    std::unique_ptr<Node> MakePopupTemplate();
    void BuildPager(Node& canvas);
    void BuildSwitch(Node& canvas);
    void BuildOpenButton(Node& canvas);
    void BuildList(Node& canvas);
    void ReportList() const;

    std::unique_ptr<Node> popupTemplate_;
    Subscription pauseSubscription_;
    Subscription quitSubscription_;
};

}  // namespace Packs
