/*
 * Drives a prompt that normally lives in a copied node tree: OnCloned redirects the copied
 * pointers, Awake binds the buttons, Setup stores the version and measures the arrow's path, and
 * Update then moves and fades the arrow against that length.
 */
#include "app/popup_ask_to_new_version.h"

#include <algorithm>

#include "core/log.h"

namespace Packs {

namespace {
// Depth is left out because Update keeps the arrow's z; a difference in z would otherwise be a gap
// that never closes.
float PlanarDistance(Vector3 a, Vector3 b) {
    return Vector2::Distance(a.xy(), b.xy());
}
}  // namespace

// The button subscriptions are not copied, since their handlers capture the source's this. The
// part pointers still aim at the source's tree until OnCloned runs.
PopupAskToNewVersion::PopupAskToNewVersion(const PopupAskToNewVersion& other)
    : Cloneable(other),
      arrowSpeed(other.arrowSpeed),
      newVersion(other.newVersion),
      distanceBetween2Pos(other.distanceBetween2Pos),
      device_(other.device_),
      btnClose(other.btnClose),
      btnOpen(other.btnOpen),
      arrow(other.arrow),
      arrowTF(other.arrowTF),
      arrowPos1(other.arrowPos1),
      arrowPos2(other.arrowPos2) {}

// device_ is not mapped because it lies outside the copied nodes.
void PopupAskToNewVersion::OnCloned(const CloneMap& map) {
    Popup::OnCloned(map);
    btnClose = map.Map(btnClose);
    btnOpen = map.Map(btnOpen);
    arrow = map.Map(arrow);
    arrowTF = map.Map(arrowTF);
    arrowPos1 = map.Map(arrowPos1);
    arrowPos2 = map.Map(arrowPos2);
}

void PopupAskToNewVersion::Awake() {
    // Dropping earlier bindings first keeps one click from acting twice if this runs again.
    buttonSubscriptions_.clear();
    buttonSubscriptions_.push_back(btnOpen->onClick.Scoped([this] { OpenNewVersion(); }));
    if (auto* close = btnClose->GetComponent<Button>())
        buttonSubscriptions_.push_back(close->onClick.Scoped([this] { ClosePopup(); }));
}

void PopupAskToNewVersion::Setup(const MoveNewVersion& version) {
    newVersion = version;
    arrowTF->SetWorldPosition(arrowPos1->WorldPosition());
    distanceBetween2Pos = PlanarDistance(arrowPos1->WorldPosition(), arrowPos2->WorldPosition());
    btnClose->SetActive(version.is_cancelable);
}

void PopupAskToNewVersion::Update(float deltaTime) {
    const Vector3 here = arrowTF->WorldPosition();
    const Vector3 end = arrowPos2->WorldPosition();
    const float d = PlanarDistance(here, end);
    // Restarting this close to the mark also guarantees a nonzero d for the division below.
    if (d <= kArrowRestartDistance) {
        arrowTF->SetWorldPosition(arrowPos1->WorldPosition());
        return;
    }
    // The cap makes a long frame land on the mark instead of passing it. At speed 0.5, a frame of
    // 0.1 s gives a step of 0.05.
    const float step = std::min(arrowSpeed * deltaTime, d);
    const Vector2 towards = (end.xy() - here.xy()) * (step / d);
    arrowTF->SetWorldPosition({here.x + towards.x, here.y + towards.y, here.z});
    // A zero path (both marks in one place) counts as the far end: full alpha.
    const float t = distanceBetween2Pos > 0 ? std::clamp(d / distanceBetween2Pos, 0.0f, 1.0f) : 1.0f;
    // d is the distance before this frame's move. Alpha falls from 1 at the start towards 0.33;
    // halfway, t = 0.5 gives 0.665.
    arrow->SetAlpha(0.33f + 0.67f * t);
}

void PopupAskToNewVersion::OpenNewVersion() {
    if (!newVersion) {
        Log::Warning("Cannot Open New Version: No Version Set");
        return;
    }
    const std::string& url =
        device_->Platform() == RuntimePlatform::Android ? newVersion->android_url : newVersion->ios_url;
    if (!device_->OpenUrl(url)) Log::Warning("Cannot Open Url: {0}", url);
}

void PopupAskToNewVersion::ClosePopup() {
    GetNode().Destroy();
}

}  // namespace Packs
