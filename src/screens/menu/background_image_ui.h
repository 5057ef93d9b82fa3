#pragma once
// BackgroundImageUI: a screen background that shows the chosen board background: its colour, or its
// gradient drawn in horizontal bands. Follows the persisted index while enabled (clamped to the
// list); hidden when there is no background to show.

#include <vector>

#include "board_view/background_theme_store.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "engine/image.h"

namespace GameComponents {

class BackgroundImageUI : public Packs::Component {
  public:
    static constexpr int kBands = 24;

    BackgroundImageUI(Packs::SavedDataIntObject& indexBgTheme,
                      const BackgroundThemeStore& backgroundThemeStore)
        : indexBgTheme_(indexBgTheme), backgroundThemeStore_(backgroundThemeStore) {}

    void Refresh();
    // The band images, top first.
    const std::vector<Packs::Image*>& Bands() const { return bands_; }
    bool Shown() const { return shown_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { changed_.Reset(); }

  private:
    Packs::SavedDataIntObject& indexBgTheme_;
    const BackgroundThemeStore& backgroundThemeStore_;
    std::vector<Packs::Image*> bands_;
    Packs::Node* ImgBG_ = nullptr;
    Packs::Subscription changed_;
    bool shown_ = false;
};

}  // namespace GameComponents
