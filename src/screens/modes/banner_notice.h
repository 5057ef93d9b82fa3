#pragma once
// BannerNotice: an in-app notice that slides in from the top of the window, stays a few seconds and
// slides out again (a reached achievement). A new notice while one shows replaces its text and
// starts its stay again.

#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/text.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class BannerNotice : public Packs::Component {
  public:
    static constexpr float kSlideSeconds = 0.3f;
    struct Deps {
        Packs::UiStyle style;
        float staySeconds = 3.0f;
    };
    explicit BannerNotice(Deps deps) : deps_(std::move(deps)) {}

    void Show(const std::string& title, const std::string& message);
    bool Shown() const { return phase_ != Phase::Hidden; }
    const std::string& TitleText() const;
    const std::string& MessageText() const;
    // 0 hidden above the window … 1 fully in.
    float SlideIn() const { return slide_; }
    // Raised on every Show.
    Packs::Event<> onShown;

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    enum class Phase { Hidden, In, Stay, Out };
    void Place();
    Deps deps_;
    Packs::Node* banner_ = nullptr;
    Packs::Text* title_ = nullptr;
    Packs::Text* message_ = nullptr;
    Phase phase_ = Phase::Hidden;
    float slide_ = 0;
    float stay_ = 0;
};

}  // namespace GameComponents
