#pragma once
// PackListScreen: a plain list to choose a free-play pack and one of its boards. One pack is shown
// at a time (the arrows walk through every pack of every group); each board is a button with its
// title and how many of its levels are passed. Choosing a board sets the session's mode, pack and
// boards and opens the board's first level without a result (its first level when all are passed).

#include <functional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/component.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "level_data/pack_data_object.h"
#include "main/ui_builder.h"
#include "progress/level_score_store.h"

namespace GameComponents {

class PackListScreen : public Packs::Component {
  public:
    static constexpr int kBoardsPerPage = 9;

    struct Wiring {
        GameViewInstance* session = nullptr;
        PackDataObject* packs = nullptr;
        LevelScoreStore* levelScoreStore = nullptr;
        // Called once the chosen board's level is open.
        std::function<void()> onOpened;
    };

    PackListScreen(Wiring wiring, UiStyle style) : wiring_(std::move(wiring)), style_(style) {}

    void Show();
    void Hide();
    bool Shown() const;
    // Every free-play pack, group by group.
    std::vector<LevelDataObject*> AllPacks() const;
    void ShowPack(int index);
    // Opens the board (page id) of a pack: loads its levels if needed.
    void OpenBoard(LevelDataObject& pack, int idPage);
    // Opens the level at `levelIndex` of the pack with its board as the session's board.
    void OpenLevelOfPack(LevelDataObject& pack, int levelIndex);

  protected:
    void Awake() override;

  private:
    void Rebuild();
    void StartBoard(LevelDataObject& pack, const LevelGroups& groups, int idPage, const std::string& levelId);

    Wiring wiring_;
    UiStyle style_;
    int packIndex_ = 0;
    int page_ = 0;
    Packs::Node* panel_ = nullptr;
    Packs::Text* packTitle_ = nullptr;
    Packs::Node* list_ = nullptr;
    int generation_ = 0;
};

}  // namespace GameComponents
