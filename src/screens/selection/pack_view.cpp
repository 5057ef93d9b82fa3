/*
 * Fills one pack row from its pack and the score store. Setup keeps the pack and colour, so a
 * later RefreshView can recount without being given them again. Copying takes two steps: the
 * constructor takes over the template's pointers, then OnCloned redirects them to the copy's own
 * parts.
 */
#include "screens/selection/pack_view.h"

#include "core/log.h"

namespace GameComponents {

// The target, counts and click_ are left at their defaults, so a copy has no pack until Setup.
PackView::PackView(const PackView& other)
    : Packs::Cloneable<PackView, Packs::ObjPooler>(other),
      colorGraphics(other.colorGraphics),
      progressPattern(other.progressPattern),
      heightItem(other.heightItem),
      onSelect(other.onSelect),
      levelScoreStore(other.levelScoreStore),
      passedPerfectView(other.passedPerfectView),
      passedView(other.passedView),
      nameText(other.nameText),
      progressText(other.progressText) {}

void PackView::Awake() {
    if (Packs::Button* button = GetButton()) click_ = button->onClick.Scoped([this]() { TriggerClick(); });
}

// Without this remap a copied row would write into the template's texts and badges.
void PackView::OnCloned(const Packs::CloneMap& map) {
    passedPerfectView = map.Map(passedPerfectView);
    passedView = map.Map(passedView);
    nameText = map.Map(nameText);
    progressText = map.Map(progressText);
    for (Packs::Graphic*& graphic : colorGraphics) graphic = map.Map(graphic);
}

void PackView::Setup(LevelDataObject& levelDataObject, Packs::Color color) {
    targetData_ = &levelDataObject;
    color_ = color;
    UpdateView();
    Active();
}

void PackView::UpdateView() {
    if (!targetData_) return;
    nameText->SetText(targetData_->NamePack());
    const std::vector<LevelDataInfo>& infos = targetData_->AllLevelInfoData();
    std::vector<std::string> ids;
    ids.reserve(infos.size());
    passedCount_ = 0;
    for (const LevelDataInfo& info : infos) {
        ids.push_back(info.id);
        // A perfect result counts like a plain pass: None, Passed and PassedPerfect give 2 of 3.
        if (levelScoreStore->GetLevelScore(info.id) != PassedEnum::None) ++passedCount_;
    }
    totalCount_ = static_cast<int>(infos.size());
    progressText->SetText(Packs::Format(progressPattern, passedCount_, totalCount_));
    const PassedEnum status = levelScoreStore->PassedStatusOfListLevelIds(ids);
    passedView->SetActive(status == PassedEnum::Passed);
    passedPerfectView->SetActive(status == PassedEnum::PassedPerfect);
    // The tint keeps each graphic's own alpha.
    for (Packs::Graphic* graphic : colorGraphics) graphic->SetColor(color_.WithAlpha(graphic->GetColor().a));
}

void PackView::TriggerClick() {
    if (targetData_ && onSelect) onSelect(*targetData_, color_);
}

}  // namespace GameComponents
