/*
 * Ties the visual parts of a line to a copy of its country and a selected state; a line changes
 * only itself, so unselecting the others is up to its user.
 */
#pragma once
// CountryItem: one line of the country picker (background, flag, name); a click runs ActionClick
// with the line's country.

#include <functional>
#include <string>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/text.h"
#include "leaderboard/country_config_store.h"

namespace GameComponents {

class CountryItem : public Packs::Component {
  public:
    // These are references, so the parts must live as long as the item.
    struct Parts {
        Packs::Image& background;
        Packs::Image& flag;
        Packs::Text& name;
        Packs::Button& button;
    };
    explicit CountryItem(Parts parts) : parts_(parts) {}

    static CountryItem& Build(Packs::Node& parent, const std::string& name, float y, float width,
                              float height);

    // Both colours are read when UpdateSelected runs; a change made later shows at the next call.
    Packs::Color colorActive = Packs::Color::FromHex(0x3FA9F5);
    Packs::Color colorInActive = Packs::Color::FromHex(0x232A3D);
    std::function<void(const CountryData&)> ActionClick;

    void Setup(const CountryData& country, bool isSelect);
    void UpdateSelected(bool isSelect);
    bool IsSelect() const { return isSelect_; }
    const CountryData& Country() const { return country_; }
    void TriggerClick();

  private:
    Parts parts_;
    CountryData country_;
    bool isSelect_ = false;
};

}  // namespace GameComponents
