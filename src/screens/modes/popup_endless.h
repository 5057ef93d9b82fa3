#pragma once
// PopupEndless: the endless levels screen. The player picks the board kind (square or hexagonal) and
// the side (from the smallest to the largest endless size) and starts playing; the screen also shows
// the current run of wins and the best one, and leads to the level code screen. What happens on Play
// is handed in by the scene.

#include <functional>

#include "core/i_text_source.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class Button;
class Text;
}  // namespace Packs

namespace GameComponents {

class PopupEndless : public Packs::Popup {
  public:
    static constexpr int kMinSize = 5;
    static constexpr int kMaxSize = 15;

    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        // Starts endless play of (hexagonal?, side).
        std::function<void(bool hexa, int size)> onPlay;
        // The current run and the best run, read each time the screen opens.
        std::function<int()> run;
        std::function<int()> bestRun;
        // Opens the level code screen; optional (without it the screen offers no code entry).
        std::function<void()> onEnterCode;
        // The board shown as the screen opens and each time the player changes it; optional (the
        // scene makes that board's level ahead, so that Play mostly opens it at once).
        std::function<void(bool hexa, int size)> onChoice;
    };

    explicit PopupEndless(Deps deps) : deps_(std::move(deps)) {}

    bool Hexa() const { return hexa_; }
    int Size() const { return size_; }
    // The choice the screen starts from (clamped to the sizes offered).
    void Choose(bool hexa, int size);
    // The player's changes of the choice.
    void PickKind(bool hexa);
    void StepSize(int delta);
    void Play();

    void OnOpen() override;

  protected:
    void Awake() override;

  private:
    void Refresh();
    void TellChoice();

    Deps deps_;
    bool hexa_ = false;
    int size_ = 7;
    Packs::Button* square_ = nullptr;
    Packs::Button* hexaButton_ = nullptr;
    Packs::Text* sizeLabel_ = nullptr;
    Packs::Text* runLabel_ = nullptr;
};

}  // namespace GameComponents
