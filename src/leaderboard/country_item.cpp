/*
 * Builds a country line out of UI nodes and later fills it with a country. Build wires the button
 * to TriggerClick, Setup stores the country and draws it, and a click passes that stored copy to
 * ActionClick.
 */
#include "leaderboard/country_item.h"

#include "engine/node.h"
#include "engine/rect_transform.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

CountryItem& CountryItem::Build(Packs::Node& parent, const std::string& name, float y, float width,
                                float height) {
    Packs::Node& line = Packs::UiBuilder::Rect(parent, name, {0, 1}, {0, y}, {width, height});
    line.GetComponent<Packs::RectTransform>()->SetPivot({0, 1});
    auto& background = Packs::UiBuilder::Panel(line, Packs::Color::FromHex(0x232A3D), 16);
    auto& button = line.AddComponent<Packs::Button>();
    Packs::Node& flagNode =
        Packs::UiBuilder::Rect(line, "Flag", {0, 0.5f}, {30, 0}, {height * 0.8f, height * 0.55f});
    auto& flag = flagNode.AddComponent<Packs::Image>(Packs::Shape::Rect(), Packs::Color::White());
    // The flag and the name are no raycast targets, so they do not take the press meant for the
    // line that carries the button.
    flag.SetRaycastTarget(false);
    // With height 100 and width 800 the name gets the offset 140 and the width 600.
    auto& text = Packs::UiBuilder::Label(line, "Name", {0, 0.5f}, {60 + height * 0.8f, 0},
                                         {width - height - 100, height}, "", height * 0.42f,
                                         Packs::Color::White(), Packs::TextAlign::MiddleLeft);
    text.SetRaycastTarget(false);
    auto& item = line.AddComponent<CountryItem>(Parts{background, flag, text, button});
    // ActionClick is looked up at click time, so it can be assigned after Build.
    button.onClick.Subscribe([&item]() { item.TriggerClick(); });
    return item;
}

void CountryItem::Setup(const CountryData& country, bool isSelect) {
    country_ = country;
    GetNode().SetLocalScale(1.0f);
    UpdateSelected(isSelect);
    parts_.name.SetText(country.name);
    // Shape and colour are set in both cases, so a reused line keeps nothing of its previous flag.
    parts_.flag.SetShape(country.flag.empty() ? Packs::Shape::Rect() : Packs::Shape::Picture(country.flag));
    parts_.flag.SetColor(country.flag.empty() ? Packs::Color::FromHex(0x59607A) : Packs::Color::White());
    GetNode().SetActive(true);
}

void CountryItem::UpdateSelected(bool isSelect) {
    isSelect_ = isSelect;
    parts_.background.SetColor(isSelect ? colorActive : colorInActive);
}

void CountryItem::TriggerClick() {
    if (ActionClick) ActionClick(country_);
}

}  // namespace GameComponents
