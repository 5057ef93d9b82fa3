#pragma once
// EffectsWiring: the feel of a play scene, built beside the board and the screens: the board
// transition and the win badge, the passed / perfect overlay, the sound and vibration managers
// with their shared event objects, the toasts, and the sounds of the game's moments.
//
//   Board
//   ├─ ChangeEffect   GameViewChangeEffect (registered in the session when enabled)
//   └─ WinEffect      WinEffectView (the board controller's win badge)
//   UI
//   ├─ PerfectOverlay WinOverlayView with PerfectViewController
//   └─ Toasts         ToastController, ToastView and the hidden message template
//   Feel              SoundManager, VibrateManager, the music loop

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sound_manager_event.h"
#include "app/toast_event.h"
#include "app/vibrate_manager_event.h"
#include "config/feel_values.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"
#include "screens/play/perfect_event.h"

namespace Packs {
class Node;
class SoundManager;
class VibrateManager;
class ITextSource;
}  // namespace Packs

namespace GameComponents {

class GameView;
class GameViewInstance;
class GameViewChangeEffect;
class LevelScoreStore;
class PersistedValues;
class SceneData;
class WinEffectView;
class WinOverlayView;
class TutorialScreenView;
class TutorialHandView;
struct BoardViews;

// The sound clips of the game's moments (paths under the root folder).
struct FeelSounds {
    std::string button, lineJoined, levelWon, perfect, hint, undo, notice, timeRunningOut, music;
    static FeelSounds FromScene(const SceneData& scene, const std::string& rootFolder);
};

class EffectsWiring {
  public:
    struct Deps {
        FeelValues& values;
        const SceneData& scene;
        std::string rootFolder;
    };
    explicit EffectsWiring(Deps deps);
    struct Scene {
        Packs::Node& root;
        Packs::Node& board;
        Packs::Node& ui;
        GameView& gameView;
        GameViewInstance& session;
        const BoardViews& views;
        LevelScoreStore& scores;
        const Packs::ITextSource& texts;
    };
    void BuildPlayScene(Scene scene);

    // The tutorial scene's flow and its hand (after BuildPlayScene).
    struct Tutorial {
        Packs::Node& root;
        Packs::Node& board;
        Packs::Node* camera;  // optional
        GameView& gameView;
        Packs::SavedDataBoolObject& passedTutorial;
        int tutorialLevel;
        int gameSceneIndex;
        std::function<void()> openTutorialLevel;
        std::function<void()> loadGameScene;
    };
    void BuildTutorial(Tutorial tutorial);
    TutorialScreenView* TutorialScreen() const { return tutorialScreen_; }
    TutorialHandView* TutorialHand() const { return tutorialHand_; }

    Packs::SoundManagerEvent& Sounds() { return soundEvent_; }
    Packs::VibrateManagerEvent& Vibration() { return vibrateEvent_; }
    Packs::ToastEvent& Toasts() { return toastEvent_; }
    PerfectEvent& Perfect() { return perfectEvent_; }
    const FeelSounds& Clips() const { return sounds_; }
    FeelValues* Values() const { return values_; }

    // The moments that have a sound.
    void PlayButton() { soundEvent_.PlayEffect(sounds_.button); }
    void PlayHint() { soundEvent_.PlayEffect(sounds_.hint); }
    void PlayUndo() { soundEvent_.PlayEffect(sounds_.undo); }
    void PlayNotice() { soundEvent_.PlayEffect(sounds_.notice); }
    void PlayTimeRunningOut() { soundEvent_.PlayEffect(sounds_.timeRunningOut); }

    // Scene objects of the scene built last (for tests).
    GameViewChangeEffect* ChangeEffect() const { return changeEffect_; }
    WinEffectView* Badge() const { return badge_; }
    WinOverlayView* Overlay() const { return overlay_; }

  private:
    void OnConnectedLine(int colorIndex);
    void OnWin();

    Deps deps_;
    FeelValues* values_;
    FeelSounds sounds_;
    Packs::SoundManagerEvent soundEvent_;
    Packs::VibrateManagerEvent vibrateEvent_;
    Packs::ToastEvent toastEvent_;
    PerfectEvent perfectEvent_;

    GameView* gameView_ = nullptr;
    GameViewInstance* session_ = nullptr;
    LevelScoreStore* scores_ = nullptr;
    GameViewChangeEffect* changeEffect_ = nullptr;
    WinEffectView* badge_ = nullptr;
    WinOverlayView* overlay_ = nullptr;
    TutorialScreenView* tutorialScreen_ = nullptr;
    TutorialHandView* tutorialHand_ = nullptr;
    Packs::Subscription tutorialLevel_;
    Packs::Subscription connected_;
    Packs::Subscription won_;
    Packs::Subscription undone_;
};

}  // namespace GameComponents
