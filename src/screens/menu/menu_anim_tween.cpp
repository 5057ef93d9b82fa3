/*
 * Runs the menu's intro as three chained phases: StartAnimation sets the start pose and launches
 * the logo, the end of the logo's first scale tween launches the centre phase, and the end of the
 * panel's move launches the round phase. The natural end and Skip both just set finishPending_;
 * the next Update clears animating_, unlocks the buttons and raises animationDone.
 */
#include "screens/menu/menu_anim_tween.h"

#include "engine/drawable.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/tweens.h"

namespace GameComponents {

using Packs::Ease;
using Packs::Vector3;

namespace {

Vector3 WithY(Vector3 p, float y) {
    return {p.x, y, p.z};
}

}  // namespace

// The intro locks, scales and cancels buttons through this list, so a new menu button has to be
// added here as well as to its phase.
std::vector<Packs::Node*> MenuAnimTween::AllButtons() const {
    const Buttons& b = deps_.buttons;
    return {&b.freePlayButton, &b.dailyButton,   &b.weeklyButton,      &b.timeTrialButton, &b.endlessButton,
            &b.storeButton,    &b.topRankButton, &b.achievementButton, &b.settingButton};
}

std::vector<Packs::Node*> MenuAnimTween::Targets() const {
    std::vector<Packs::Node*> out = AllButtons();
    out.push_back(&deps_.logoGame);
    out.push_back(&deps_.centerBtnView);
    return out;
}

void MenuAnimTween::CancelTweens() {
    Packs::Engine* engine = GetEngine();
    if (!engine) return;
    for (Packs::Node* node : Targets()) engine->GetTweens().Cancel(node);
    // The logo's fade is a value tween registered under this component, not under a node, so it
    // needs its own cancel.
    engine->GetTweens().Cancel(this);
}

void MenuAnimTween::SetLogoAlpha(float alpha) {
    for (Packs::Drawable* drawable : deps_.logoGame.GetComponentsInChildren<Packs::Drawable>(true)) {
        drawable->SetAlpha(alpha);
    }
}

void MenuAnimTween::SetButtonsInteractable(bool on) {
    for (Packs::Node* node : AllButtons()) {
        if (auto* button = node->GetComponent<Packs::Button>()) button->SetInteractable(on);
    }
}

void MenuAnimTween::OnEnable() {
    if (Packs::Engine* engine = GetEngine()) {
        keys_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string&) {
            if (animating_) Skip();
        });
    }
}

void MenuAnimTween::OnDisable() {
    keys_.Reset();
    // A menu closed during its intro opens finished next time.
    if (animating_) Skip();
}

void MenuAnimTween::OnDestroy() {
    // The alpha tween writes into the logo's drawables: it must not outlive them.
    CancelTweens();
}

void MenuAnimTween::StartAnimation() {
    Packs::Engine* engine = GetEngine();
    // A repeated call starts over from the start pose; tweens left from an earlier run would write
    // to the same nodes.
    CancelTweens();
    animating_ = true;
    finishPending_ = false;
    SetButtonsInteractable(false);

    Packs::Node& logo = deps_.logoGame;
    logo.SetLocalPosition(deps_.logoPosBottom.LocalPosition());
    logo.SetLocalScale(0.8f);
    SetLogoAlpha(0);
    deps_.centerBtnView.SetLocalPosition(deps_.centerBtnViewPosBottom.LocalPosition());
    for (Packs::Node* node : AllButtons()) node->SetLocalScale(0.0f);
    if (!engine) return;

    Packs::Tweens& tweens = engine->GetTweens();
    tweens.Scale(logo, {1.25f, 1.25f, 1.25f}, 1.5f)
        .SetDelay(0.2f)
        .SetEase(Ease::OutElastic)
        .OnComplete([this]() { StartCentrePhase(); });
    // The target height is read once, here. A mark moved later does not redirect this tween, which
    // is why PopupMenu lays out again on animationDone.
    tweens.Move(logo, WithY(logo.LocalPosition(), deps_.logoPosTop.LocalPosition().y), 0.7f)
        .SetDelay(1.2f)
        .SetEase(Ease::InOutCubic);
    // Outlasts the first scale: it ends at 1.0 + 1.5 = 2.5 s against 0.2 + 1.5 = 1.7 s, so the
    // logo settles at scale 1 while the centre phase is already running.
    tweens.Scale(logo, {1, 1, 1}, 1.5f).SetDelay(1.0f).SetEase(Ease::InOutCubic);
    tweens.Value(
        0.0f, 1.0f, 1.2f, [this](float a) { SetLogoAlpha(a); }, this);
}

