/*
 * Builds the main menu's node tree in Awake, hands its pieces to MenuAnimTween, and in Start lays
 * the rows out for the screen's shape before starting the intro. Layout moves marker nodes, which
 * the intro aims at, and moves the visible logo and panel itself only when no intro is running.
 * LateUpdate repeats the layout when the orientation changes. While enabled, the menu also follows
 * the two stored values that decide whether the leaderboard is available.
 */
#include "screens/menu/popup_menu.h"

#include "core/text_keys.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

namespace GameComponents {

using Packs::Vector2;

namespace {

// The menu's content is laid out on a 1080-wide frame at the centre of the canvas: in a landscape
// canvas (1080 high) it is packed; in a portrait one (1920 high) its rows spread out.
constexpr float kContentSize = 1080;
// Row centres as heights from the middle of the frame, positive upwards.
struct Rows {
    float logo;
    float centre;
    float round;
};
// Tight by design of the numbers: the panel spans -31 ± 283, from -314 to 252, the logo's box ends
// at 398 - 120 = 278 and the round row begins at -416 + 62 = -354. That leaves 26 units above the
// panel and 40 below it.
constexpr Rows kLandscapeRows{398, -31, -416};
constexpr Rows kPortraitRows{540, -20, -560};
// The play modes' buttons in the centre panel, one under another.
constexpr float kModeHeight = 98;
constexpr float kModeStep = 112;
constexpr int kModeCount = 5;
// Gives 20 + 4 * 112 + 98 = 566: 10 units of margin at the top and bottom, and gaps of 112 - 98 =
// 14 between buttons.
constexpr float kCentreHeight = 2 * 10 + (kModeCount - 1) * kModeStep + kModeHeight;

// A node added for its position alone. Layout finds the two top markers again by name, so the
// names must match there.
Packs::Node& Marker(Packs::Node& parent, const std::string& name, Vector2 position) {
    return Packs::UiBuilder::Rect(parent, name, {0.5f, 0.5f}, position, {10, 10});
}

}  // namespace

void PopupMenu::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& s = deps_.style;
    const Packs::ITextSource& t = deps_.texts;

    // The backdrop takes a click during the intro (to skip it) and hides the board behind the menu.
    Packs::Node& backdrop = Packs::UiBuilder::Fill(root, "Backdrop");
    Packs::UiBuilder::Panel(backdrop, s.backdrop, 0);
    skip_ = &backdrop.AddComponent<Packs::Button>();
    skip_->onClick.Subscribe([this]() {
        if (intro_) intro_->Skip();
    });
    // Pressable only during the intro: Start turns it on and the animationDone listener turns it
    // off again.
    skip_->SetInteractable(false);

    // The frame carries the orientation's scale; the content inside it the open and close animation.
    frame_ = &Packs::UiBuilder::Rect(root, "Frame", {0.5f, 0.5f}, {0, 0}, {kContentSize, kContentSize});
    content_ = &Packs::UiBuilder::Fill(*frame_, "Content");
    bgPopup = content_;
    Packs::Node& c = *content_;

    Packs::Node& logoTop = Marker(c, "LogoPosTop", {0, kLandscapeRows.logo});
    Packs::Node& logoBottom = Marker(c, "LogoPosBottom", {0, 0});
    Packs::Node& logo = Packs::UiBuilder::Rect(c, "Logo", {0.5f, 0.5f}, {0, kLandscapeRows.logo}, {900, 240});
    Packs::UiBuilder::Label(logo, "Title", {0.5f, 1.0f}, {0, 0}, {900, 150},
                            t.Text(Packs::TextKeys::AppTitle), 128, s.text);
    // Three joined pairs of dots under the name.
    std::vector<Packs::Color> colors = deps_.logoColors;
    // The fallback also keeps the modulo below from dividing by zero. A list shorter than three
    // repeats: two colours give the order 0, 1, 0.
    if (colors.empty()) colors = {s.accent, s.focus, s.danger};
    const float pairWidth = 220, gap = 60;
    for (int i = 0; i < 3; ++i) {
        const Packs::Color color = colors[static_cast<std::size_t>(i) % colors.size()];
        // The pairs are centred at -280, 0 and 280. The first one's dots sit at -280 ± 82 with a
        // radius of 28, so it spans -390 to -170, exactly pairWidth.
        const float x = (static_cast<float>(i) - 1) * (pairWidth + gap);
        Packs::Node& band = Packs::UiBuilder::Rect(logo, "Band" + std::to_string(i), {0.5f, 0.0f}, {x, 30},
                                                   {pairWidth - 40, 18});
        Packs::UiBuilder::Panel(band, color, 9);
        for (int end = 0; end < 2; ++end) {
            const float dx = x + (end == 0 ? -1.0f : 1.0f) * (pairWidth / 2 - 28);
            // The vertical offsets belong to lower edges: the dot's centre is at 11 + 28 = 39 and
            // the band's at 30 + 9 = 39. Changing either height means changing its offset too.
            Packs::Node& dot = Packs::UiBuilder::Rect(logo, "Dot" + std::to_string(i * 2 + end), {0.5f, 0.0f},
                                                      {dx, 11}, {56, 56});
            dot.AddComponent<Packs::Image>(Packs::Shape::Circle(), color);
        }
    }

