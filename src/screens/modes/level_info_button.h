#pragma once
// LevelInfoButton: one level of the daily or weekly list. Setup shows the decorations of its result
// (passed, passed perfect), of being the level to play next or not, of a square or hexagonal board,
// tints its border with the colour of its place and its background with the same colour at
// alphaColorBgButton, and labels it with its number (levelIndex + 1). A click hands the entry to
// the action.

#include <functional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/node.h"
#include "level_data/level_data.h"
#include "progress/level_score_store.h"

namespace GameComponents {

class LevelInfoButton : public Packs::Component {
  public:
    using OpenAction = std::function<void(const LevelDataInfo&)>;
    struct Deps {
        LevelScoreStore& levelScoreStore;
        // Colours by place in the list, repeating (the level selection's colour table).
        std::vector<Packs::Color> levelButtonColor;
    };

    explicit LevelInfoButton(Deps deps) : deps_(std::move(deps)) {}

    // Decorations: nodes inside the button, all optional.
    struct Decorations {
        Packs::Node* SquareView = nullptr;
        Packs::Node* HexaView = nullptr;
        std::vector<Packs::Node*> normalViews;
        std::vector<Packs::Node*> shouldPlayViews;
        std::vector<Packs::Node*> passedViews;
        std::vector<Packs::Node*> passedPerfectViews;
    };
    static constexpr float alphaColorBgButton = 0.25f;

    void SetDecorations(Decorations decorations) { views_ = std::move(decorations); }

    Packs::Event<const std::string&> actionSetLevelText;
    Packs::Event<Packs::Color> actionSetBorderBtnColor;
    Packs::Event<Packs::Color> actionSetBgBtnColor;

    void Setup(int levelIndex, bool shouldPlay, const LevelDataInfo& levelData, OpenAction action);
    // What the button's click does.
    void Click();
    const LevelDataInfo& Entry() const { return levelData_; }

  private:
    Deps deps_;
    Decorations views_;
    LevelDataInfo levelData_;
    OpenAction actionOpenLevel_;
};

}  // namespace GameComponents
