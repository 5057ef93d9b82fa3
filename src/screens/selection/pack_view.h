#pragma once
// PackView: one pack of the pack screen (a pooled item): its name, how many of its levels have a
// result out of all ("{0}/{1}"), the passed or the perfect badge when every level is won (perfect
// when all are perfect), tinted in its group's colour. A tap hands the pack to `onSelect`.

#include <functional>

#include "core/color.h"
#include "core/event.h"
#include "engine/button.h"
#include "engine/graphic.h"
#include "engine/text.h"
#include "level_data/level_data_object.h"
#include "progress/level_score_store.h"
#include "ui_kit/obj_pooler.h"

namespace GameComponents {

class PackView : public Packs::Cloneable<PackView, Packs::ObjPooler> {
  public:
    // The scores and the row's parts (inside the row; re-pointed when it is copied).
    struct Deps {
        LevelScoreStore& levelScoreStore;
        Packs::Node& passedPerfectView;
        Packs::Node& passedView;
        Packs::Text& nameText;
        Packs::Text& progressText;
    };
    explicit PackView(const Deps& deps)
        : levelScoreStore(&deps.levelScoreStore),
          passedPerfectView(&deps.passedPerfectView),
          passedView(&deps.passedView),
          nameText(&deps.nameText),
          progressText(&deps.progressText) {}
    // A copy of a template: the same settings and parts, no click wiring yet.
    PackView(const PackView& other);

    // Take the group colour.
    std::vector<Packs::Graphic*> colorGraphics;
    // The progress pattern, "{0}/{1}".
    std::string progressPattern = "{0}/{1}";
    float heightItem = 100;
    std::function<void(LevelDataObject&, Packs::Color)> onSelect;

    void Setup(LevelDataObject& levelDataObject, Packs::Color color);
    void UpdateView();
    void RefreshView() { UpdateView(); }
    float HeightItem() const { return heightItem; }
    void TriggerClick();

    LevelDataObject* Target() const { return targetData_; }
    int PassedCount() const { return passedCount_; }
    int TotalCount() const { return totalCount_; }
    Packs::Button* GetButton() const { return GetNode().GetComponent<Packs::Button>(); }
    Packs::Text& NameText() const { return *nameText; }
    Packs::Text& ProgressText() const { return *progressText; }
    Packs::Node& PassedView() const { return *passedView; }
    Packs::Node& PassedPerfectView() const { return *passedPerfectView; }

    void OnCloned(const Packs::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    LevelDataObject* targetData_ = nullptr;
    Packs::Color color_;
    int passedCount_ = 0;
    int totalCount_ = 0;
    Packs::Subscription click_;

    // Set by the constructor; never null.
    LevelScoreStore* levelScoreStore;
    Packs::Node* passedPerfectView;
    Packs::Node* passedView;
    Packs::Text* nameText;
    Packs::Text* progressText;
};

}  // namespace GameComponents
