/*
 * Builds the header, footer, win badge and message box once in Awake, then keeps the labels
 * current by polling. LateUpdate calls Refresh, which reads the session and the wired values anew,
 * so nothing has to notify the bar when a move or a hint count changes. Buttons hold no game
 * logic: they forward to the session or to the callbacks in wiring_. The pointers to the created
 * nodes stay null until Awake, and the public methods test for that.
 */
#include "main/in_game_bar.h"

#include <cstddef>

#include "core/log.h"

namespace GameComponents {

using Packs::Vector2;

void InGameBar::Awake() {
    Packs::Node& root = GetNode();
    const Vector2 top{0.5f, 1.0f};
    const Vector2 bottom{0.5f, 0.0f};

    Packs::Node& header = UiBuilder::Rect(root, "Header", top, {0, 0}, {1080, 330});
    UiBuilder::Panel(header, style_.panel, 0);
    level_ = &UiBuilder::Label(header, "Level", top, {0, -30}, {560, 110}, "", 80, style_.text);
    title_ = &UiBuilder::Label(header, "Title", top, {0, -150}, {1000, 70}, "", 46, style_.accent);
    moves_ = &UiBuilder::Label(header, "Moves", top, {0, -230}, {1000, 70}, "", 44, style_.text);
    UiBuilder::MakeButton(header, "Previous", {0.0f, 1.0f}, {30, -35}, {200, 100}, "<", style_, [this]() {
        // Passes only the direction; whether a level exists on that side is left to the callback.
        // As with the other buttons, the wiring is tested at the press, so an unset target makes
        // the button do nothing.
        if (wiring_.onStepLevel) wiring_.onStepLevel(-1);
    });
    UiBuilder::MakeButton(header, "Next", {1.0f, 1.0f}, {-30, -35}, {200, 100}, ">", style_, [this]() {
        if (wiring_.onStepLevel) wiring_.onStepLevel(1);
    });

    Packs::Node& footer = UiBuilder::Rect(root, "Footer", bottom, {0, 0}, {1080, 220});
    UiBuilder::Panel(footer, style_.panel, 0);
    const float width = 240, gap = 20;
    // Centres four buttons of 240 with gaps of 20: the row is 1020 wide, so the first centre lies
    // at -510 + 120 = -390 and the others follow at -130, 130 and 390. Adding a button means
    // changing the 4 and 3 here as well.
    const float x0 = -(width * 4 + gap * 3) / 2 + width / 2;
    UiBuilder::MakeButton(footer, "Packs", bottom, {x0, 50}, {width, 120}, "Packs", style_, [this]() {
        if (wiring_.onOpenPacks) wiring_.onOpenPacks();
    });
    UiBuilder::MakeButton(footer, "Undo", bottom, {x0 + (width + gap), 50}, {width, 120}, "Undo", style_,
                          [this]() {
                              if (wiring_.session) wiring_.session->Undo();
                          });
    UiBuilder::MakeButton(footer, "Restart", bottom, {x0 + 2 * (width + gap), 50}, {width, 120}, "Restart",
                          style_, [this]() {
                              if (wiring_.session) wiring_.session->ReloadLevel();
                          });
    Packs::Button& hint = UiBuilder::MakeButton(footer, "Hint", bottom, {x0 + 3 * (width + gap), 50},
                                                {width, 120}, "Hint", style_, [this]() {
                                                    if (wiring_.onHint) wiring_.onHint();
                                                });
    hintLabel_ = UiBuilder::ButtonLabel(hint);

    // Over the footer, whose buttons have nothing to do on a won level.
    badge_ = &UiBuilder::Rect(root, "WinBadge", bottom, {0, 10}, {1040, 300});
    UiBuilder::Panel(*badge_, style_.accent, 40);
    badgeText_ = &UiBuilder::Label(*badge_, "Text", {0.5f, 1.0f}, {0, -20}, {1000, 110}, "", 80, style_.text);
    UiBuilder::MakeButton(*badge_, "Packs", {0.5f, 0.0f}, {-230, 30}, {400, 120}, "Packs", style_, [this]() {
        if (wiring_.onOpenPacks) wiring_.onOpenPacks();
    });
    badgeNext_ = &UiBuilder::MakeButton(*badge_, "NextLevel", {0.5f, 0.0f}, {230, 30}, {400, 120},
                                        "Next level", style_, [this]() {
                                            if (wiring_.session) wiring_.session->NextLevelByGameWin();
                                        });
    badge_->SetActive(false);

    message_ = &UiBuilder::Rect(root, "Message", bottom, {0, 250}, {900, 110});
    UiBuilder::Panel(*message_, style_.panel, 30);
    messageText_ = &UiBuilder::Label(*message_, "Text", {0.5f, 0.5f}, {0, 0}, {860, 90}, "", 52, style_.text);
    message_->SetActive(false);
    // Fills the labels, which were created empty, without waiting for the first LateUpdate. It has
    // to come after they exist, since Refresh returns at once while level_ is null.
    Refresh();
}

void InGameBar::ShowWinBadge(bool perfect) {
    // Before Awake there is no badge to show, and the request is dropped rather than remembered.
    if (!badge_) return;
    badgeText_->SetText(perfect ? "Perfect!" : "Solved!");
    badge_->SetActive(true);
}

void InGameBar::ShowMessage(const std::string& text) {
    if (!message_) return;
    messageText_->SetText(text);
    message_->SetActive(true);
    messageLeft_ = kMessageSeconds;
}

void InGameBar::HideBadge() {
    if (badge_) badge_->SetActive(false);
}

bool InGameBar::BadgeShown() const {
    return badge_ && badge_->ActiveSelf();
}

const std::string& InGameBar::LevelText() const {
    // The method returns a reference, so the fallback needs static storage; a local string would
    // be gone by the time the caller read it.
    static const std::string empty;
    return level_ ? level_->GetText() : empty;
}

void InGameBar::LateUpdate(float /*deltaTime*/) {
    Refresh();
}

void InGameBar::Refresh() {
    if (!level_) return;
    GameViewInstance* session = wiring_.session;
    // A missing session and a session with no level open are treated alike: both give the
    // placeholder texts below.
    const LevelData* current = session ? session->CurrentLevel() : nullptr;
    if (!current) {
        level_->SetText("Pipework");
        title_->SetText("Choose a pack");
        moves_->SetText("");
    } else {
        const auto& board = session->CurrentGroupLevel;
        // The position is found by comparing ids. With a match at index 2 of 10 the label reads
        // "Level 3/10"; if no id matches, index ends equal to the size and the label falls back to
        // plain "Level".
        std::size_t index = 0;
        while (index < board.size() && board[index].id != current->id) ++index;
        if (index < board.size()) {
            level_->SetText(Packs::Format("Level {0}/{1}", index + 1, board.size()));
        } else {
            level_->SetText("Level");
        }
        const std::string pack = wiring_.packName ? wiring_.packName() : std::string();
        const std::string boardTitle = session->TitleGroupLevels(board);
        title_->SetText(pack.empty() ? boardTitle : pack + "  |  " + boardTitle);
        const int moves = wiring_.currentMoves ? wiring_.currentMoves->Value() : 0;
        const std::string best = wiring_.bestMoveStr ? wiring_.bestMoveStr->Value() : std::string("--");
        std::string line =
            Packs::Format("Moves {0}   Best {1}   Pairs {2}", moves, best, current->idLineColors.size());
        const PassedEnum result = wiring_.result ? wiring_.result(current->id) : PassedEnum::None;
        // PassedEnum::None adds nothing, so an unsolved level with 4 moves, no wired best and 5
        // colour pairs reads "Moves 4   Best --   Pairs 5".
        if (result == PassedEnum::PassedPerfect) line += "   Perfect";
        if (result == PassedEnum::Passed) line += "   Passed";
        moves_->SetText(line);
    }
    // Kept outside the branch above, so the hint count is updated even when no level is open.
    if (hintLabel_) {
        const int hints = wiring_.hintCount ? wiring_.hintCount->Value() : 0;
        hintLabel_->SetText(Packs::Format("Hint {0}", hints));
    }
}

}  // namespace GameComponents
