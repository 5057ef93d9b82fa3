/*
 * Builds the pack browser's fixed widgets once in Awake, then redraws only the board list as the
 * player moves around. Open and both arrows go through ShowPack, which wraps the index, returns to
 * the first page when the pack changes and calls Rebuild. Rebuild turns one page of the pack's
 * cached groups into buttons; if the level data is not available yet, a callback runs it again
 * later. packIndex_ and page_ are the shared state, so the page buttons just change page_ and
 * rebuild. A board button goes through ChooseBoard, which closes the popup once the session
 * reports the level opened.
 */
#include "screens/popup_select_package.h"

#include <algorithm>

#include "core/log.h"

namespace GameComponents {

using Packs::Vector2;

void PopupSelectPackage::Awake() {
    Packs::Node& root = GetNode();
    const UiStyle& style = deps_.style;
    Packs::Node& panel = UiBuilder::Fill(root, "Panel");
    UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    UiBuilder::Label(panel, "Heading", top, {0, -60}, {1000, 100}, T(Packs::TextKeys::ChooseABoard), 70, style.text);
    packTitle_ = &UiBuilder::Label(panel, "Pack", top, {0, -200}, {600, 110}, "", 56, style.accent);
    // The arrows pass an index that may be one step outside the list; ShowPack wraps it, so no
    // check is needed here.
    UiBuilder::MakeButton(panel, "PreviousPack", {0.0f, 1.0f}, {40, -200}, {180, 110}, "<", style,
                          [this]() { ShowPack(packIndex_ - 1); });
    UiBuilder::MakeButton(panel, "NextPack", {1.0f, 1.0f}, {-40, -200}, {180, 110}, ">", style,
                          [this]() { ShowPack(packIndex_ + 1); });
    // The board buttons get a node of their own, so Rebuild can clear all its children without
    // touching the heading, arrows or Back button.
    list_ = &UiBuilder::Fill(panel, "Boards");
    UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 60}, {400, 120}, T(Packs::TextKeys::ButtonBack), style,
                          [this]() { Close(); });
}

std::vector<LevelDataObject*> PopupSelectPackage::AllPacks() const {
    std::vector<LevelDataObject*> out;
    for (const PackGroup& group : deps_.packs.GetPackGroups()) {
        for (LevelDataObject* pack : group.packs) out.push_back(pack);
    }
    return out;
}

void PopupSelectPackage::Open() {
    Popup::Open();
    // On the pack being played, when it is one of the list.
    const std::vector<LevelDataObject*> packs = AllPacks();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // The page is reset only when the current pack differs from the one last shown, so
        // reopening on the same pack keeps the page. If the current pack is not in the list,
        // packIndex_ stays as it was.
        if (packs[i] == deps_.session.CurrentPack() && static_cast<int>(i) != packIndex_) {
            packIndex_ = static_cast<int>(i);
            page_ = 0;
        }
    }
    ShowPack(packIndex_);
}

const std::string& PopupSelectPackage::PackTitle() const {
    static const std::string empty;
    return packTitle_ ? packTitle_->GetText() : empty;
}

void PopupSelectPackage::ShowPack(int index) {
    const std::vector<LevelDataObject*> packs = AllPacks();
    // Leaving here also keeps the modulo below from dividing by zero.
    if (packs.empty()) {
        if (packTitle_) packTitle_->SetText(T(Packs::TextKeys::NoPacks));
        return;
    }
    const int count = static_cast<int>(packs.size());
    // Wraps both ways, as % keeps the sign of a negative index. With 5 packs, -1 gives (-1 + 5) %
    // 5 = 4, the last pack, and 5 gives 0, the first.
    const int wrapped = ((index % count) + count) % count;
    if (wrapped != packIndex_) page_ = 0;
    packIndex_ = wrapped;
    Rebuild();
    // The board titles need the levels: rebuild once they are parsed.
    LevelDataObject* pack = packs[static_cast<std::size_t>(packIndex_)];
    if (!pack->IsDataAvailable()) {
        // A newer request raises generation_, so the callback of an older one no longer matches
        // and does nothing. Showing() likewise drops a result that arrives after the popup has
        // closed.
        const int generation = ++generation_;
        pack->GetAllLevelData([this, generation](const std::vector<LevelData>&) {
            if (generation == generation_ && Showing()) Rebuild();
        });
    }
}

