/*
 * Plays the win overlay's fade as a task that runs over several frames. The two show methods pick
 * the picture through isWinPerfect_ and the events, then ShowEffect restarts Animate, which drives
 * SetAlphas. The flag must be set before ShowEffect, because SetAlphas touches only the picture it
 * selects.
 */
#include "screens/win_effect_view.h"

#include <algorithm>

#include "engine/engine.h"

namespace Packs {

// Eases in and out: 0.25 gives 0.15625, 0.5 gives 0.5.
float WinEffectView::SmoothStep(float s) {
    s = std::clamp(s, 0.0f, 1.0f);
    return 3 * s * s - 2 * s * s * s;
}

void WinEffectView::Awake() {
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(false);
}

void WinEffectView::showPassedEffect(float timeSeconds) {
    isWinPerfect_ = false;
    passedViewEvent.Raise(true);
    passedPerfectViewEvent.Raise(false);
    ShowEffect(timeSeconds);
}

void WinEffectView::showPassedPerfectEffect(float timeSeconds) {
    isWinPerfect_ = true;
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(true);
    ShowEffect(timeSeconds);
}

void WinEffectView::ShowEffect(float timeSeconds) {
    timeAnim = timeSeconds;
    // Stops the earlier run first, so its closing events cannot hide the new picture.
    running_.Stop();
    SetAlphas(0);
    if (!IsActiveAndEnabled()) return;
    running_ = StartTask(Animate(timeSeconds));
}

// Scales s by each picture's peak: at 0.5 the perfect images get 0.4 and their text 0.5, while the
// passed images get 0.475.
void WinEffectView::SetAlphas(float s) {
    if (isWinPerfect_) {
        for (Image* image : winPerfectImg)
            if (image) image->SetAlpha(kPerfectAlpha * s);
        if (textPerfectImg) textPerfectImg->SetAlpha(s);
    } else {
        for (Image* image : winImg)
            if (image) image->SetAlpha(kPassedAlpha * s);
    }
}

Task WinEffectView::Animate(float timeSeconds) {
    // The floor makes each phase last at least one frame, even for a zero duration.
    const float half = std::max(timeSeconds * 0.5f, 1e-4f);
    Engine* engine = GetEngine();
    for (int phase = 0; phase < 2; ++phase) {
        float elapsed = 0;
        while (elapsed < half) {
            const float s = SmoothStep(elapsed / half);
            SetAlphas(phase == 0 ? s : 1 - s);
            co_await NextFrame();
            // Without an engine there is no clock, so one frame completes the phase.
            elapsed += engine ? static_cast<float>(engine->Clock().deltaTime()) : half;
        }
        // Frame steps rarely land exactly on half, so the end value is set explicitly.
        SetAlphas(phase == 0 ? 1.0f : 0.0f);
    }
    passedViewEvent.Raise(false);
    passedPerfectViewEvent.Raise(false);
}

}  // namespace Packs
