#pragma once
// PopupSelectPackage: chooses a free-play pack and one of its boards. One pack is shown at a time
// (the arrows walk through every pack of every group); each board is a button with its title and
// how many of its levels are passed. It opens on the pack being played. Choosing a board asks the
// session to open it at its first level without a result; the screen closes once the level is open.

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "level_data/pack_data_object.h"
#include "progress/level_score_store.h"
#include "core/i_text_source.h"
#include "screens/popup.h"
#include "screens/ui_builder.h"

namespace GameComponents {

class PopupSelectPackage : public Packs::Popup {
  public:
    static constexpr int kBoardsPerPage = 9;

    struct Deps {
        GameViewInstance& session;
        PackDataObject& packs;
        LevelScoreStore& levelScoreStore;
        const Packs::ITextSource& texts;
        UiStyle style;
    };

    explicit PopupSelectPackage(Deps deps) : deps_(std::move(deps)) {}

    void Open() override;
    // Every free-play pack, group by group.
    std::vector<LevelDataObject*> AllPacks() const;
    void ShowPack(int index);
    int PackIndex() const { return packIndex_; }
    const std::string& PackTitle() const;
    // Opens board `idPage` of the pack shown.
    void ChooseBoard(int idPage);

  protected:
    void Awake() override;

  private:
    void Rebuild();
    std::string T(Packs::TextKey key) const { return deps_.texts.Text(key); }

    Deps deps_;
    int packIndex_ = 0;
    int page_ = 0;
    Packs::Text* packTitle_ = nullptr;
    Packs::Node* list_ = nullptr;
    int generation_ = 0;
};

}  // namespace GameComponents
