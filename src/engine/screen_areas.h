#pragma once
// ScreenAreas: which bands along the window's edges screen furniture covers (the bars above and
// below the board), so that the board can be fitted into the rest. A shared configured object:
// each bar reserves the band it covers while it is shown, and whoever lays out the rest (the board
// camera) reads the free rectangle and refits on OnChanged.
//
// A reservation at an edge is the distance in window pixels from that edge to the far side of what
// its owner covers (a bar below a top safe area counts the safe area too). Reservations at one edge
// do not add up: the edge's reserved band is the largest of them.

#include <map>
#include <memory>

#include "core/event.h"
#include "core/vector2.h"
#include "engine/rect.h"

namespace Packs {

enum class ScreenEdge { Top, Bottom, Left, Right };

class ScreenAreas {
  public:
    // A band held while the object lives (moves transfer it); resetting or destroying it frees it.
    // A reservation that outlives its ScreenAreas does nothing.
    class Reservation {
      public:
        Reservation() = default;
        ~Reservation() { Reset(); }
        Reservation(Reservation&& other) noexcept { *this = std::move(other); }
        Reservation& operator=(Reservation&& other) noexcept;
        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;

        // Changes the band's depth in pixels (negative counts as 0).
        void Set(float pixels);
        void Reset();
        bool Active() const { return owner_ != nullptr && !alive_.expired(); }

      private:
        friend class ScreenAreas;
        Reservation(ScreenAreas* owner, int id) : owner_(owner), alive_(owner->alive_), id_(id) {}
        ScreenAreas* owner_ = nullptr;
        std::weak_ptr<int> alive_;
        int id_ = 0;
    };

    ScreenAreas() = default;
    ScreenAreas(const ScreenAreas&) = delete;
    ScreenAreas& operator=(const ScreenAreas&) = delete;

    [[nodiscard]] Reservation Reserve(ScreenEdge edge, float pixels);
    // The band reserved at an edge, in pixels (0 when nothing is reserved there).
    float Reserved(ScreenEdge edge) const;
    // The part of a window of `screen` pixels that no band covers, in window pixels with the
    // origin at the bottom-left. When the bands of two opposite edges overlap, the free rectangle
    // is the empty line half-way between them.
    Rect FreeRect(Vector2 screen) const;

    // Raised when any edge's reserved band changes.
    Event<> OnChanged;

  private:
    struct Band {
        ScreenEdge edge;
        float pixels;
    };
    void Update(int id, float pixels);
    void Remove(int id);
    void RaiseIfChanged();

    std::map<int, Band> bands_;
    int nextId_ = 1;
    float last_[4] = {0, 0, 0, 0};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Packs
