/*
 * Builds a panel in code and refills its list of board buttons when the pack or page changes.
 * Awake makes the fixed parts once; Show and the arrows go through ShowPack, which settles the
 * pack index and calls Rebuild. A click on a board asks the pack for its groups, picks the level
 * to start with and hands over to StartBoard, which fills the session and closes the panel. The
 * pack index and page are kept while the panel is hidden, so reopening returns to the same place.
 * The load callbacks capture this object and the pack, so both must outlive a pending load.
 */
#include "main/pack_list_screen.h"

#include <algorithm>

#include "core/log.h"

namespace GameComponents {

using Packs::Vector2;

// panel_ is null until this has run, which is what Show, Hide and Shown test for. The heading,
// arrows and Back button are made once; only the children of list_ are replaced later.
void PackListScreen::Awake() {
    Packs::Node& root = GetNode();
    panel_ = &UiBuilder::Fill(root, "Panel");
    UiBuilder::Panel(*panel_, style_.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    UiBuilder::Label(*panel_, "Heading", top, {0, -60}, {1000, 100}, "Choose a board", 70, style_.text);
    packTitle_ = &UiBuilder::Label(*panel_, "Pack", top, {0, -200}, {600, 110}, "", 56, style_.accent);
    UiBuilder::MakeButton(*panel_, "PreviousPack", {0.0f, 1.0f}, {40, -200}, {180, 110}, "<", style_,
                          [this]() { ShowPack(packIndex_ - 1); });
    UiBuilder::MakeButton(*panel_, "NextPack", {1.0f, 1.0f}, {-40, -200}, {180, 110}, ">", style_,
                          [this]() { ShowPack(packIndex_ + 1); });
    list_ = &UiBuilder::Fill(*panel_, "Boards");
    UiBuilder::MakeButton(*panel_, "Close", {0.5f, 0.0f}, {0, 60}, {400, 120}, "Back", style_,
                          [this]() { Hide(); });
    panel_->SetActive(false);
}

// Flattens the groups anew on each call, so packIndex_ is a position across all groups: with
// groups of 3 and 2 packs, index 3 is the first pack of the second group.
std::vector<LevelDataObject*> PackListScreen::AllPacks() const {
    std::vector<LevelDataObject*> out;
    if (!wiring_.packs) return out;
    for (const PackGroup& group : wiring_.packs->GetPackGroups()) {
        for (LevelDataObject* pack : group.packs) out.push_back(pack);
    }
    return out;
}

void PackListScreen::Show() {
    if (!panel_) return;
    panel_->SetActive(true);
    ShowPack(packIndex_);
}

void PackListScreen::Hide() {
    if (panel_) panel_->SetActive(false);
}

bool PackListScreen::Shown() const {
    return panel_ && panel_->ActiveSelf();
}

// Takes an index one step out of range from the arrows and wraps it. The pack is drawn at once
// from what is cached, and again when its levels arrive.
void PackListScreen::ShowPack(int index) {
    const std::vector<LevelDataObject*> packs = AllPacks();
    if (packs.empty()) {
        packTitle_->SetText("No packs");
        return;
    }
    const int count = static_cast<int>(packs.size());
    // The C++ remainder keeps the sign of the dividend, so count is added before the second one:
    // with 5 packs, index -1 gives -1, then 4, then 4, and index 5 gives 0, then 5, then 0.
    const int wrapped = ((index % count) + count) % count;
    // Show passes the current index, so the page survives closing and reopening and goes back to
    // the first only for another pack.
    if (wrapped != packIndex_) page_ = 0;
    packIndex_ = wrapped;
    Rebuild();
    // The board titles need the levels: rebuild once they are parsed.
    LevelDataObject* pack = packs[static_cast<std::size_t>(packIndex_)];
    if (!pack->IsDataAvailable()) {
        // A later request raises the number, which makes the callbacks of earlier ones do nothing.
        // The callback also checks that the panel is still open.
        const int generation = ++generation_;
        pack->GetAllLevelData([this, generation](const std::vector<LevelData>&) {
            if (generation == generation_ && Shown()) Rebuild();
        });
    }
}

void PackListScreen::Rebuild() {
    const std::vector<LevelDataObject*> packs = AllPacks();
    if (packs.empty() || !list_) return;
    LevelDataObject& pack = *packs[static_cast<std::size_t>(packIndex_)];
    packTitle_->SetText(pack.NamePack());

    // The old buttons go at the end of the frame: one of them may be the button being clicked.
    for (const auto& child : list_->Children()) {
        // A second rebuild in the same frame still finds the children that the first one marked.
        if (child->IsDestroying()) continue;
        // Destruction waits for the end of the frame, so the old button is hidden now to keep it
        // from showing beside its replacement.
        child->SetActive(false);
        child->Destroy();
    }

    const LevelInfoGroups& groups = pack.CachedGroupLevelInfo();
    // Division rounded up: 20 groups at 9 a page give 28 / 9 = 3 pages. An empty pack still counts
    // as one page, which keeps the clamp below from getting an upper bound of -1.
    const int pages = std::max(1, (static_cast<int>(groups.size()) + kBoardsPerPage - 1) / kBoardsPerPage);
    // The page buttons change page_ without a check and rely on this clamp, so "Page down" on the
    // last page stays there.
    page_ = std::clamp(page_, 0, pages - 1);
    const Vector2 top{0.5f, 1.0f};
    const int first = page_ * kBoardsPerPage;
    const int last = std::min(static_cast<int>(groups.size()), first + kBoardsPerPage);
    for (int i = first; i < last; ++i) {
        const LevelInfoGroup& group = groups[static_cast<std::size_t>(i)];
        int passed = 0;
        std::vector<LevelData> levels;
        for (const LevelDataInfo& info : group.infos) {
            if (wiring_.levelScoreStore &&
                wiring_.levelScoreStore->GetLevelScore(info.id) != PassedEnum::None)
                ++passed;
        }
        for (const LevelData& level : pack.cachedAllLevelData()) {
            if (level.idPage == group.idPage) levels.push_back(level);
        }
        // The number runs on across pages: the first button of the second page has i = 9 and reads
        // "Board 10". It is a position in the list, while the click uses the page id.
        std::string title = Packs::Format("Board {0}", i + 1);
        if (wiring_.session && !levels.empty()) title += "   " + wiring_.session->TitleGroupLevels(levels);
        title += Packs::Format("   {0}/{1}", passed, group.infos.size());
        const int idPage = group.idPage;
        // The row restarts on each page: the third button stands at -340 - 2 * 140 = -620.
        const float y = -340.0f - static_cast<float>(i - first) * 140.0f;
        LevelDataObject* packPtr = &pack;
        UiBuilder::MakeButton(*list_, Packs::Format("Board{0}", idPage), top, {0, y}, {900, 120}, title,
                              style_, [this, packPtr, idPage]() { OpenBoard(*packPtr, idPage); });
    }
    if (pages > 1) {
        // One row below a full page, at -340 - 9 * 140 = -1600, so the page buttons keep their
        // place when the last page is short.
        const float y = -340.0f - static_cast<float>(kBoardsPerPage) * 140.0f;
        UiBuilder::MakeButton(*list_, "PreviousPage", top, {-260, y}, {300, 110}, "Page up", style_,
                              [this]() {
                                  --page_;
                                  Rebuild();
                              });
        UiBuilder::MakeButton(*list_, "NextPage", top, {260, y}, {300, 110}, "Page down", style_, [this]() {
            ++page_;
            Rebuild();
        });
    }
}

void PackListScreen::OpenBoard(LevelDataObject& pack, int idPage) {
    LevelDataObject* packPtr = &pack;
    pack.GetGroupLevelData([this, packPtr, idPage](const LevelGroups& groups) {
        const LevelGroup* group = FindGroup(groups, idPage);
        if (!group || group->levels.empty()) {
            Packs::Log::Warning("Cannot Open Board Without Levels: {0}", idPage);
            return;
        }
        // Stands when each level has a result, or when there is no score store to ask.
        std::string levelId = group->levels.front()->id;
        for (const LevelData* level : group->levels) {
            if (wiring_.levelScoreStore &&
                wiring_.levelScoreStore->GetLevelScore(level->id) == PassedEnum::None) {
                levelId = level->id;
                break;
            }
        }
        StartBoard(*packPtr, groups, idPage, levelId);
    });
}

void PackListScreen::OpenLevelOfPack(LevelDataObject& pack, int levelIndex) {
    LevelDataObject* packPtr = &pack;
    pack.GetLevelData(levelIndex, [this, packPtr](const LevelData* level) {
        if (!level) {
            Packs::Log::Warning("Cannot Open A Level Of A Pack Without Levels: {0}", packPtr->IdPackString());
            return;
        }
        const int idPage = level->idPage;
        // Both ids are copied out, so the second callback does not depend on the level pointer
        // still being valid.
        const std::string levelId = level->id;
        packPtr->GetGroupLevelData([this, packPtr, idPage, levelId](const LevelGroups& groups) {
            StartBoard(*packPtr, groups, idPage, levelId);
        });
    });
}

void PackListScreen::StartBoard(LevelDataObject& pack, const LevelGroups& groups, int idPage,
                                const std::string& levelId) {
    GameViewInstance* session = wiring_.session;
    if (!session) return;
    session->SetFreePlayMode();
    session->CurrentPack = &pack;
    // The loop below appends, so opening the same pack twice without this would double its boards.
    session->DictBoardInGroupLevels.clear();
    // Boards in ascending page id order.
    for (const LevelGroup& group : groups) {
        std::vector<LevelData>& board = session->DictBoardInGroupLevels[group.idPage];
        for (const LevelData* level : group.levels) board.push_back(*level);
    }
    session->CurrentGroupLevel = session->DictBoardInGroupLevels[idPage];
    session->NextGroupLevel.clear();
    for (const LevelData& level : session->CurrentGroupLevel) {
        if (level.id == levelId) {
            // The return below matters too: the loop runs over the session's own list, which must
            // not be walked further once OpenLevel has had the session.
            Hide();
            session->OpenLevel(level);
            if (wiring_.onOpened) wiring_.onOpened();
            return;
        }
    }
}

}  // namespace GameComponents
