/*
 * Builds the sound, vibration, transition, badge, overlay and toast objects of a play scene and
 * connects them to the game view's events. The event objects and clip paths are members and serve
 * one scene after another, while the node and component pointers are replaced by each build. A
 * joined line, a win or an undo arrives through a subscription and is passed on as a sound, and
 * where fitting a vibration or an overlay event. BuildTutorial must follow BuildPlayScene, which
 * clears the tutorial's pointers and subscription.
 */
#include "features/effects/effects_wiring.h"

#include "app/sound_manager.h"
#include "app/toast_controller.h"
#include "app/vibrate_manager.h"
#include "board_view/board_view_factory.h"
#include "board_view/game_view_change_effect.h"
#include "board_view/hand_picture.h"
#include "board_view/tutorial_hand_view.h"
#include "board_view/tutorial_screen_view.h"
#include "board_view/win_effect_view.h"
#include "config/scene_data.h"
#include "core/i_text_source.h"
#include "core/log.h"
#include "core/text_keys.h"
#include "engine/image.h"
#include "engine/mesh_renderer.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game_view/game_view.h"
#include "game_view/game_view_instance.h"
#include "progress/level_score_store.h"
#include "screens/play/perfect_view_controller.h"
#include "screens/play/win_overlay_view.h"

namespace GameComponents {

FeelSounds FeelSounds::FromScene(const SceneData& scene, const std::string& rootFolder) {
    auto clip = [&](const char* name) {
        const std::string file = scene.String(std::string("sounds.") + name, "");
        // An unset clip stays empty instead of becoming the bare folder. With root "assets",
        // "click.wav" becomes "assets/click.wav", but "" stays "", which is what the music check
        // in BuildPlayScene tests.
        return file.empty() ? std::string() : rootFolder + "/" + file;
    };
    FeelSounds s;
    s.button = clip("button");
    s.lineJoined = clip("lineJoined");
    s.levelWon = clip("levelWon");
    s.perfect = clip("perfect");
    s.hint = clip("hint");
    s.undo = clip("undo");
    s.notice = clip("notice");
    s.timeRunningOut = clip("timeRunningOut");
    s.music = clip("music");
    return s;
}

// deps_ is declared before values_ and sounds_, so both can read it here; `deps` itself has been
// moved from. The values and scene are held by reference and must outlive this object.
EffectsWiring::EffectsWiring(Deps deps) : deps_(std::move(deps)), values_(&deps_.values) {
    sounds_ = FeelSounds::FromScene(deps_.scene, deps_.rootFolder);
}

void EffectsWiring::BuildPlayScene(Scene scene) {
    // The objects of the previous scene are gone.
    tutorialLevel_.Reset();
    // Cleared after the subscription is reset, because its callback dereferences tutorialHand_.
    // Without a following BuildTutorial both getters return nullptr.
    tutorialScreen_ = nullptr;
    tutorialHand_ = nullptr;
    gameView_ = &scene.gameView;
    session_ = &scene.session;
    scores_ = &scene.scores;
    const SceneData& data = deps_.scene;

    // Sound and vibration first: the views below may play at once.
    Packs::Node& feel = scene.root.CreateChild("Feel");
    if (values_) {
        feel.CreateChild("SoundManager")
            .AddComponent<Packs::SoundManager>(
                Packs::SoundManager::Deps{soundEvent_, values_->soundOn, values_->musicOn});
        feel.CreateChild("VibrateManager")
            .AddComponent<Packs::VibrateManager>(
                Packs::VibrateManager::Deps{vibrateEvent_, values_->vibrateOn});
        // Raised after SoundManager has been given soundEvent_, so that the manager is there when
        // the loop is requested.
        if (!sounds_.music.empty()) soundEvent_.PlayLoop(sounds_.music);
    }

    // The board transition, registered in the session when enabled.
    const BoardViews& views = scene.views;
    // Either view may be null; the callbacks below then give an empty list or a 1 by 1 board. They
    // capture these pointers by value and so do not depend on the BoardViews struct staying alive.
    BoardBgView* cells = views.boardBgView;
    ColorIndexDotPooler* dots = views.colorDotPooler;
    changeEffect_ =
        &scene.board.CreateChild("ChangeEffect")
             .AddComponent<GameViewChangeEffect>(GameViewChangeEffect::Deps{
                 scene.board, scene.session,
                 [dots]() { return dots ? dots->DotsTransformActive() : std::vector<Packs::Node*>{}; },
                 [cells]() { return cells ? cells->CellsTransformActive() : std::vector<Packs::Node*>{}; },
                 [cells]() {
                     if (!cells) return Packs::Vector2{1, 1};
                     const LevelData& level = cells->currentLevel();
                     // Columns become x and rows y: a level 5 columns wide and 7 rows high gives
                     // {5, 7}.
                     return Packs::Vector2{static_cast<float>(level.col), static_cast<float>(level.row)};
                 }});
    // The component's current value is handed in as the fallback, so its own default stands when
    // the scene data has no such key. The other timings and speeds below are read the same way.
    changeEffect_->effectTime = data.Float("effects.transitionSeconds", changeEffect_->effectTime);

    // The win badge over the board centre.
    badge_ = &scene.board.CreateChild("WinEffect").AddComponent<WinEffectView>();
    badge_->timeAnim = data.Float("effects.badgeSeconds", badge_->timeAnim);
    scene.gameView.BindWinEffectView(badge_);

    // The passed / perfect overlay: a band between the board and the bottom bar.
    Packs::Node& overlayNode = scene.ui.CreateChild("PerfectOverlay");
    overlayNode.AddComponent<Packs::RectTransform>().Stretch();
    // Both bands share one size and place, since a win shows one or the other. They start with
    // zero alpha, and as they are no raycast targets, RaycastNode looks past them to the controls
    // beneath.
    auto band = [&](const char* name, unsigned rgb) -> Packs::Image& {
        Packs::Node& node = overlayNode.CreateChild(name);
        auto& rect = node.AddComponent<Packs::RectTransform>();
        rect.SetSize({1000, 170});
        rect.SetAnchoredPosition({0, -640});
        auto& image =
            node.AddComponent<Packs::Image>(Packs::Shape::RoundedRect(40), Packs::Color::FromHex(rgb, 0));
        image.SetRaycastTarget(false);
        return image;
    };
    Packs::Image& passed = band("Passed", 0x2E9E5B);
    Packs::Image& perfect = band("Perfect", 0xE0A21E);
    Packs::Node& labelNode = perfect.GetNode().CreateChild("Label");
    labelNode.AddComponent<Packs::RectTransform>().Stretch();
    auto& label = labelNode.AddComponent<Packs::Text>(scene.texts.Text(Packs::TextKeys::WinPerfect), 96.0f,
                                                      Packs::Color::White().WithAlpha(0));
    overlay_ = &overlayNode.AddComponent<WinOverlayView>();
    overlay_->winImg = {&passed};
    overlay_->winPerfectImg = {&perfect};
    overlay_->textPerfectImg = &label;
    // These callbacks hold references to the bands. The event belongs to the overlay view on the
    // parent node of those bands, so no subscription handle is kept here.
    overlay_->passedViewEvent.Subscribe([&passed](bool show) { passed.GetNode().SetActive(show); });
    overlay_->passedPerfectViewEvent.Subscribe([&perfect](bool show) { perfect.GetNode().SetActive(show); });
    // Joins the two ends of the win path: OnWin raises perfectEvent_, and this controller receives
    // that event together with the overlay to show.
    auto& controller = overlayNode.AddComponent<PerfectViewController>(perfectEvent_, *overlay_);
    controller.timeAnimWinEffect = data.Float("effects.passedOverlaySeconds", controller.timeAnimWinEffect);
    controller.timeAnimWinPerfectEffect =
        data.Float("effects.perfectOverlaySeconds", controller.timeAnimWinPerfectEffect);

    // Toasts: copies of a hidden message near the bottom of the screen.
    Packs::Node& toasts = scene.ui.CreateChild("Toasts");
    toasts.AddComponent<Packs::RectTransform>().Stretch();
    Packs::Node& templ = toasts.CreateChild("ToastMessage");
    auto& templRect = templ.AddComponent<Packs::RectTransform>();
    templRect.SetSize({900, 120});
    templRect.SetAnchoredPosition({0, -600});
    // The image has to give up pointer hits explicitly; the Text below already does so in its
    // constructor. Otherwise a toast would catch presses meant for what lies under it.
    templ.AddComponent<Packs::Image>(Packs::Shape::RoundedRect(36), Packs::Color::FromHex(0x1C2233, 0.92f))
        .SetRaycastTarget(false);
    Packs::Node& toastText = templ.CreateChild("Text");
    toastText.AddComponent<Packs::RectTransform>().Stretch();
    toastText.AddComponent<Packs::Text>("", 52.0f);
    auto& message = templ.AddComponent<Packs::ToastMessageView>();
    message.showTime = data.Float("effects.toastSeconds", message.showTime);
    // Hidden once it is fully set up, as it serves as the pattern for the messages and is not
    // shown itself.
    templ.SetActive(false);
    auto& toastView = toasts.AddComponent<Packs::ToastView>(message);
    // Listens on the same toastEvent_ that Toasts() hands out, so callers can raise a message
    // without knowing the scene's nodes.
    toasts.AddComponent<Packs::ToastController>(toastEvent_, toastView);

    // The handles are kept in members, so building the next scene replaces these subscriptions
    // instead of adding to them.
    connected_ =
        scene.gameView.onConnectedLine.Scoped([this](int colorIndex) { OnConnectedLine(colorIndex); });
    won_ = scene.gameView.onWinEvent.Scoped([this]() { OnWin(); });
    undone_ = scene.gameView.onUndo.Scoped([this]() { PlayUndo(); });
}

void EffectsWiring::BuildTutorial(Tutorial tutorial) {
    const SceneData& data = deps_.scene;
    Packs::Node& screenNode = tutorial.root.CreateChild("TutorialScreen");
    // Both callbacks drop the index they are given, because the supplied functions take none. The
    // functions are copied into the closures, as `tutorial` ends with this call while the screen
    // lives on.
    tutorialScreen_ = &screenNode.AddComponent<TutorialScreenView>(TutorialScreenView::Deps{
        tutorial.passedTutorial, [open = tutorial.openTutorialLevel](int) { open(); },
        [load = tutorial.loadGameScene](int) { load(); }, tutorial.camera});
    tutorialScreen_->gameplaySceneIndex = tutorial.gameSceneIndex;
    tutorialScreen_->indexLevelLoad = tutorial.tutorialLevel;
    tutorialScreen_->timeWaitingLoadGamePlayScene =
        data.Float("tutorial.waitBeforeGameSeconds", tutorialScreen_->timeWaitingLoadGamePlayScene);

    // The hand: its fingertip on the traced point, over the dots.
    Packs::Node& hand = tutorial.board.CreateChild("TutorialHand");
    auto& picture = hand.AddComponent<Packs::MeshRenderer>();
    picture.SetMesh(HandPicture::Build(data.Float("tutorial.handSize", 1.0f)));
    // One layer below the win badge, so the badge covers the hand.
    picture.SetSortingLayer(WinEffectView::kSortingLayer - 1);
    picture.SetAlpha(0);
    hand.SetActive(false);
    // The callbacks below capture the game view through this reference and not through `tutorial`,
    // which is gone by the time they run. The game view must therefore outlive the hand view.
    GameView& gameView = tutorial.gameView;
    tutorialHand_ = &tutorial.board.CreateChild("TutorialHandView")
                         .AddComponent<TutorialHandView>(TutorialHandView::Deps{
                             hand, picture,
                             [&gameView]() {
                                 const LevelData* level = gameView.CurrentLevelData();
                                 // Until a level is loaded the hand sees zero colours.
                                 return level ? static_cast<int>(level->idLineColors.size()) : 0;
                             },
                             [&gameView](int color) { return gameView.CheckColorCompleted(color); },
                             [&gameView](int color) {
                                 // The points keep the order of the colour's cell ids, so the ids
                                 // 3, 4, 9 give three positions in that order for the hand to
                                 // trace. The list is empty while the level or the line process is
                                 // missing.
                                 std::vector<Packs::Vector2> points;
                                 const LevelData* level = gameView.CurrentLevelData();
                                 const LineProcess* process = gameView.GetLineProcess();
                                 if (!level || !process) return points;
                                 for (int id : level->GetLineCellIdsByColorIndex(color))
                                     points.push_back(process->CellIndexToCellPosition(id));
                                 return points;
                             }});
    tutorialHand_->handMoveSpeed = data.Float("tutorial.handMoveSpeed", tutorialHand_->handMoveSpeed);
    tutorialHand_->fadeSpeed = data.Float("tutorial.handFadeSpeed", tutorialHand_->fadeSpeed);
    // Every colour joined: on to the game.
    tutorialHand_->onAllJoined = [this]() { tutorialScreen_->LoadGamePlayScene(); };
    // The hand starts once the level is on the board (it arrives after the pack is read).
    tutorialLevel_ = gameView.onGeneratedLevel.Scoped([this](const LevelData& level) {
        // A level without line colours leaves the hand idle, as there is nothing to trace.
        if (!level.idLineColors.empty()) tutorialHand_->StartTutorial();
    });
}

// On the line that completes the level it leaves both sound and vibration to OnWin. This depends
// on the line process already reporting the win when onConnectedLine fires. Without a line process
// the line counts as an ordinary one.
void EffectsWiring::OnConnectedLine(int /*colorIndex*/) {
    // The level's last line sounds as the win.
    if (gameView_ && gameView_->GetLineProcess() && gameView_->GetLineProcess()->isCompletedWinLevel())
        return;
    soundEvent_.PlayEffect(sounds_.lineJoined);
    vibrateEvent_.lightImpactVibrate();
}

// Picks exactly one sound and one overlay event. A missing game view or line process counts as an
// ordinary win, and the success vibration follows in both cases.
void EffectsWiring::OnWin() {
    const LineProcess* process = gameView_ ? gameView_->GetLineProcess() : nullptr;
    const bool perfect = process && process->WinStatus() == PassedEnum::PassedPerfect;
    if (perfect) {
        soundEvent_.PlayEffect(sounds_.perfect);
        perfectEvent_.InvokeWinPerfect();
    } else {
        soundEvent_.PlayEffect(sounds_.levelWon);
        perfectEvent_.InvokeWin();
    }
    vibrateEvent_.successVibrate();
}

}  // namespace GameComponents
