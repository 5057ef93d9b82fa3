#pragma once
// Line and LineMap: a line is an ordered list of board positions starting at the dot where its stroke
// began; a line map assigns colour indexes to lines, keeps insertion order and holds at most one line
// per colour. Boards have a handful of colours, so lookups walk the entries.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/vector2.h"

namespace GameComponents {

using Line = std::vector<Packs::Vector2>;

class LineMap {
  public:
    struct Entry {
        int colorIndex = -1;
        Line line;
        bool operator==(const Entry&) const = default;
    };
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    LineMap() = default;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }

    bool Contains(int colorIndex) const { return Find(colorIndex) != nullptr; }

    // The colour's line, or nullptr.
    const Line* Find(int colorIndex) const {
        for (const auto& e : entries_)
            if (e.colorIndex == colorIndex) return &e.line;
        return nullptr;
    }
    Line* Find(int colorIndex) {
        for (auto& e : entries_)
            if (e.colorIndex == colorIndex) return &e.line;
        return nullptr;
    }

    // Replaces the colour's line in its place, or adds the colour at the end.
    void Set(int colorIndex, Line line) {
        if (Line* existing = Find(colorIndex)) {
            *existing = std::move(line);
        } else {
            entries_.push_back({colorIndex, std::move(line)});
        }
    }

    // Removes the colour; true when it was there.
    bool Remove(int colorIndex) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->colorIndex == colorIndex) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { entries_.clear(); }

    // Total number of positions over all lines.
    std::size_t PositionCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.line.size();
        return n;
    }

    bool operator==(const LineMap&) const = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace GameComponents
