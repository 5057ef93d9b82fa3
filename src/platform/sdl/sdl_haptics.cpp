/*
 * Turns requests for haptic feedback into rumbles on one device, opened at construction and held
 * until destruction. Play looks up a strength and length by type, Vibrate and DeviceVibrate share
 * the plain pulse, and all three end in Rumble, which does the sending. A null device_ means that
 * no usable device was found and makes those calls do nothing.
 */
#include "platform/sdl/sdl_haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/log.h"

namespace Packs {

// At most one handle is set: the constructor looks for a controller only when no haptic device was
// opened.
struct SdlHaptics::Device {
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
};

HapticPulse SdlHaptics::PulseFor(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 20};
        case HapticType::LightImpact:
            return {0.35f, 30};
        case HapticType::MediumImpact:
            return {0.55f, 50};
        case HapticType::HeavyImpact:
            return {0.8f, 70};
        case HapticType::Success:
            return {0.6f, 120};
        case HapticType::Warning:
            return {0.7f, 160};
        case HapticType::Failure:
            return {0.9f, 220};
    }
    // Reached only by a value outside the enumerators; the zero length makes Rumble drop it.
    return {0, 0};
}

HapticPulse SdlHaptics::PlainPulse() {
    return {0.7f, 200};
}

namespace {

SDL_Haptic* OpenHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        // Rumble can be queried and initialised only on an open device, so each candidate is
        // opened first and closed again if it falls short.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

SDL_GameController* OpenController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) != SDL_TRUE) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) return controller;
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

}  // namespace

SdlHaptics::SdlHaptics() {
    // Started one at a time, so that one failing leaves the other usable; subsystems_ keeps the
    // bits that succeeded, and the destructor quits just those.
    for (Uint32 flag : {SDL_INIT_HAPTIC, SDL_INIT_GAMECONTROLLER})
        if (SDL_InitSubSystem(flag) == 0) subsystems_ |= flag;
    auto device = std::make_unique<Device>();
    if (subsystems_ & SDL_INIT_HAPTIC) device->haptic = OpenHaptic();
    if (!device->haptic && (subsystems_ & SDL_INIT_GAMECONTROLLER)) device->controller = OpenController();
    if (device->haptic) {
        Log::Info("Vibration through {0}", SDL_HapticName(SDL_HapticIndex(device->haptic)));
    } else if (device->controller) {
        const char* name = SDL_GameControllerName(device->controller);
        Log::Info("Vibration through {0}", name ? name : "a game controller");
    } else {
        Log::Info("No vibration device: vibration is off");
        return;
    }
    device_ = std::move(device);
}

SdlHaptics::~SdlHaptics() {
    // Handles are closed while their subsystems are still running.
    if (device_) {
        if (device_->haptic) SDL_HapticClose(device_->haptic);
        if (device_->controller) SDL_GameControllerClose(device_->controller);
        device_.reset();
    }
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

void SdlHaptics::Play(HapticType type) {
    Rumble(PulseFor(type));
}

void SdlHaptics::Vibrate() {
    Rumble(PlainPulse());
}

void SdlHaptics::DeviceVibrate() {
    Rumble(PlainPulse());
}

void SdlHaptics::Rumble(HapticPulse pulse) {
    if (!device_ || pulse.milliseconds <= 0) return;
    const float strength = std::clamp(pulse.strength, 0.0f, 1.0f);
    const auto length = static_cast<Uint32>(pulse.milliseconds);
    if (device_->haptic) {
        SDL_HapticRumblePlay(device_->haptic, strength, length);
    } else {
        // SDL takes 16-bit motor levels: 0.8 becomes 52428, and the clamp above keeps the result
        // within 0 to 65535.
        const auto level = static_cast<Uint16>(std::lround(strength * 0xFFFF));
        SDL_GameControllerRumble(device_->controller, level, level, length);
    }
    ++pulsesSent_;
}

}  // namespace Packs
