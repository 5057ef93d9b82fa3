/*
 * Fills one level button from the stored result of its level and passes its click on.
 * SetDecorations and the event listeners have to be in place before Setup, which switches the
 * nodes and raises each event once.
 */
#include "screens/modes/level_info_button.h"

#include "core/log.h"

namespace GameComponents {

namespace {

void ShowAll(const std::vector<Packs::Node*>& nodes, bool show) {
    for (Packs::Node* node : nodes)
        if (node) node->SetActive(show);
}

}  // namespace

void LevelInfoButton::Setup(int levelIndex, bool shouldPlay, const LevelDataInfo& levelData,
                            OpenAction action) {
    levelData_ = levelData;
    actionOpenLevel_ = std::move(action);
    Packs::Node& node = GetNode();
    node.SetLocalScale({1, 1, 1});
    const PassedEnum result = deps_.levelScoreStore.GetLevelScore(levelData.id);
    ShowAll(views_.passedViews, result == PassedEnum::Passed);
    ShowAll(views_.passedPerfectViews, result == PassedEnum::PassedPerfect);
    ShowAll(views_.normalViews, !shouldPlay);
    ShowAll(views_.shouldPlayViews, shouldPlay);
    const bool square = levelData.cellType == 0;
    if (views_.SquareView) views_.SquareView->SetActive(square);
    if (views_.HexaView) views_.HexaView->SetActive(!square);
    Packs::Color color = Packs::Color::White();
    // The table repeats: with 5 colours, levelIndex 7 takes entry 2. An empty table leaves white
    // and keeps the modulo from dividing by zero.
    if (!deps_.levelButtonColor.empty()) {
        color = deps_.levelButtonColor[static_cast<std::size_t>(levelIndex) % deps_.levelButtonColor.size()];
    }
    actionSetBorderBtnColor.Raise(color);
    actionSetBgBtnColor.Raise(color.WithAlpha(alphaColorBgButton));
    actionSetLevelText.Raise(Packs::Format("{0}", levelIndex + 1));
    node.SetActive(true);
}

// Hands over the copy of the entry kept by Setup; with no action set, a click does nothing.
void LevelInfoButton::Click() {
    if (actionOpenLevel_) actionOpenLevel_(levelData_);
}

}  // namespace GameComponents
