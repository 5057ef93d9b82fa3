#pragma once
// AchiveCategoryStore: a category of the achievements screen: its colour, title and achievements.

#include <string>
#include <vector>

#include "core/color.h"
#include "progress/archive_pack_store.h"

namespace GameComponents {

struct AchiveCategoryStore {
    Packs::Color color;
    std::string title;
    std::vector<ArchivePackStore> _archivePacks;
};

}  // namespace GameComponents