    Packs::Node& centreTop = Marker(c, "CenterPosTop", {0, kLandscapeRows.centre});
    // With a half height of 283 the panel's top starts at -1217, beyond the -960 edge of a
    // portrait canvas 1920 high, so it slides in from out of sight.
    Packs::Node& centreBottom = Marker(c, "CenterPosBottom", {0, -1500});
    Packs::Node& centre = Packs::UiBuilder::Rect(c, "CenterButtons", {0.5f, 0.5f}, {0, kLandscapeRows.centre},
                                                 {760, kCentreHeight});
    // Every entry button is made here, so each lands in entries_ for EntryButton, and an empty
    // action makes a click that does nothing.
    const auto entry = [this](Packs::Node& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size, const std::string& label,
                              std::function<void()> action) -> Packs::Node& {
        Packs::Button& button = Packs::UiBuilder::MakeButton(parent, name, anchor, position, size, label,
                                                             deps_.style, [action]() {
                                                                 if (action) action();
                                                             });
        entries_.push_back(&button);
        return button.GetNode();
    };
    const MenuTargets& go = deps_.targets;
    const Vector2 top{0.5f, 1.0f};
    const Vector2 modeSize{720, kModeHeight};
    const auto mode = [&](const std::string& name, int index, Packs::TextKey key,
                          const std::function<void()>& action) -> Packs::Node& {
        // Positions are top edges below the panel's top: index 4 gives -10 - 448 = -458 and ends
        // at -556, leaving the lower margin of 10.
        return entry(centre, name, top, {0, -10 - static_cast<float>(index) * kModeStep}, modeSize,
                     t.Text(key), action);
    };
    Packs::Node& freePlay = mode("FreePlay", 0, Packs::TextKeys::MenuFreePlay, go.freePlay);
    if (auto* image = freePlay.GetComponent<Packs::Image>()) image->SetColor(s.accent);
    Packs::Node& daily = mode("Daily", 1, Packs::TextKeys::MenuDaily, go.daily);
    Packs::Node& weekly = mode("Weekly", 2, Packs::TextKeys::MenuWeekly, go.weekly);
    Packs::Node& timeTrial = mode("TimeTrial", 3, Packs::TextKeys::MenuTimeTrial, go.timeTrial);
    Packs::Node& endless = mode("Endless", 4, Packs::TextKeys::MenuEndless, go.endless);

    // The round buttons under the panel.
    const Vector2 roundSize{240, 124};
    const float step = roundSize.x + 16;
    const float y = kLandscapeRows.round;
    auto round = [&](const std::string& name, int index, Packs::TextKey key,
                     std::function<void()> action) -> Packs::Node& {
        // Subtracting 1.5 centres four buttons: -384, -128, 128 and 384. The outer edges reach 384
        // + 120 = 504, inside the frame's half width of 540; a fifth button would not fit at this
        // step.
        Packs::Node& node = entry(c, name, {0.5f, 0.5f}, {(static_cast<float>(index) - 1.5f) * step, y},
                                  roundSize, t.Text(key), std::move(action));
        if (auto* image = node.GetComponent<Packs::Image>())
            image->SetShape(Packs::Shape::RoundedRect(roundSize.y / 2));
        if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*node.GetComponent<Packs::Button>()))
            label->SetFontSize(s.smallSize - 4);
        return node;
    };
    // Leaderboard and themes go through the menu's own methods, which raise events besides calling
    // the target; the other entries call their targets directly.
    Packs::Node& topRank = round("Leaderboard", 0, Packs::TextKeys::MenuLeaderboard,
                                 [this]() { TriggerClickOpenLeaderboard(); });
    Packs::Node& achieve = round("Achievements", 1, Packs::TextKeys::MenuAchievements, go.achievements);
    Packs::Node& store = round("Themes", 2, Packs::TextKeys::MenuThemes, [this]() { OnClickShopButton(); });
    Packs::Node& settings = round("Settings", 3, Packs::TextKeys::MenuSettings, go.settings);

    // Both structs are filled by position and every field is a Node reference, so two swapped
    // arguments would still compile and animate the wrong nodes.
    intro_ = &root.AddComponent<MenuAnimTween>(
        MenuAnimTween::Deps{logo, logoTop, logoBottom, centre, centreTop, centreBottom,
                            MenuAnimTween::Buttons{freePlay, daily, weekly, timeTrial, store, topRank,
                                                   achieve, settings, endless}});
    intro_->animationDone.Subscribe([this]() {
        skip_->SetInteractable(false);
        // A window turned during the intro: everything to its place for the new shape.
        Layout(landscape_);
    });
    // A provisional portrait layout, so the nodes have valid places until Start reads the screen
    // size.
    Layout(false);
}

