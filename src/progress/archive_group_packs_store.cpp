/*
 * Gathers the entries of all categories into one lasting list and picks the win-count goals out of
 * it on each call.
 */
#include "progress/archive_group_packs_store.h"

namespace GameComponents {

const std::vector<const ArchivePackStore*>& ArchiveGroupPacksStore::ArchivePacks() {
    if (!built_) {
        for (const auto& category : archiveCategory)
            for (const auto& pack : category.archivePacks) archivePacks_.push_back(&pack);
        built_ = true;
    }
    return archivePacks_;
}

std::vector<WinCountArchive> ArchiveGroupPacksStore::WinCountArchives() {
    std::vector<WinCountArchive> out;
    for (const ArchivePackStore* entry : ArchivePacks()) {
        if (entry->archiveType != ArchiveType::WinCount) continue;
        out.push_back({entry->id, entry->winCountAsk, entry->askWinCountPerfect, entry->desc});
    }
    return out;
}

}  // namespace GameComponents
