/*
 * Fills a page with one button per level and arranges them as a centred grid. Setup hides the
 * button template, returns the old buttons to the pool, takes new ones and ends with Layout.
 * Layout works only on buttons_ and the container's current size, so it can be called again after
 * a resize without another Setup.
 */
#include "screens/selection/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"

namespace GameComponents {

PageView::PageView(const PageView& other)
    : Packs::Cloneable<PageView, Packs::ObjPooler>(other),
      maxButtonSize(other.maxButtonSize),
      buttonGap(other.buttonGap),
      levelButtonTemplate(other.levelButtonTemplate),
      containerTF(other.containerTF),
      titleText(other.titleText) {}

// The copied pointers still name the template's parts; pooled buttons must go under this page's
// own container.
void PageView::OnCloned(const Packs::CloneMap& map) {
    containerTF = map.Map(containerTF);
    titleText = map.Map(titleText);
    levelButtonTemplate = map.Map(levelButtonTemplate);
}

void PageView::ClearChildren() {
    pooler_->InActiveAll();
    // Emptied together with the pool, because the pool may hand the same buttons out again.
    buttons_.clear();
}

void PageView::Setup(const std::string& titlePage, const std::string& idLevelShouldPlay,
                     const std::vector<LevelData>& levels,
                     std::function<void(const LevelData&)> actionOpenLevel) {
    currentLevels_ = levels;
    GetNode().SetLocalScale(1.0f);
    titleText->SetText(titlePage);
    levelButtonTemplate->GetNode().SetActive(false);
    Active();
    ClearChildren();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelButton* button = pooler_->GetObj(levelButtonTemplate, *containerTF);
        if (!button) continue;
        button->Setup(static_cast<int>(i), levels[i].id == idLevelShouldPlay, levels[i], actionOpenLevel);
        buttons_.push_back(button);
    }
    Layout();
}

std::vector<LevelButton*> PageView::Buttons() const {
    return buttons_;
}

void PageView::Layout() {
    if (buttons_.empty()) return;
    const auto* area = containerTF->GetComponent<Packs::RectTransform>();
    if (!area) return;
    const Packs::Vector2 size = area->Size();
    const int n = static_cast<int>(buttons_.size());
    // The column count that gives the largest buttons (at most the largest size); of equals, the
    // one with more columns.
    const float largest = maxButtonSize * (1.0f + buttonGap);
    int bestColumns = 1;
    float best = 0;
    for (int columns = 1; columns <= n; ++columns) {
        // Rounds up, so a part-filled last row still gets its height: 10 buttons in 4 columns need
        // 3 rows.
        const int rows = (n + columns - 1) / columns;
        const float cell =
            std::min({size.x / static_cast<float>(columns), size.y / static_cast<float>(rows), largest});
        // Ten buttons in 1000 by 800 with the default sizes: 3 columns give a cell of 200, 4 reach
        // the cap of 231.8, 5 fall back to 200, so 4 win. The 0.01 slack lets a later, equal
        // column count win despite float rounding.
        if (cell >= best - 0.01f) {
            best = cell;
            bestColumns = columns;
        }
    }
    const int rows = (n + bestColumns - 1) / bestColumns;
    const float cell = best;
    // A cell is a button plus its gap, so a cell of 231.8 holds a button of 190.
    const float button = cell / (1.0f + buttonGap);
    const float width = cell * static_cast<float>(bestColumns);
    const float height = cell * static_cast<float>(rows);
    for (int i = 0; i < n; ++i) {
        auto* rect = buttons_[static_cast<std::size_t>(i)]->GetNode().GetComponent<Packs::RectTransform>();
        if (!rect) continue;
        const int column = i % bestColumns;
        const int row = i / bestColumns;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({button, button});
        for (Packs::Text* text : buttons_[static_cast<std::size_t>(i)]->levelTexts)
            text->SetFontSize(button * 0.4f);
        // Offsets run from the container's centre to the button's centre. With 4 columns of 231.8,
        // column 0 sits at -463.6 + 115.9 = -347.7; row 0 is the top one.
        rect->SetAnchoredPosition({-width * 0.5f + cell * (static_cast<float>(column) + 0.5f),
                                   height * 0.5f - cell * (static_cast<float>(row) + 0.5f)});
    }
}

}  // namespace GameComponents
