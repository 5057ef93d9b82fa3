#pragma once
// LevelButton: one numbered level of a page of the level screen (a pooled item). It shows the
// square or the hexagonal picture for the level's grid, the passed or perfect mark for its result,
// and the play-next look for the level to play next; its border takes the page colour of its index
// and its background the same colour, faint. A tap hands the level to the page's callback.

#include <functional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/text.h"
#include "level_data/level_data.h"
#include "progress/level_score_store.h"
#include "screens/selection/level_button_color.h"
#include "ui_kit/obj_pooler.h"

namespace GameComponents {

class LevelButton : public Packs::Cloneable<LevelButton, Packs::ObjPooler> {
  public:
    struct Deps {
        LevelScoreStore& levelScoreStore;          // the passed and perfect marks
        const LevelButtonColor& levelButtonColor;  // the colour of each index
    };
    explicit LevelButton(const Deps& deps)
        : levelScoreStore(&deps.levelScoreStore), levelButtonColor(&deps.levelButtonColor) {}
    // A copy of a template: the same settings and views, no click wiring yet (it wakes with its own).
    LevelButton(const LevelButton& other);

    // The item's own pictures, all optional like the lists below. Shown for the grid kind.
    Packs::Node* SquareView = nullptr;
    Packs::Node* HexaView = nullptr;
    std::vector<Packs::Node*> normalViews;
    std::vector<Packs::Node*> shouldPlayViews;
    std::vector<Packs::Node*> passedViews;
    std::vector<Packs::Node*> passedPerfectViews;
    float alphaColorBgButton = 0.25f;
    // What shows the number and takes the colours (parts of this item).
    std::vector<Packs::Text*> levelTexts;
    std::vector<Packs::Graphic*> borderGraphics;
    std::vector<Packs::Graphic*> bgGraphics;

    void Setup(int levelIndex, bool shouldPlay, const LevelData& level,
               std::function<void(const LevelData&)> actionOpenLevel);
    void TriggerClick();

    const LevelData& Level() const { return levelData_; }
    int Index() const { return index_; }
    bool ShouldPlay() const { return shouldPlay_; }
    const LevelButtonColor& ButtonColor() const { return *levelButtonColor; }
    Packs::Button* GetButton() const { return GetNode().GetComponent<Packs::Button>(); }

    void OnCloned(const Packs::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    LevelData levelData_;
    std::function<void(const LevelData&)> actionOpenLevel_;
    int index_ = -1;
    bool shouldPlay_ = false;
    Packs::Subscription click_;

    // Set by the constructor; never null.
    LevelScoreStore* levelScoreStore;
    const LevelButtonColor* levelButtonColor;
};

}  // namespace GameComponents
