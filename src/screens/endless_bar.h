#pragma once
// EndlessBar: the strip over the board while endless levels are played: the level's code with a
// button that copies it, and, while the next level is still being made, a card with a spinning
// progress ring in the middle of the board's area. The board under the card is dimmed and takes no
// touches until the level is there.

#include <functional>
#include <string>

#include "core/i_text_source.h"
#include "engine/component.h"
#include "screens/ui_builder.h"

namespace Packs {
class Node;
class ScreenAreas;
class Text;
}  // namespace Packs

namespace GameComponents {

class EndlessBar : public Packs::Component {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        UiStyle style;
        std::function<void()> onCopy;
        // The bands the bars cover; optional (without it the card is centred on the whole screen).
        const Packs::ScreenAreas* areas = nullptr;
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
    void Update(float deltaTime) override;

  private:
    // Lays the waiting layer over the part of the screen the bars leave to the board.
    void PlaceWaiting();

    Deps deps_;
    std::string code_;
    bool waiting_ = false;
    Packs::Node* strip_ = nullptr;
    Packs::Text* label_ = nullptr;
    Packs::Node* waitingLayer_ = nullptr;
    Packs::Node* spinner_ = nullptr;
};

}  // namespace GameComponents
