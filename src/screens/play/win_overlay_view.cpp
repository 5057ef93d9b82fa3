/*
 * Plays the win overlay as one task that fades a set of pictures in and out. The two show methods
 * choose the set, raise the view events and pass to ShowEffect, which replaces a running
 * animation.
 */
#include "screens/play/win_overlay_view.h"

#include <algorithm>

#include "engine/engine.h"

namespace GameComponents {

// Eases both ends of a fade: 0.25 gives 0.1875 - 0.03125 = 0.15625, and 0.5 gives 0.5.
float WinOverlayView::SmoothStep(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    return 3 * s * s - 2 * s * s * s;
}

void WinOverlayView::Awake() {
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(false);
}

void WinOverlayView::showPassedEffect(float timeSeconds) {
    isWinPerfect_ = false;
    passedViewEvent.Raise(true);
    passedPerfectViewEvent.Raise(false);
    ShowEffect(timeSeconds);
}

void WinOverlayView::showPassedPerfectEffect(float timeSeconds) {
    isWinPerfect_ = true;
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(true);
    ShowEffect(timeSeconds);
}

// isWinPerfect_ must be set before this call, since SetAlphas uses it to pick the pictures.
void WinOverlayView::ShowEffect(float timeSeconds) {
    timeAnim = timeSeconds;
    running_.Stop();
    SetAlphas(0);
    if (!IsActiveAndEnabled()) return;
    running_ = StartTask(Animate(timeSeconds));
}

void WinOverlayView::SetAlphas(float s) {
    if (isWinPerfect_) {
        for (Packs::Image* image : winPerfectImg)
            if (image) image->SetAlpha(kPerfectAlpha * s);
        if (textPerfectImg) textPerfectImg->SetAlpha(s);
    } else {
        for (Packs::Image* image : winImg)
            if (image) image->SetAlpha(kPassedAlpha * s);
    }
}

Packs::Task WinOverlayView::Animate(float timeSeconds) {
    // The floor makes each phase last at least one frame, even for a time of zero.
    const float half = std::max(timeSeconds * 0.5f, 1e-4f);
    Packs::Engine* engine = GetEngine();
    for (int phase = 0; phase < 2; ++phase) {
        float elapsed = 0;
        while (elapsed < half) {
            const float s = SmoothStep(elapsed / half);
            SetAlphas(phase == 0 ? s : 1 - s);
            co_await Packs::NextFrame();
            elapsed += engine ? static_cast<float>(engine->Clock().deltaTime()) : half;
        }
        // Frame steps overshoot the end, so the exact final alpha is set here.
        SetAlphas(phase == 0 ? 1.0f : 0.0f);
    }
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(false);
}

}  // namespace GameComponents
