#pragma once
// Groups of a pack's levels by idPage (board), in the order in which each idPage first occurs; each
// group keeps its members in list order.

#include <vector>

#include "level_data/level_data.h"

namespace GameComponents {

struct LevelInfoGroup {
    int idPage = 0;
    std::vector<LevelDataInfo> infos;
};

// Points into the pack's level list; valid while the pack keeps that list.
struct LevelGroup {
    int idPage = 0;
    std::vector<const LevelData*> levels;
};

using LevelInfoGroups = std::vector<LevelInfoGroup>;
using LevelGroups = std::vector<LevelGroup>;

// The group of `idPage`, or nullptr.
template <typename Groups>
auto FindGroup(Groups& groups, int idPage) -> decltype(&groups.front()) {
    for (auto& group : groups)
        if (group.idPage == idPage) return &group;
    return nullptr;
}

}  // namespace GameComponents
