#pragma once
// EndlessBar: the strip by the board while endless levels are played (under the top bar of a
// portrait window, in the status pane of a landscape one; the board is fitted clear of it): the
// level's code with a button that copies it, and, while the next level is still being made, a card with a
// spinning progress ring in the middle of the board's area. The board under the card is dimmed and takes no
// touches until the level is there.

#include <functional>
#include <string>

#include "core/i_text_source.h"
#include "engine/component.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class Node;
class ScreenAreaReserver;
class ScreenAreas;
class Text;
}  // namespace Packs

namespace GameComponents {

class EndlessBar : public Packs::Component {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        std::function<void()> onCopy;
        // The bands the bars cover; optional (without it the card is centred on the whole screen).
        Packs::ScreenAreas* areas = nullptr;
    };

    explicit EndlessBar(Deps deps) : deps_(std::move(deps)) {}

    // Shows the strip with this code; an empty code hides it.
    void SetCode(const std::string& code);
    // Shows or hides the progress ring.
    void SetWaiting(bool waiting);
    bool Waiting() const { return waiting_; }
    const std::string& Code() const { return code_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;

  private:
    // Lays the waiting layer over the part of the screen the bars leave to the board.
    void PlaceWaiting();
    // The strip under the top bar of a portrait window, in the status pane of a landscape one.
    void Layout(bool landscape);

    Deps deps_;
    std::string code_;
    bool waiting_ = false;
    Packs::Node* strip_ = nullptr;
    Packs::Text* label_ = nullptr;
    Packs::Node* copy_ = nullptr;
    Packs::ScreenAreaReserver* band_ = nullptr;
    bool landscape_ = false;
    bool laidOut_ = false;
    Packs::Node* waitingLayer_ = nullptr;
    Packs::Node* spinner_ = nullptr;
};

}  // namespace GameComponents
