#pragma once
// NotificationInApp: an in-app banner that slides in from above the top edge (timeAnim seconds,
// elastic ease out), stays timeWaitForRead seconds, and slides back (elastic ease in), then raises
// FireNotiCompleteEvent. A banner asked for while one shows waits its turn. Nothing shows while
// the persisted switch notificationOn is off (optional: null means on).

#include <deque>
#include <string>
#include <utility>

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/easing.h"
#include "engine/text.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class NotificationInApp : public Packs::Component {
  public:
    struct Deps {
        Packs::UiStyle style;
        Packs::SavedDataBoolObject* notificationOn = nullptr;  // optional
    };

    explicit NotificationInApp(Deps deps) : deps_(deps) {}

    float timeAnim = 1.0f;
    float timeWaitForRead = 3.0f;
    Packs::Ease easeOutType = Packs::Ease::OutElastic;
    Packs::Ease easeInType = Packs::Ease::InElastic;

    Packs::Event<bool> showNotiEvent;
    Packs::Event<const std::string&> setTitleEvent;
    Packs::Event<const std::string&> setTextEvent;
    Packs::Event<> FireNotiCompleteEvent;

    void Show(const std::string& title, const std::string& text);
    bool Showing() const { return phase_ != Phase::Idle; }
    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }
    std::size_t Waiting() const { return queue_.size(); }
    // How far the banner is in: 0 above the edge, 1 fully in.
    float Shown() const { return shown_; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    enum class Phase { Idle, In, Read, Out };
    void Begin(const std::string& title, const std::string& text);
    void Place();

    Deps deps_;
    Packs::Node* background = nullptr;
    Packs::Text* titleLabel_ = nullptr;
    Packs::Text* textLabel_ = nullptr;
    Phase phase_ = Phase::Idle;
    float t_ = 0;
    float shown_ = 0;
    std::string title_, text_;
    std::deque<std::pair<std::string, std::string>> queue_;
};

}  // namespace GameComponents