void PopupMenu::Start() {
    // The intro plays once, when the menu is created.
    if (Packs::Engine* engine = GetEngine()) {
        const Vector2 size = engine->GetScreen().size;
        // Has to precede StartAnimation, which reads the logo's top mark as soon as it creates the
        // move.
        Layout(size.x > size.y);
    }
    if (intro_) {
        skip_->SetInteractable(true);
        intro_->StartAnimation();
    }
}

void PopupMenu::OnEnable() {
    winCountChanged_ = deps_.winCount.OnDataChanged.Scoped([this](int) { RaiseLeaderboardEnabled(); });
    postedChanged_ = deps_.postedScore.OnDataChanged.Scoped([this](int) { RaiseLeaderboardEnabled(); });
    // Raised without waiting for a change, which also covers changes made while the menu was
    // disabled and not subscribed.
    RaiseLeaderboardEnabled();
}

void PopupMenu::OnDisable() {
    winCountChanged_.Reset();
    postedChanged_.Reset();
}

void PopupMenu::RaiseLeaderboardEnabled() {
    // Both conditions must hold: a posted score of 50 with 3 wins gives false, and the fourth win
    // turns it true.
    enableLeaderBoardEvent.Raise(deps_.postedScore.Value() > 0 &&
                                 deps_.winCount.Value() >= kMinWinCountToShowLeaderboard);
}

void PopupMenu::OnClickShopButton() {
    TriggerThemeEvent.Raise();
    if (deps_.targets.themes) deps_.targets.themes();
}

void PopupMenu::TriggerClickOpenLeaderboard() {
    const bool cached = deps_.cloudScoreManager && deps_.cloudScoreManager->CachedTopCount() > 0;
    const bool online =
        !deps_.device || deps_.device->InternetReachability() != Packs::NetworkReachability::NotReachable;
    // Either one is enough: cached scores open the leaderboard offline, and a connection opens it
    // with an empty cache.
    if (!cached && !online) {
        AskInterNetConnectEvent.Raise();
        return;
    }
    if (deps_.loadTopScoreToday) deps_.loadTopScoreToday();
    OpenLeaderBoardNowEvent.Raise();
    if (deps_.targets.leaderboard) deps_.targets.leaderboard();
}

// The name must match exactly; an unknown name, or a call before Awake has built the entries,
// gives null.
Packs::Button* PopupMenu::EntryButton(const std::string& name) const {
    for (Packs::Button* button : entries_) {
        if (button->GetNode().Name() == name) return button;
    }
    return nullptr;
}

void PopupMenu::Layout(bool landscape) {
    landscape_ = landscape;
    laidOut_ = true;
    const Rows rows = landscape ? kLandscapeRows : kPortraitRows;
    // Replaces only y, keeping each node's column. A name that is not found is skipped silently,
    // so a node renamed in Awake would stop following the layout.
    const auto moveY = [this](const char* name, float y) {
        if (Packs::Node* node = content_->Find(name)) {
            const Packs::Vector3 p = node->LocalPosition();
            node->SetLocalPosition({p.x, y, p.z});
        }
    };
    moveY("LogoPosTop", rows.logo);
    moveY("CenterPosTop", rows.centre);
    // Placed nodes follow at once, unless the intro is still moving them there.
    if (!intro_ || !intro_->Animating()) {
        moveY("Logo", rows.logo);
        moveY("CenterButtons", rows.centre);
    }
    // The intro scales these buttons but does not move them, so they can be placed even while it
    // runs.
    for (const char* name : {"Leaderboard", "Achievements", "Themes", "Settings"}) moveY(name, rows.round);
}

void PopupMenu::LateUpdate(float /*deltaTime*/) {
    if (Packs::Engine* engine = GetEngine()) {
        const Vector2 size = engine->GetScreen().size;
        // The same test as in Start: a square screen counts as portrait.
        const bool landscape = size.x > size.y;
        if (!laidOut_ || landscape != landscape_) Layout(landscape);
    }
}

}  // namespace GameComponents
