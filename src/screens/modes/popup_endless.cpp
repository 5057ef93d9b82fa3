/*
 * Keeps the chosen board kind and size, draws them, and reports them to the scene. Every change
 * goes through Choose, which stores and redraws; the player's own changes and each opening also
 * call onChoice, while a direct Choose stays silent.
 */
#include "screens/modes/popup_endless.h"

#include <algorithm>

#include "core/log.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"

namespace GameComponents {

void PopupEndless::Choose(bool hexa, int size) {
    hexa_ = hexa;
    // Clamping here covers both a starting choice and the steps: from 15, one step up stays at 15,
    // though StepSize still reports it.
    size_ = std::clamp(size, kMinSize, kMaxSize);
    Refresh();
}

void PopupEndless::PickKind(bool hexa) {
    Choose(hexa, size_);
    TellChoice();
}

void PopupEndless::StepSize(int delta) {
    Choose(hexa_, size_ + delta);
    TellChoice();
}

void PopupEndless::TellChoice() {
    if (deps_.onChoice) deps_.onChoice(hexa_, size_);
}

void PopupEndless::Play() {
    // The popup is closed before onPlay runs, so the handler starts with that already done.
    CloseNoAnim();
    if (deps_.onPlay) deps_.onPlay(hexa_, size_);
}

void PopupEndless::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.55f}, 0);
    // Seven rows (offsets are the rows' top edges); the panel fits a landscape canvas (1080 high) as well as
    // a portrait one.
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {760, 990});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    const Packs::ITextSource& texts = deps_.texts;
    // Each offset is the one above plus that row's height and a gap: Play at -540 is 120 high and
    // ends at -660, so the next row starts at -680.
    const float row = 120;
    Packs::UiBuilder::Label(panel, "Title", top, {0, -40}, {700, 110},
                            texts.Text(Packs::TextKeys::EndlessTitle), 72, style.text);
    square_ = &Packs::UiBuilder::MakeButton(panel, "Square", top, {-170, -170}, {320, row},
                                            texts.Text(Packs::TextKeys::EndlessSquare), style,
                                            [this]() { PickKind(false); });
    hexaButton_ = &Packs::UiBuilder::MakeButton(panel, "Hexa", top, {170, -170}, {320, row},
                                                texts.Text(Packs::TextKeys::EndlessHexa), style,
                                                [this]() { PickKind(true); });
    Packs::UiBuilder::MakeButton(panel, "Smaller", top, {-270, -310}, {row, row}, "-", style,
                                 [this]() { StepSize(-1); });
    sizeLabel_ = &Packs::UiBuilder::Label(panel, "Size", top, {0, -310}, {380, row}, "", 64, style.text);
    Packs::UiBuilder::MakeButton(panel, "Larger", top, {270, -310}, {row, row}, "+", style,
                                 [this]() { StepSize(1); });
    runLabel_ = &Packs::UiBuilder::Label(panel, "Run", top, {0, -440}, {700, 80}, "", 48, style.textMuted);
    Packs::UiBuilder::MakeButton(panel, "Play", top, {0, -540}, {560, row},
                                 texts.Text(Packs::TextKeys::EndlessPlay), style, [this]() { Play(); });
    // The button exists only when the callback does, so its click needs no test.
    if (deps_.onEnterCode) {
        Packs::UiBuilder::MakeButton(panel, "EnterCode", top, {0, -680}, {560, row},
                                     texts.Text(Packs::TextKeys::EndlessEnterCode), style,
                                     [this]() { deps_.onEnterCode(); });
    }
    // Close moves up into the code button's place when that is absent. At -820 it ends at -940,
    // within the panel's 990.
    Packs::UiBuilder::MakeButton(panel, "Close", top, {0, deps_.onEnterCode ? -820.0f : -680.0f}, {560, row},
                                 texts.Text(Packs::TextKeys::ButtonClose), style, [this]() { Close(); });
    // Shows a choice made before Awake, when Choose could only store it.
    Refresh();
}

void PopupEndless::OnOpen() {
    Refresh();
    TellChoice();
}

void PopupEndless::Refresh() {
    // The other widgets are made in the same Awake as this label, so this one test stands for them
    // all.
    if (!sizeLabel_) return;
    sizeLabel_->SetText(Packs::Format(deps_.texts.Text(Packs::TextKeys::EndlessSize), size_));
    // Both callbacks run on every redraw, thus also on each change of kind or size. A missing one
    // counts as 0.
    const int run = deps_.run ? deps_.run() : 0;
    const int best = deps_.bestRun ? deps_.bestRun() : 0;
    runLabel_->SetText(Packs::Format(deps_.texts.Text(Packs::TextKeys::EndlessRun), run, best));
    // The chosen kind is drawn in the accent colour.
    for (Packs::Button* button : {square_, hexaButton_}) {
        // True for exactly one button: with hexa_ false, the square one compares false with false
        // and is chosen.
        const bool chosen = (button == hexaButton_) == hexa_;
        if (auto* image = button->GetNode().GetComponent<Packs::Image>()) {
            image->SetColor(chosen ? deps_.style.accent : deps_.style.button);
        }
    }
}

}  // namespace GameComponents
