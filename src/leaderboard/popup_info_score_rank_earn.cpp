/*
 * Builds a static popup in Awake: a dimmed background, a panel with a title and an explanation,
 * and a button that closes it.
 */
#include "leaderboard/popup_info_score_rank_earn.h"

#include "core/text_keys.h"

namespace GameComponents {

void PopupInfoScoreRankEarn::Awake() {
    Packs::Node& root = GetNode();
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.6f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 900});
    Packs::UiBuilder::Panel(panel, style_.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    // Anchors to the middle of the panel's top edge, so the negative y offsets lead down into the
    // panel.
    const Packs::Vector2 top{0.5f, 1.0f};
    // The texts are read once, so a popup that is already built keeps its wording.
    Packs::UiBuilder::Label(panel, "Title", top, {0, -60}, {820, 110},
                            texts_.Text(Packs::TextKeys::ScoreInfoTitle), 66, style_.text);
    auto& text = Packs::UiBuilder::Label(panel, "Text", top, {0, -200}, {800, 480},
                                         texts_.Text(Packs::TextKeys::ScoreInfoText), 44, style_.text);
    text.SetWrap(true);
    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0}, {0, 60}, {420, 120},
                                 texts_.Text(Packs::TextKeys::ButtonClose), style_, [this]() { Close(); });
}

}  // namespace GameComponents
