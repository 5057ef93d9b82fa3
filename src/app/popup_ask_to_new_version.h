#pragma once
// PopupAskToNewVersion: the full-screen prompt that the game has moved to a new app. An arrow slides
// from arrowPos1 to arrowPos2 and starts over, fading as it nears the end; the main button opens
// the new app's store page (the prompt stays); the close button exists only when the answer
// allows cancelling.

#include <optional>
#include <vector>

#include "app/move_new_version.h"
#include "core/event.h"
#include "engine/button.h"
#include "engine/i_device.h"
#include "engine/image.h"
#include "ui_kit/popup.h"

namespace Packs {

class PopupAskToNewVersion : public Cloneable<PopupAskToNewVersion, Popup> {
  public:
    static constexpr float kArrowSpeed = 0.5f;  // world units per second
    static constexpr float kArrowRestartDistance = 0.05f;

    // The prompt's parts, inside the prompt's own subtree (re-pointed when it is copied).
    struct Deps {
        IDevice& device;
        Node& btnClose;   // carries a Button bound to ClosePopup
        Button& btnOpen;  // the main button, bound to OpenNewVersion
        Image& arrow;
        Node& arrowTF;
        Node& arrowPos1;
        Node& arrowPos2;
    };
    explicit PopupAskToNewVersion(const Deps& deps)
        : device_(&deps.device),
          btnClose(&deps.btnClose),
          btnOpen(&deps.btnOpen),
          arrow(&deps.arrow),
          arrowTF(&deps.arrowTF),
          arrowPos1(&deps.arrowPos1),
          arrowPos2(&deps.arrowPos2) {}
    PopupAskToNewVersion(const PopupAskToNewVersion& other);

    float arrowSpeed = kArrowSpeed;

    std::optional<MoveNewVersion> newVersion;
    float distanceBetween2Pos = 0;

    void Setup(const MoveNewVersion& version);
    // Opens android_url on Android, else ios_url; the prompt stays open.
    void OpenNewVersion();
    void ClosePopup();

    void OnCloned(const CloneMap& map) override;

    Node& BtnClose() const { return *btnClose; }
    Button& BtnOpen() const { return *btnOpen; }
    Node& ArrowTF() const { return *arrowTF; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    std::vector<Subscription> buttonSubscriptions_;

  private:
    // Set by the constructor; never null.
    IDevice* device_;
    Node* btnClose;
    Button* btnOpen;
    Image* arrow;
    Node* arrowTF;
    Node* arrowPos1;
    Node* arrowPos2;
};

}  // namespace Packs
