#pragma once
// ItemScoreEarn: one award line of the win screen, "title  +N" with the points in green bold; it
// fades in over 0.5 s after its delay and then reports its points. The line's rich text is kept in
// RichText(); the engine's text draws no markup, so the title and the points are two texts.

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/text.h"

namespace GameComponents {

class ItemScoreEarn : public Packs::Component {
  public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHeight = 90;

    ItemScoreEarn(Packs::Text& txtTitle, Packs::Text& txtPoints) : txtTitle(txtTitle), txtPoints(txtPoints) {}

    Packs::Text& txtTitle;
    Packs::Text& txtPoints;
    int scoreEarn = 0;

    // score: "+N".
    void Setup(const std::string& title, const std::string& score);
    void Show(float timeDelay, std::function<void(int)> done);
    float Height() const { return kHeight; }
    bool Shown() const { return shown_; }
    const std::string& RichText() const { return richText_; }

    // "{0}  <color #61FF00><b>+{1}</b></color>"
    static std::string LineText(const std::string& title, int points);

  protected:
    void Update(float deltaTime) override;

  private:
    std::string richText_;
    float delay_ = -1;
    float elapsed_ = 0;
    bool shown_ = false;
    std::function<void(int)> done_;
};

}  // namespace GameComponents
