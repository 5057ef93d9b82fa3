/*
 * Collects the child popups, opens the default one and serves requests by template, copying a
 * template when no managed popup has its name. Lookups call Init themselves, so they work before
 * Awake. The subscriptions capture this manager, so OnDestroy drops them.
 */
#include "ui_kit/popup_manager.h"

namespace Packs {

std::unique_ptr<Component> PopupManager::Clone() const {
    return std::unique_ptr<Component>(new PopupManager(*this));
}

void PopupManager::OnCloned(const CloneMap& map) {
    defaultPopup = map.Map(defaultPopup);
}

void PopupManager::Manage(Popup& popup) {
    listPopup.push_back(&popup);
    popup.Init();
    popupSubscriptions_.push_back(popup.EventOnClose.Scoped([this] { OnPopupShowChanged.Raise(); }));
    popupSubscriptions_.push_back(popup.EventOnOpen.Scoped([this] { OnPopupShowChanged.Raise(); }));
}

void PopupManager::Init() {
    if (init) return;
    // Set before the work, because a popup opened below may call a lookup, which calls Init again.
    init = true;
    Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Popup* popup = node.Child(i).GetComponent<Popup>()) Manage(*popup);
    }
    // Has to precede the default popup's Open(), which does nothing on a popup that is already
    // showing.
    CloseAllPopup();
    if (defaultPopup != nullptr) defaultPopup->Open();
    popupEvent->SetPopupManager(this);
    showSubscription_ = popupEvent->OnCallShowPopup.Scoped([this](const Node* popupPrefab) {
        if (Popup* popup = GetPopup(popupPrefab)) popup->Open();
    });
}

void PopupManager::OnDestroy() {
    showSubscription_.Reset();
    popupSubscriptions_.clear();
    // A manager that goes away must not stay registered.
    if (popupEvent->GetPopupManager() == this) popupEvent->SetPopupManager(nullptr);
}

void PopupManager::CloseAllPopup() {
    for (Popup* popup : listPopup) popup->CloseNoAnim();
}

Popup* PopupManager::GetPopup(const Node* popupPrefab) {
    Init();
    if (popupPrefab == nullptr) return nullptr;
    // Matching is by name, so two templates with the same name share one popup.
    for (Popup* popup : listPopup) {
        if (popup->GetNode().Name() == popupPrefab->Name()) return popup;
    }
    if (popupPrefab->GetComponent<Popup>() == nullptr) return nullptr;
    std::unique_ptr<Node> copy = popupPrefab->Clone();
    Popup* popup = copy->GetComponent<Popup>();
    if (popup == nullptr) {
        Log::Error("Cannot Copy Popup: {0}", popupPrefab->Name());
        return nullptr;
    }
    copy->SetName(popupPrefab->Name());
    copy->SetLocalScale(1.0f);
    GetNode().AddChild(std::move(copy));
    Manage(*popup);
    // A copy of an active template starts out showing; hiding it lets the caller's Open() take
    // effect.
    popup->CloseNoAnim();
    return popup;
}

std::vector<Popup*> PopupManager::GetShowingPopup() {
    Init();
    std::vector<Popup*> out;
    for (Popup* popup : listPopup) {
        if (popup->Showing()) out.push_back(popup);
    }
    return out;
}

}  // namespace Packs
