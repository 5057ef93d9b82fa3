/*
 * Joins the endless run to its scene: builds the bar, the endless screen and the level code
 * screen, and turns their callbacks into calls on the run. Control goes down from a screen to the
 * run, and the results come back through the run's three events, which refresh the bar, the chosen
 * board or the refusal message. A component on the bar's node polls the run each frame, which is
 * how a finished level gets opened. The run lives in the wiring, while the screen pointers are set
 * by BuildScene and dropped by SceneGone, so the handlers check them before use.
 */
#include "features/endless/endless_wiring.h"

#include "core/log.h"
#include "core/text_keys.h"
#include "engine/component.h"
#include "engine/i_device.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "screens/modes/endless_bar.h"
#include "screens/modes/popup_endless.h"
#include "screens/modes/popup_level_code.h"
#include "ui_kit/popup_event.h"

namespace GameComponents {

namespace {

// Polls the level worker once a frame on the main thread.
class EndlessPump : public Packs::Component {
  public:
    explicit EndlessPump(EndlessWiring& wiring) : wiring_(wiring) {}

  protected:
    void Update(float) override { wiring_.Poll(); }

  private:
    EndlessWiring& wiring_;
};

}  // namespace

EndlessWiring::EndlessWiring(Deps deps)
    : deps_(std::move(deps)),
      run_(EndlessRun::Deps{deps_.session, deps_.values, deps_.fail, deps_.waitForLevels, deps_.makeLevels,
                            /*levels=*/nullptr, /*seed=*/std::nullopt}) {
    // The handlers capture this and can fire with no scene built. The subscriptions are declared
    // after the run in the class, so they are released before it is destroyed.
    subscriptions_.push_back(run_.Changed.Scoped([this]() { ShowState(); }));
    subscriptions_.push_back(run_.BoardChanged.Scoped([this]() { ShowChoice(); }));
    subscriptions_.push_back(run_.CodeRefused.Scoped([this](const std::string& text) { ShowRefused(text); }));
}

EndlessWiring::~EndlessWiring() = default;

void EndlessWiring::BuildScene(Packs::Node& ui, Packs::Node& screens, const Packs::UiStyle& style,
                               Packs::PopupEvent& popups, Packs::ScreenAreas* areas) {
    popups_ = &popups;
    Packs::Node& barNode = ui.CreateChild("EndlessBar");
    barNode.AddComponent<Packs::RectTransform>().Stretch();
    bar_ = &barNode.AddComponent<EndlessBar>(
        EndlessBar::Deps{deps_.texts, style, [this]() { CopyCode(); }, areas});
    // The pump keeps a reference to this wiring, so the wiring must outlive the bar's node.
    barNode.AddComponent<EndlessPump>(*this);

    Packs::Node& screenNode = screens.CreateChild("PopupEndless");
    screenNode.AddComponent<Packs::RectTransform>().Stretch();
    screen_ = &screenNode.AddComponent<PopupEndless>(PopupEndless::Deps{
        deps_.texts, style,
        [this](bool hexa, int size) {
            // Start returns false for a size outside the codes' range; the screens then stay open
            // and the current play is untouched.
            if (run_.Start(hexa ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size))
                PlayChosen();
        },
        [this]() { return run_.Run(); }, [this]() { return deps_.values.endlessBestRun.Value(); },
        [this]() { OpenCodeScreen(); },
        [this](bool hexa, int size) {
            run_.Prepare(hexa ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square, size);
        }});
    // A run started before the scene was built raised BoardChanged with no screen to receive it,
    // so the choice is set here once. ShowState below does the same for the bar.
    ShowChoice();

    Packs::Node& codeNode = screens.CreateChild("PopupLevelCode");
    codeNode.AddComponent<Packs::RectTransform>().Stretch();
    codeScreen_ = &codeNode.AddComponent<PopupLevelCode>(PopupLevelCode::Deps{
        deps_.texts, style,
        [this](const std::string& text, std::string& message) { return OpenCodeFromScreen(text, message); },
        [this]() { return deps_.device.GetClipboardText(); }});
    ShowState();
}

// Clears just the pointers; the run keeps its level, code and win count for the next scene.
void EndlessWiring::SceneGone() {
    screen_ = nullptr;
    codeScreen_ = nullptr;
    bar_ = nullptr;
    popups_ = nullptr;
}

void EndlessWiring::OpenEndless() {
    if (screen_ && popups_) popups_->ShowPopup(&screen_->GetNode());
}

void EndlessWiring::OpenCodeScreen() {
    if (codeScreen_ && popups_) popups_->ShowPopup(&codeScreen_->GetNode());
}

void EndlessWiring::PlayChosen() {
    // The level (or the ring while it is made) shows over the board, not under the screens.
    if (screen_ && screen_->Showing()) screen_->CloseNoAnim();
    if (codeScreen_ && codeScreen_->Showing()) codeScreen_->CloseNoAnim();
    if (deps_.onPlayChosen) deps_.onPlayChosen();
}

bool EndlessWiring::OpenCodeFromScreen(const std::string& text, std::string& message) {
    std::string error;
    const std::optional<GameComponents::EndlessLevelCode> code =
        GameComponents::EndlessLevelCode::Parse(text, error);
    // Parsing comes before any call to the run, so malformed text cannot disturb the play in
    // progress. The parser's reason goes to the log, and the player gets the translated message.
    if (!code) {
        Packs::Log::Info("Level Code Refused: {0}", error);
        message = deps_.texts.Text(Packs::TextKeys::LevelCodeInvalid);
        return false;
    }
    // This just asks for the level. Whether the seed gives one is known later, in Poll, so true
    // here means the code was well formed; a failure comes back through ShowRefused.
    run_.StartPlayerCode(*code, text);
    PlayChosen();
    return true;
}

void EndlessWiring::ShowRefused(const std::string& text) {
    if (codeScreen_ && popups_) {
        // PlayChosen closed this screen when the code was accepted, so it has to be opened again.
        popups_->ShowPopup(&codeScreen_->GetNode());
        codeScreen_->ShowRefused(text, deps_.texts.Text(Packs::TextKeys::LevelCodeNoLevel));
    }
}

void EndlessWiring::ShowChoice() {
    // Play started by a level code or from the command line shows its board on the endless screen too.
    const std::optional<GameComponents::EndlessLevelCode>& board = run_.Board();
    if (screen_ && board) screen_->Choose(board->kind == GameComponents::GridKind::Hexa, board->size);
}

bool EndlessWiring::CopyCode() {
    // The code is empty from the start of a play until its first level opens. While a later level
    // is awaited it is still the previous level's code, and that is what gets copied.
    if (run_.LevelCode().empty()) return false;
    deps_.device.SetClipboardText(run_.LevelCode());
    if (deps_.notice) deps_.notice(deps_.texts.Text(Packs::TextKeys::EndlessCodeCopied));
    return true;
}

void EndlessWiring::ShowState() {
    if (!bar_) return;
    bar_->SetCode(run_.ShownCode());
    bar_->SetWaiting(RingShowing());
}

}  // namespace GameComponents