void PopupSelectPackage::ChooseBoard(int idPage) {
    const std::vector<LevelDataObject*> packs = AllPacks();
    if (packs.empty()) return;
    deps_.session.OpenBoard(*packs[static_cast<std::size_t>(packIndex_)], idPage, [this](bool opened) {
        // On failure the popup stays up so another board can be chosen. The answer may come after
        // the player has closed it, hence the Showing() test.
        if (opened && Showing()) Close();
    });
}

void PopupSelectPackage::Rebuild() {
    const std::vector<LevelDataObject*> packs = AllPacks();
    // Awake sets packTitle_ before list_, so a non-null list_ also covers the title used below.
    if (packs.empty() || !list_) return;
    LevelDataObject& pack = *packs[static_cast<std::size_t>(packIndex_)];
    packTitle_->SetText(pack.NamePack());
    const UiStyle& style = deps_.style;

    // The old buttons go at the end of the frame: one of them may be the button being clicked.
    for (const auto& child : list_->Children()) {
        // Children destroyed by an earlier Rebuild in the same frame are still listed, and need no
        // second pass.
        if (child->IsDestroying()) continue;
        // Destruction waits for the end of the frame, so the old buttons are hidden now or they
        // would overlap the new ones.
        child->SetActive(false);
        child->Destroy();
    }

    const LevelInfoGroups& groups = pack.CachedGroupLevelInfo();
    // Rounds up: 20 groups at 9 a page give (20 + 8) / 9 = 3 pages. The minimum of 1 keeps the
    // clamp range valid for a pack with no groups.
    const int pages = std::max(1, (static_cast<int>(groups.size()) + kBoardsPerPage - 1) / kBoardsPerPage);
    // The page buttons change page_ without checking it; this clamp keeps it in range.
    page_ = std::clamp(page_, 0, pages - 1);
    const Vector2 top{0.5f, 1.0f};
    const int first = page_ * kBoardsPerPage;
    // The last page may be short: with 20 groups, page 2 runs from 18 to 20 and shows two boards.
    const int last = std::min(static_cast<int>(groups.size()), first + kBoardsPerPage);
    for (int i = first; i < last; ++i) {
        const LevelInfoGroup& group = groups[static_cast<std::size_t>(i)];
        int passed = 0;
        for (const LevelDataInfo& info : group.infos) {
            // Any result other than None counts, so a perfect pass is included.
            if (deps_.levelScoreStore.GetLevelScore(info.id) != PassedEnum::None) ++passed;
        }
        // Stays empty while the level data is not parsed; the button then shows just the number
        // and the passed count.
        std::vector<LevelData> levels;
        for (const LevelData& level : pack.cachedAllLevelData()) {
            if (level.idPage == group.idPage) levels.push_back(level);
        }
        // i runs on across pages, so the second page starts at board 10.
        std::string title = Packs::Format(T(Packs::TextKeys::BoardNumber), i + 1);
        if (!levels.empty()) title += "   " + deps_.session.TitleGroupLevels(levels);
        title += Packs::Format("   {0}/{1}", passed, group.infos.size());
        // Copied so that the click handler, which outlives this loop, captures a plain value and
        // not a reference into the pack's cache.
        const int idPage = group.idPage;
        // Rows are 140 apart and 120 tall, leaving a gap of 20: the first is at -340 and the ninth
        // at -1460.
        const float y = -340.0f - static_cast<float>(i - first) * 140.0f;
        UiBuilder::MakeButton(*list_, Packs::Format("Board{0}", idPage), top, {0, y}, {900, 120}, title, style,
                              [this, idPage]() { ChooseBoard(idPage); });
    }
    if (pages > 1) {
        // The slot below a full page, -340 - 9 * 140 = -1600, is used even on a short page, so the
        // paging buttons do not jump.
        const float y = -340.0f - static_cast<float>(kBoardsPerPage) * 140.0f;
        Packs::Button& up = UiBuilder::MakeButton(*list_, "PreviousPage", top, {-260, y}, {300, 110},
                                                  T(Packs::TextKeys::PageUp), style, [this]() {
                                                      --page_;
                                                      Rebuild();
                                                  });
        Packs::Button& down = UiBuilder::MakeButton(*list_, "NextPage", top, {260, y}, {300, 110},
                                                    T(Packs::TextKeys::PageDown), style, [this]() {
                                                        ++page_;
                                                        Rebuild();
                                                    });
        UiBuilder::SetButtonEnabled(up, page_ > 0, style);
        UiBuilder::SetButtonEnabled(down, page_ < pages - 1, style);
    }
}

}  // namespace GameComponents
