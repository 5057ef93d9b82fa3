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
#include "screens/popup.h"

namespace Packs {

class PopupAskToNewVersion : public Cloneable<PopupAskToNewVersion, Popup> {
  public:
    static constexpr float kArrowSpeed = 0.5f;  // world units per second
    static constexpr float kArrowRestartDistance = 0.05f;

    explicit PopupAskToNewVersion(IDevice& device) : device_(&device) {}
    PopupAskToNewVersion(const PopupAskToNewVersion& other);

    Node* btnClose = nullptr;   // carries a Button bound to ClosePopup
    Button* btnOpen = nullptr;  // the main button, bound to OpenNewVersion
    Image* arrow = nullptr;
    Node* arrowTF = nullptr;
    Node* arrowPos1 = nullptr;
    Node* arrowPos2 = nullptr;
    float arrowSpeed = kArrowSpeed;

    std::optional<MoveNewVersion> newVersion;
    float distanceBetween2Pos = 0;

    void Setup(const MoveNewVersion& version);
    // Opens android_url on Android, else ios_url; the prompt stays open.
    void OpenNewVersion();
    void ClosePopup();

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    IDevice* device_;
    std::vector<Subscription> buttonSubscriptions_;
};

}  // namespace Packs
