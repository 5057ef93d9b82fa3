#pragma once
// PageView: one board of the level screen (a pooled item): its title and a grid of LevelButtons,
// taken from its own pool and reused when the page is filled again. The grid takes as many
// columns as gives the largest buttons that fit the page (buttons at most `maxButtonSize`).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "level_data/level_data.h"
#include "progress/level_score_store.h"
#include "screens/selection/level_button.h"
#include "ui_kit/obj_pooler.h"
#include "ui_kit/pooler.h"

namespace GameComponents {

class PageView : public Packs::Cloneable<PageView, Packs::ObjPooler> {
  public:
    // The page's parts (inside the page; re-pointed when it is copied).
    struct Deps {
        LevelButton& levelButtonTemplate;  // the hidden button template
        // Parent of the buttons; the grid fills its rect.
        Packs::Node& containerTF;
        Packs::Text& titleText;
    };
    explicit PageView(const Deps& deps)
        : levelButtonTemplate(&deps.levelButtonTemplate),
          containerTF(&deps.containerTF),
          titleText(&deps.titleText) {}
    // A copy of a template: the same settings, an empty pool of its own.
    PageView(const PageView& other);

    float maxButtonSize = 190;
    float buttonGap = 0.22f;  // gap between buttons, as a share of a button

    void Setup(const std::string& titlePage, const std::string& idLevelShouldPlay,
               const std::vector<LevelData>& levels, std::function<void(const LevelData&)> actionOpenLevel);
    void ClearChildren();
    // Places the buttons in the grid for the container's current size.
    void Layout();

    const std::vector<LevelData>& CurrentLevels() const { return currentLevels_; }
    // The active buttons in level order.
    std::vector<LevelButton*> Buttons() const;
    Packs::Pooler& GetPooler() { return *pooler_; }
    Packs::Text& TitleText() const { return *titleText; }

    void OnCloned(const Packs::CloneMap& map) override;

  private:
    std::unique_ptr<Packs::Pooler> pooler_ = std::make_unique<Packs::Pooler>();
    std::vector<LevelData> currentLevels_;
    std::vector<LevelButton*> buttons_;

    // Set by the constructor; never null.
    LevelButton* levelButtonTemplate;
    Packs::Node* containerTF;
    Packs::Text* titleText;
};

}  // namespace GameComponents
