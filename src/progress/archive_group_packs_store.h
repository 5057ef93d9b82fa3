#pragma once
// ArchiveGroupPacksStore: every category of achievements, and all their achievements in order.
// The win-count goals among them are what the session checks after each win.

#include <vector>

#include "progress/achievement_category_store.h"
#include "progress/win_count_archive.h"

namespace GameComponents {

class ArchiveGroupPacksStore {
  public:
    std::vector<AchievementCategoryStore> archiveCategory;

    // All achievements of all categories, in order; built on first use (change the categories
    // before the first read).
    const std::vector<const ArchivePackStore*>& ArchivePacks();
    // The win-count goals, as the session's status updater takes them.
    std::vector<WinCountArchive> WinCountArchives();

  private:
    std::vector<const ArchivePackStore*> archivePacks_;
    bool built_ = false;
};

}  // namespace GameComponents
