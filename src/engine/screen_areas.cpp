/*
 * Holds bands by id and reports, for each edge, the deepest one. A Reservation is the handle to
 * one band: its Set and Reset reach the owner through Update and Remove, and every change ends in
 * RaiseIfChanged, which compares the edges with the depths last seen.
 */
#include "engine/screen_areas.h"

#include <algorithm>

namespace Packs {

ScreenAreas::Reservation& ScreenAreas::Reservation::operator=(Reservation&& other) noexcept {
    if (this != &other) {
        Reset();
        owner_ = other.owner_;
        alive_ = std::move(other.alive_);
        id_ = other.id_;
        // The source no longer counts as active, so its destructor can't free the band that has
        // just moved here.
        other.owner_ = nullptr;
    }
    return *this;
}

void ScreenAreas::Reservation::Set(float pixels) {
    if (Active()) owner_->Update(id_, pixels);
}

void ScreenAreas::Reservation::Reset() {
    // Read before the fields are cleared, since Active() depends on them. They are cleared before
    // Remove, so an OnChanged handler already sees this reservation as inactive.
    const bool active = Active();
    ScreenAreas* owner = owner_;
    owner_ = nullptr;
    alive_.reset();
    if (active) owner->Remove(id_);
}

ScreenAreas::Reservation ScreenAreas::Reserve(ScreenEdge edge, float pixels) {
    const int id = nextId_++;
    bands_[id] = {edge, std::max(0.0f, pixels)};
    RaiseIfChanged();
    return Reservation(this, id);
}

float ScreenAreas::Reserved(ScreenEdge edge) const {
    float most = 0;
    for (const auto& [id, band] : bands_)
        if (band.edge == edge) most = std::max(most, band.pixels);
    return most;
}

Rect ScreenAreas::FreeRect(Vector2 screen) const {
    // Gives start and length along one axis. With size 1000, bands of 100 and 200 give {100, 700};
    // bands of 700 and 500 overlap and give {600, 0}.
    const auto span = [](float size, float low, float high) {
        if (low + high <= size) return std::pair<float, float>{low, size - low - high};
        // Overlapping bands: the line half-way between their inner sides.
        const float middle = std::clamp((low + (size - high)) * 0.5f, 0.0f, size);
        return std::pair<float, float>{middle, 0.0f};
    };
    const auto [x, width] = span(screen.x, Reserved(ScreenEdge::Left), Reserved(ScreenEdge::Right));
    const auto [y, height] = span(screen.y, Reserved(ScreenEdge::Bottom), Reserved(ScreenEdge::Top));
    return {x, y, width, height};
}

void ScreenAreas::Update(int id, float pixels) {
    auto it = bands_.find(id);
    if (it == bands_.end()) return;
    it->second.pixels = std::max(0.0f, pixels);
    RaiseIfChanged();
}

void ScreenAreas::Remove(int id) {
    if (bands_.erase(id) > 0) RaiseIfChanged();
}

void ScreenAreas::RaiseIfChanged() {
    bool changed = false;
    // Stores all four depths before raising, so a handler that changes a band is compared with
    // current values. Removing a 50 pixel band beside one of 80 at the same edge raises nothing.
    for (int e = 0; e < 4; ++e) {
        const float now = Reserved(static_cast<ScreenEdge>(e));
        changed = changed || now != last_[e];
        last_[e] = now;
    }
    if (changed) OnChanged.Raise();
}

}  // namespace Packs