void MenuAnimTween::StartCentrePhase() {
    Packs::Engine* engine = GetEngine();
    if (!engine || !animating_) return;
    Packs::Tweens& tweens = engine->GetTweens();
    Packs::Node& panel = deps_.centerBtnView;
    tweens.Move(panel, WithY(panel.LocalPosition(), deps_.centerBtnViewPosTop.LocalPosition().y), 0.7f)
        .SetDelay(0.5f)
        .SetEase(Ease::OutCirc)
        .OnComplete([this]() { StartRoundPhase(); });
    const Buttons& b = deps_.buttons;
    const float delays[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    Packs::Node* modes[] = {&b.freePlayButton, &b.dailyButton, &b.weeklyButton, &b.timeTrialButton,
                            &b.endlessButton};
    // The last button ends 1.0 + 1.0 = 2.0 s into this phase. The round phase starts at 0.5 + 0.7
    // = 1.2 s and takes at least 0.15 + 0.8 = 0.95 s, up to 2.15 s, so all five are full size
    // before the intro ends. Keep that margin when changing delays.
    for (int i = 0; i < 5; ++i) {
        tweens.Scale(*modes[i], {1, 1, 1}, 1.0f).SetDelay(delays[i]).SetEase(Ease::OutQuad);
    }
}

void MenuAnimTween::StartRoundPhase() {
    Packs::Engine* engine = GetEngine();
    if (!engine || !animating_) return;
    Packs::Tweens& tweens = engine->GetTweens();
    const Buttons& b = deps_.buttons;
    struct Round {
        Packs::Node* node;
        float delay;
        bool always;
    };
    const Round rounds[] = {{&b.settingButton, 0.0f, true},
                            {&b.topRankButton, 0.15f, true},
                            {&b.storeButton, 0.3f, false},
                            {&b.achievementButton, 0.45f, false}};
    roundLeft_ = 0;
    for (const Round& r : rounds) {
        if (!r.always && !r.node->ActiveSelf()) continue;
        ++roundLeft_;
        tweens.Scale(*r.node, {1, 1, 1}, 0.8f)
            .SetDelay(r.delay)
            .SetEase(easeOutTypeCircleBtn)
            .OnComplete([this]() {
                // Counting down instead of watching the last tween lets the set of round buttons
                // vary; with all four, the end comes after 0.45 + 0.8 = 1.25 s.
                if (--roundLeft_ == 0) finishPending_ = true;
            });
    }
    if (roundLeft_ == 0) finishPending_ = true;
}

void MenuAnimTween::Skip() {
    if (!animating_) return;
    CancelTweens();
    Packs::Node& logo = deps_.logoGame;
    // The moves change only y, so the final place is the bottom mark's x and z at the top mark's
    // height, just where the tween would have ended.
    logo.SetLocalPosition(WithY(deps_.logoPosBottom.LocalPosition(), deps_.logoPosTop.LocalPosition().y));
    logo.SetLocalScale(1.0f);
    SetLogoAlpha(1);
    Packs::Node& panel = deps_.centerBtnView;
    panel.SetLocalPosition(
        WithY(deps_.centerBtnViewPosBottom.LocalPosition(), deps_.centerBtnViewPosTop.LocalPosition().y));
    for (Packs::Node* node : AllButtons()) node->SetLocalScale(1.0f);
    // animating_ stays true until Update runs; another Skip before then merely sets the same end
    // pose again.
    finishPending_ = true;
}

void MenuAnimTween::Update(float /*deltaTime*/) {
    if (!finishPending_) return;
    // Both flags are cleared before the event is raised, because PopupMenu's listener calls
    // Layout, which places the logo and panel only when Animating() is false.
    finishPending_ = false;
    animating_ = false;
    SetButtonsInteractable(true);
    animationDone.Raise();
}

}  // namespace GameComponents
