#pragma once
// ViewPagers: the themes screen's title: the open page's title in its colour, on a background that
// fits the text; follows the persisted open page while enabled.

#include <string>
#include <vector>

#include "core/color.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/component.h"
#include "ui_kit/background_wrap_text.h"

namespace GameComponents {

class ViewPagers : public Packs::Component {
  public:
    struct Deps {
        Packs::SavedDataIntObject& idPagerActive;
        Packs::BackgroundWrapText& backgroundWrapText;
        std::vector<std::string> pagerTitles;  // localised, by page
        std::vector<Packs::Color> pagerTitleColors;
    };

    explicit ViewPagers(Deps deps) : deps_(std::move(deps)) {}

    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override { changed_.Reset(); }

  private:
    Deps deps_;
    Packs::Subscription changed_;
};

}  // namespace GameComponents
