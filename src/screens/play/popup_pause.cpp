/*
 * Builds the pause prompt in Awake as a dim layer and a panel holding one column of buttons.
 * Resume goes through Close; the others close at once through CloseNoAnim and then run the
 * callback that the scene handed in. The main-menu button is made only when its callback is set.
 */
#include "screens/play/popup_pause.h"

#include "engine/rect_transform.h"

namespace GameComponents {

void PopupPause::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    // A dimmed layer over the game, and the prompt's panel, which scales in and out.
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, style.dim, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {760, 900});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), style.panelCornerRadius);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -60}, {700, 120},
                            deps_.texts.Text(Packs::TextKeys::PauseTitle), 80, style.text);
    // Wraps a callback so that the prompt is already closed when it runs. The returned lambda
    // keeps its own copy of the callback, and an empty one leaves a button that only closes the
    // prompt.
    const auto run = [this](const std::function<void()>& action) {
        return [this, action]() {
            CloseNoAnim();
            if (action) action();
        };
    };
    Packs::UiBuilder::MakeButton(panel, "Resume", top, {0, -230}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonResume), style,
                                 [this]() { Close(); });
    Packs::UiBuilder::MakeButton(panel, "Restart", top, {0, -390}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonRestartLevel), style,
                                 run(deps_.onRestart));
    Packs::UiBuilder::MakeButton(panel, "Packs", top, {0, -550}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonChoosePack), style,
                                 run(deps_.onPacks));
    // Rows are 160 apart, so the next free one is -710. When the main-menu button takes it, Quit
    // moves to -870 and the panel grows from 900 to 1060, the same 160, which keeps the space
    // below Quit.
    float y = -710;
    if (deps_.onMenu) {
        Packs::UiBuilder::MakeButton(panel, "Menu", top, {0, y}, {560, 130},
                                     deps_.texts.Text(Packs::TextKeys::ButtonMainMenu), style,
                                     run(deps_.onMenu));
        y -= 160;
        if (auto* rect = panel.GetComponent<Packs::RectTransform>()) rect->SetSizeDelta({760, 1060});
    }
    Packs::UiBuilder::MakeButton(panel, "Quit", top, {0, y}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::ButtonQuit), style, run(deps_.onQuit));
}

}  // namespace GameComponents
