/*
 * Fills a pooled level item and reports its taps. A copy first takes the template's pointers,
 * OnCloned redirects them to the copy's own parts, and Awake wires its button. Setup can then run
 * again for another level, as it sets the visuals both on and off and leaves nothing from the
 * previous use.
 */
#include "screens/selection/level_button.h"

#include <string>

namespace GameComponents {

namespace {

// Null entries are skipped, and nodes already in the wanted state are not switched again.
void ShowAll(const std::vector<Packs::Node*>& nodes, bool on) {
    for (Packs::Node* node : nodes) {
        if (node && node->ActiveSelf() != on) node->SetActive(on);
    }
}

template <typename T>
void MapAll(std::vector<T*>& items, const Packs::CloneMap& map) {
    // The reference to the pointer lets the mapped part replace the entry in place.
    for (T*& item : items) item = map.Map(item);
}

}  // namespace

// Level, callback, index and click subscription are left out on purpose, so a copy starts with
// index -1 and no action. The view pointers still name the template's parts until OnCloned runs.
LevelButton::LevelButton(const LevelButton& other)
    : Packs::Cloneable<LevelButton, Packs::ObjPooler>(other),
      SquareView(other.SquareView),
      HexaView(other.HexaView),
      normalViews(other.normalViews),
      shouldPlayViews(other.shouldPlayViews),
      passedViews(other.passedViews),
      passedPerfectViews(other.passedPerfectViews),
      alphaColorBgButton(other.alphaColorBgButton),
      levelTexts(other.levelTexts),
      borderGraphics(other.borderGraphics),
      bgGraphics(other.bgGraphics),
      levelScoreStore(other.levelScoreStore),
      levelButtonColor(other.levelButtonColor) {}

void LevelButton::Awake() {
    // An item without a Button gets no subscription, though TriggerClick can still be called
    // directly.
    if (Packs::Button* button = GetButton()) click_ = button->onClick.Scoped([this]() { TriggerClick(); });
}

void LevelButton::OnCloned(const Packs::CloneMap& map) {
    SquareView = map.Map(SquareView);
    HexaView = map.Map(HexaView);
    MapAll(normalViews, map);
    MapAll(shouldPlayViews, map);
    MapAll(passedViews, map);
    MapAll(passedPerfectViews, map);
    MapAll(levelTexts, map);
    MapAll(borderGraphics, map);
    MapAll(bgGraphics, map);
}

void LevelButton::Setup(int levelIndex, bool shouldPlay, const LevelData& level,
                        std::function<void(const LevelData&)> actionOpenLevel) {
    // Kept by value, so a later tap does not depend on the caller's level object.
    levelData_ = level;
    actionOpenLevel_ = std::move(actionOpenLevel);
    index_ = levelIndex;
    shouldPlay_ = shouldPlay;
    GetNode().SetLocalScale(1.0f);
    GetNode().SetLocalPosition({0, 0, 0});

    const PassedEnum result = levelScoreStore->GetLevelScore(level.id);
    ShowAll(passedViews, result == PassedEnum::Passed);
    ShowAll(passedPerfectViews, result == PassedEnum::PassedPerfect);
    // The normal and play-next looks exclude each other; the passed marks above are independent of
    // them.
    ShowAll(normalViews, !shouldPlay);
    ShowAll(shouldPlayViews, shouldPlay);

    const bool hexa = level.cellTypeMap() == CellTypeMap::Hexa;
    if (SquareView) SquareView->SetActive(!hexa);
    if (HexaView) HexaView->SetActive(hexa);

    // The index counts from 0 for the colour, while the text shows one more: index 0 takes the
    // first colour and reads "1".
    const Packs::Color color = levelButtonColor->GetColor(levelIndex);
    for (Packs::Graphic* graphic : borderGraphics) graphic->SetColor(color);
    for (Packs::Graphic* graphic : bgGraphics) graphic->SetColor(color.WithAlpha(alphaColorBgButton));
    for (Packs::Text* text : levelTexts) text->SetText(std::to_string(levelIndex + 1));
    Active();
}

void LevelButton::TriggerClick() {
    if (actionOpenLevel_) actionOpenLevel_(levelData_);
}

}  // namespace GameComponents
